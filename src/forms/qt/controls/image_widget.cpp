#include "image_widget.h"

#include "picture_resource.h"

namespace forms {

void ImageWidget::setPicture(const char *resource)
{
    unreadPicture_ = resource;
    resize(pictureSize(resource));
}

void ImageWidget::showEvent(QShowEvent *event)
{
    if (unreadPicture_) {
        setPixmap(readPicture(unreadPicture_));
        unreadPicture_ = nullptr;
    }
    QLabel::showEvent(event);
}

}  // namespace forms
