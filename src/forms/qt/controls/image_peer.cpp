#include "controls/image_peer.h"

#include "controls/picture_resource.h"

namespace forms {

void ImagePeer::setPicture(const char *resource)
{
    unreadPicture_ = resource;
    resize(pictureSize(resource));
}

void ImagePeer::readPendingPicture()
{
    if (unreadPicture_) {
        setPixmap(readPicture(unreadPicture_));
        unreadPicture_ = nullptr;
    }
}

void ImagePeer::showEvent(QShowEvent *event)
{
    readPendingPicture();
    QLabel::showEvent(event);
}

}  // namespace forms
