#include "t_image.h"

#include "picture_resource.h"

namespace forms {

void TImage::setPicture(const char *resource)
{
    unreadPicture_ = resource;
    resize(pictureSize(resource));
}

void TImage::showEvent(QShowEvent *event)
{
    if (unreadPicture_) {
        setPixmap(readPicture(unreadPicture_));
        unreadPicture_ = nullptr;
    }
    QLabel::showEvent(event);
}

}  // namespace forms
