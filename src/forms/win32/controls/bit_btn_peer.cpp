#include "controls/bit_btn_peer.h"
#include "window/device_context.h"
#include "application/system_library.h"
#include "application/wide_text.h"

namespace forms {

namespace {

constexpr int kGlyphSpacing = 4;

using TransparentBltFunction = decltype(TransparentBlt);

// Its library is loaded at the first painting, which comes only when the
// About window is first shown. Where it cannot be loaded, the button is
// drawn without its glyph.
TransparentBltFunction *transparentBlt()
{
    static TransparentBltFunction *const loaded =
        systemLibraryFunction<TransparentBltFunction>(L"msimg32.dll", "TransparentBlt");
    return loaded;
}

}  // namespace

BitBtnPeer::BitBtnPeer(HWND handle, const char *glyph, int glyphCount)
    : ControlPeer(handle), glyph_(glyph), glyphCount_(glyphCount > 0 ? glyphCount : 1)
{
}

// The face and frame of a push button, then the left image of the glyph
// (the enabled button's, also while pressed) with the colour of its
// bottom-left pixel left out, and the caption; both centred as one block.
void BitBtnPeer::draw(const DRAWITEMSTRUCT &item) const
{
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pressed ? DFCS_PUSHED : 0));

    BITMAP picture{};
    HBITMAP glyphs = glyph_.bitmap();
    TransparentBltFunction *const drawGlyph = glyphs ? transparentBlt() : nullptr;
    if (drawGlyph)
        GetObjectW(glyphs, sizeof picture, &picture);
    const int glyphWidth = static_cast<int>(picture.bmWidth) / glyphCount_;
    const int glyphHeight = static_cast<int>(picture.bmHeight);

    const std::wstring caption = windowText(handle());
    const SelectedObject font(item.hDC, reinterpret_cast<HFONT>(SendMessageW(handle(), WM_GETFONT, 0, 0)));
    SIZE captionSize{};
    GetTextExtentPoint32W(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &captionSize);
    const int blockWidth = glyphWidth + (glyphWidth > 0 ? kGlyphSpacing : 0) + static_cast<int>(captionSize.cx);
    const int shift = pressed ? 1 : 0;
    int left = (item.rcItem.left + item.rcItem.right - blockWidth) / 2 + shift;
    const int middle = (item.rcItem.top + item.rcItem.bottom) / 2 + shift;

    if (glyphWidth > 0) {
        const CompatibleContext source(CreateCompatibleDC(item.hDC));
        const SelectedObject glyph(source.get(), glyphs);
        const COLORREF transparent = GetPixel(source.get(), 0, glyphHeight - 1);
        drawGlyph(item.hDC, left, middle - glyphHeight / 2, glyphWidth, glyphHeight, source.get(), 0, 0, glyphWidth,
                  glyphHeight, transparent);
        left += glyphWidth + kGlyphSpacing;
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    TextOutW(item.hDC, left, middle - static_cast<int>(captionSize.cy) / 2, caption.c_str(),
             static_cast<int>(caption.size()));

    if (item.itemState & ODS_FOCUS) {
        RECT focus = face;
        InflateRect(&focus, -1, -1);
        DrawFocusRect(item.hDC, &focus);
    }
}

}  // namespace forms
