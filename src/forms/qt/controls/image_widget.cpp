#include "controls/image_widget.h"

#include "controls/picture_resource.h"

namespace forms {

void ImageWidget::setPicture(const char *resource)
{
    unreadPicture_ = resource;
    resize(pictureSize(resource));
}

void ImageWidget::readPendingPicture()
{
    if (unreadPicture_) {
        setPixmap(readPicture(unreadPicture_));
        unreadPicture_ = nullptr;
    }
}

void ImageWidget::showEvent(QShowEvent *event)
{
    readPendingPicture();
    QLabel::showEvent(event);
}

}  // namespace forms
