#include "t_bit_btn.h"

#include <QBitmap>
#include <QImage>

namespace forms {

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

QPixmap transparentGlyph(const QPixmap &glyph, int imageCount)
{
    const int width = glyph.width() / std::max(imageCount, 1);
    QPixmap first = glyph.copy(0, 0, width, glyph.height());
    const QColor key = first.toImage().pixelColor(0, first.height() - 1);
    first.setMask(first.createMaskFromColor(key, Qt::MaskInColor));
    return first;
}

void TBitBtn::setGlyph(const QPixmap &glyph, int imageCount)
{
    const QPixmap picture = transparentGlyph(glyph, imageCount);
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

}  // namespace forms
