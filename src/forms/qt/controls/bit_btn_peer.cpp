#include "controls/bit_btn_peer.h"

#include <algorithm>
#include <QBitmap>
#include <QImage>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/picture_resource.h"

namespace forms {

QPixmap transparentGlyph(const QPixmap &glyph, int imageCount)
{
    const int width = glyph.width() / std::max(imageCount, 1);
    QPixmap first = glyph.copy(0, 0, width, glyph.height());
    const QColor key = first.toImage().pixelColor(0, first.height() - 1);
    first.setMask(first.createMaskFromColor(key, Qt::MaskInColor));
    return first;
}

void BitBtnPeer::setGlyph(const QPixmap &glyph, int imageCount)
{
    const QPixmap picture = transparentGlyph(glyph, imageCount);
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

void BitBtnPeer::setGlyphPicture(const char *resource, int imageCount)
{
    unreadGlyph_ = resource;
    unreadImageCount_ = imageCount;
}

void BitBtnPeer::readPendingPicture()
{
    if (unreadGlyph_) {
        setGlyph(readPicture(unreadGlyph_), unreadImageCount_);
        unreadGlyph_ = nullptr;
    }
}

void BitBtnPeer::showEvent(QShowEvent *event)
{
    readPendingPicture();
    NonDefaultButton::showEvent(event);
}

// The style centres the icon and text by its own measures and spacing, which
// leave the block off centre; so the style draws the bevel and the focus frame
// only, and the block is placed here. The caption counts by its ink, which is
// what the eye measures the gap and the margins by.
void BitBtnPeer::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect ink = fontMetrics().tightBoundingRect(caption);
    const int blockWidth = iconSize().width() + kGlyphSpacing + ink.width();
    QPoint origin((width() - blockWidth) / 2, 0);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        origin += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const QRect glyph(origin + QPoint(0, (height() - iconSize().height()) / 2), iconSize());
    painter.drawPixmap(glyph, icon().pixmap(iconSize()));
    const int textLeft = glyph.right() + 1 + kGlyphSpacing - ink.left();
    painter.drawItemText(QRect(textLeft, origin.y(), width() - textLeft, height()), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace forms
