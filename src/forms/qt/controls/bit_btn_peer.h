#pragma once

#include "controls/non_default_button.h"

namespace forms {

// A push button with a picture left of its caption, both centred on the
// button as one block, kGlyphSpacing pixels apart. The glyph holds its images
// side by side; the first is the enabled button's, and its pixels of the
// bottom-left pixel's colour are drawn transparent so the button face shows
// through.
class BitBtnPeer : public NonDefaultButton {
    Q_OBJECT
public:
    static constexpr int kGlyphSpacing = 4;

    explicit BitBtnPeer(QWidget *parent = nullptr) : NonDefaultButton(parent) {}

    void setCaption(const QString &caption) { setText(caption); }
    void setGlyph(const QPixmap &glyph, int imageCount);
    // The glyph of a picture resource, read when the button is first shown
    // (or readPendingPicture() asks for it before); the name must outlive
    // the button, as the descriptions' constants do.
    void setGlyphPicture(const char *resource, int imageCount);
    void readPendingPicture();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const char *unreadGlyph_ = nullptr;
    int unreadImageCount_ = 1;
};

// The first of a glyph's images with its bottom-left colour made transparent.
QPixmap transparentGlyph(const QPixmap &glyph, int imageCount);

}  // namespace forms
