#pragma once

#include <QPixmap>
#include <QSize>

namespace forms {

// Pictures among the program's resources, named without the resource
// prefix ("pictures/about.bmp"), read by the format their name ends in. Qt's reader otherwise
// loads every image-format plugin installed to ask each whether it reads
// the format, and their libraries with them.
QPixmap readPicture(const char *resource);
// The size from the file's header, without reading the picture.
QSize pictureSize(const char *resource);

}  // namespace forms
