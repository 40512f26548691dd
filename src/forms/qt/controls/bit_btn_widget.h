#pragma once

#include "non_default_button.h"

namespace forms {

// A push button with a picture left of its caption, both centred on the
// button as one block, kGlyphSpacing pixels apart. The glyph holds its images
// side by side; the first is the enabled button's, and its pixels of the
// bottom-left pixel's colour are drawn transparent so the button face shows
// through.
class BitBtnWidget : public NonDefaultButton {
    Q_OBJECT
public:
    static constexpr int kGlyphSpacing = 4;

    explicit BitBtnWidget(QWidget *parent = nullptr) : NonDefaultButton(parent) {}

    void setCaption(const QString &caption) { setText(caption); }
    void setGlyph(const QPixmap &glyph, int imageCount);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The first of a glyph's images with its bottom-left colour made transparent.
QPixmap transparentGlyph(const QPixmap &glyph, int imageCount);

}  // namespace forms
