#include "controls/picture_resource.h"

#include <QFileInfo>
#include <QImageReader>
#include <memory>

namespace forms {

namespace {

std::unique_ptr<QImageReader> readerOf(const char *resource)
{
    const QString name = QStringLiteral(":/") + QString::fromUtf8(resource);
    auto reader = std::make_unique<QImageReader>(name, QFileInfo(name).suffix().toLatin1());
    reader->setAutoDetectImageFormat(false);
    return reader;
}

}  // namespace

QPixmap readPicture(const char *resource)
{
    return QPixmap::fromImageReader(readerOf(resource).get());
}

QSize pictureSize(const char *resource)
{
    return readerOf(resource)->size();
}

}  // namespace forms
