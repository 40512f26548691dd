#include "error_box.h"

#include <algorithm>

#include "message_text.h"

namespace forms {

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kTextId = 0xFFFF;  // as the system's box numbers its text

struct BoxContent {
    const std::wstring *caption;
    const std::wstring *text;
    RECT workArea;
    HFONT font;
};

HFONT messageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

RECT workAreaNear(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// The width of the text's widest unbroken run, in `font`.
int widestWord(HFONT font, const std::wstring &text)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(L" \t\r\n", start);
        if (end == std::wstring::npos)
            end = text.size();
        SIZE size{};
        GetTextExtentPoint32W(screen, text.c_str() + start, static_cast<int>(end - start), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
        start = end + 1;
    }
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return widest;
}

void layOut(HWND box, const BoxContent &content)
{
    const RECT &work = content.workArea;
    const int workWidth = static_cast<int>(work.right - work.left);
    const int workHeight = static_cast<int>(work.bottom - work.top);
    const int textWidth = workWidth / 2;

    const auto child = [box, &content](const wchar_t *className, const wchar_t *text, DWORD style, int id, int left,
                                       int top, int width, int height) {
        HWND control = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, left, top, width, height,
                                       box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(content.font), FALSE);
        return control;
    };
    HWND icon = child(L"STATIC", nullptr, SS_ICON, -1, kMargin, kMargin, kIconSize, kIconSize);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    const int textLeft = kMargin * 2 + kIconSize;
    const int fullHeight = messageTextHeight(content.font, *content.text, textWidth);
    const int shownHeight = std::min(fullHeight, workHeight / 2);
    const bool scrolls = shownHeight < fullHeight;
    const int scrollBarWidth = scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    HWND text = child(messageTextClass(), content.text->c_str(), scrolls ? WS_VSCROLL : 0, kTextId, textLeft,
                      kMargin, textWidth + scrollBarWidth, shownHeight);
    if (scrolls) {
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_RANGE | SIF_PAGE;
        bar.nMax = fullHeight - 1;
        bar.nPage = static_cast<UINT>(shownHeight);
        SetScrollInfo(text, SB_VERT, &bar, TRUE);
    }
    const int clientWidth = textLeft + textWidth + scrollBarWidth + kMargin;
    const int buttonTop = kMargin * 2 + std::max(shownHeight, kIconSize);
    HWND ok = child(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK,
                    (clientWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
    const int clientHeight = buttonTop + kButtonHeight + kMargin;

    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(box, GWL_EXSTYLE)));
    const int width = static_cast<int>(outer.right - outer.left);
    const int height = static_cast<int>(outer.bottom - outer.top);
    SetWindowPos(box, nullptr, static_cast<int>(work.left) + (workWidth - width) / 2,
                 static_cast<int>(work.top) + (workHeight - height) / 2, width, height, SWP_NOZORDER);
    SetWindowTextW(box, content.caption->c_str());
    SetFocus(ok);
}

INT_PTR CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        layOut(box, *reinterpret_cast<const BoxContent *>(lParam));
        MessageBeep(MB_ICONERROR);
        return FALSE;  // the focus is set
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(box, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void showOwnBox(HWND owner, const BoxContent &content)
{
    // An empty template: the box lays out its controls itself, in pixels.
    struct alignas(DWORD) {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } dialog{};
    dialog.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner, boxProcedure,
                            reinterpret_cast<LPARAM>(&content));
}

}  // namespace

void showErrorBox(HWND owner, HWND activeWindow, const std::wstring &caption, const std::wstring &text)
{
    HFONT font = messageFont();
    const RECT work = workAreaNear(activeWindow ? activeWindow : owner);
    // The system's box: its icon, margins and text side by side.
    const int systemBoxWidth = widestWord(font, text) + kIconSize + kMargin * 5;
    if (systemBoxWidth <= work.right - work.left)
        MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    else
        showOwnBox(owner, {&caption, &text, work, font});
    DeleteObject(font);
}

}  // namespace forms
