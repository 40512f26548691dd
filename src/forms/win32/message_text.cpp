#include "message_text.h"

#include "scroll_position.h"
#include "wide_text.h"

namespace forms {

namespace {

constexpr UINT kFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;

HFONT fontOf(HWND window)
{
    return reinterpret_cast<HFONT>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int lineHeightOf(HWND window)
{
    HDC context = GetDC(window);
    HGDIOBJ old = SelectObject(context, fontOf(window));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, old);
    ReleaseDC(window, context);
    return static_cast<int>(metrics.tmHeight);
}

void paint(HWND window)
{
    PAINTSTRUCT painting;
    HDC context = BeginPaint(window, &painting);
    RECT client;
    GetClientRect(window, &client);
    FillRect(context, &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ old = SelectObject(context, fontOf(window));
    const std::wstring text = windowText(window);
    RECT area = client;
    area.top -= GetScrollPos(window, SB_VERT);
    area.bottom = LONG_MAX / 2;
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &area, kFormat);
    SelectObject(context, old);
    EndPaint(window, &painting);
}

void scrollTo(HWND window, int position)
{
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_POS;
    bar.nPos = position;
    SetScrollInfo(window, SB_VERT, &bar, TRUE);
    InvalidateRect(window, nullptr, TRUE);
}

LRESULT CALLBACK textProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFONT:
        SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(window, GWLP_USERDATA);
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_VSCROLL: {
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_ALL;
        GetScrollInfo(window, SB_VERT, &bar);
        scrollTo(window, requestedScrollPosition(bar, LOWORD(wParam), lineHeightOf(window)));
        return 0;
    }
    case WM_MOUSEWHEEL:
        scrollTo(window, GetScrollPos(window, SB_VERT) -
                             GET_WHEEL_DELTA_WPARAM(wParam) * 3 * lineHeightOf(window) / WHEEL_DELTA);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

const wchar_t *messageTextClass()
{
    static const wchar_t *const name = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"VychislonMessageText";
        windowClass.lpfnWndProc = textProcedure;
        RegisterClassExW(&windowClass);
        return windowClass.lpszClassName;
    }();
    return name;
}

int messageTextHeight(HFONT font, const std::wstring &text, int width)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    RECT area{0, 0, width, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &area, DT_CALCRECT | kFormat);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return static_cast<int>(area.bottom);
}

}  // namespace forms
