#include "window/window_font.h"

#include "window/measuring_context.h"
#include "application/wide_text.h"

namespace forms {

int screenPixelsPerInch()
{
    const ScreenContext screen(GetDC(nullptr));
    return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

static_assert(kDefaultCharset == DEFAULT_CHARSET && kRussianCharset == RUSSIAN_CHARSET);

OwnedFont createFont(const FontDescription &description, const Scaling &scaling)
{
    // A negative height asks for the character height, without the internal
    // leading, as the descriptions give it.
    const int height = -scaling.length(description.pixelHeight);
    return OwnedFont(CreateFontW(height, 0, 0, 0, description.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 description.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, toWide(description.family).c_str()));
}

int textHeightOf(HFONT font)
{
    return static_cast<int>(textExtent(font, L"0").cy);
}

SIZE textExtent(HFONT font, const wchar_t *text, int wrapWidth)
{
    MeasuringContext context(font);
    RECT area{0, 0, wrapWidth, 0};
    DrawTextW(context.get(), text, -1, &area, DT_CALCRECT | textFormat(wrapWidth));
    return {area.right - area.left, area.bottom - area.top};
}

UINT textFormat(int wrapWidth)
{
    return DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK | DT_CENTER : DT_SINGLELINE);
}

COLORREF colourOf(Colour colour)
{
    switch (colour) {
    case Colour::clWindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case Colour::clWindow:
        return GetSysColor(COLOR_WINDOW);
    case Colour::clBlue:
        return RGB(0, 0, 255);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

}  // namespace forms
