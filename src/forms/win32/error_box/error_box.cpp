#include "error_box/error_box.h"

#include <algorithm>

#include "window/gdi_owners.h"
#include "error_box/message_text.h"
#include "application/system_library.h"
#include "window/window_procedure.h"
#include "window/window_font.h"

namespace forms {

namespace {

// At 96 pixels per inch; the screen's own figure scales them, as the
// system's box scales its own.
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kTextId = 0xFFFF;  // as the system's box numbers its text

struct BoxContent {
    const std::wstring *caption;
    const std::wstring *text;
    RECT workArea;
    HFONT font;
};

int screenScaled(int length)
{
    return MulDiv(length, screenPixelsPerInch(), 96);
}

OwnedFont messageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return OwnedFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

RECT workAreaNear(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// Whether a line of `lines` ends inside a word, not after a blank or a line
// feed: the word was wider than the lines' limit.
bool cutsAWord(const std::wstring &text, const MessageLines &lines)
{
    return std::any_of(lines.starts.begin() + 1, lines.starts.end(), [&text](std::ptrdiff_t start) {
        const wchar_t before = text[std::size_t(start - 1)];
        return before != L' ' && before != L'\n';
    });
}

// The system's box grows as wide as the text's widest word and breaks the
// text at blanks alone, at a width of its own choosing (Wine's at the width
// of its template's text, whatever the text), and grows as high as the text
// then is. It fits when no word is wider than the work area beside its icon
// and margins, and the text broken at a quarter of the work area's width is
// at most half its height: a box that breaks at half that width still fits
// with its buttons and frame.
bool systemBoxFits(HFONT font, const std::wstring &text, const RECT &work)
{
    const int workWidth = static_cast<int>(work.right - work.left);
    const int workHeight = static_cast<int>(work.bottom - work.top);
    if (cutsAWord(text, messageLinesOf(font, text, workWidth - GetSystemMetrics(SM_CXICON) - screenScaled(kMargin) * 5)))
        return false;
    return messageLinesOf(font, text, workWidth / 4).count() * messageLineHeight(font) <= workHeight / 2;
}

// Keys reach the OK button, which keeps the focus: the dialog manager would
// take Up and Down for moving the focus, and the button lets the page keys
// go by; all of them scroll the message, as in a read-only text, Ctrl+A
// selects it and Ctrl+C copies it. Enter, Space and Esc keep their ways.
LRESULT CALLBACK okButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto buttonProcedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_USERDATA));
    return catchingFailures([&] {
        if (message == WM_GETDLGCODE)
            return CallWindowProcW(buttonProcedure, button, message, wParam, lParam) | DLGC_WANTARROWS;
        if (message == WM_KEYDOWN && handleMessageTextKey(GetDlgItem(GetParent(button), kTextId), wParam))
            return LRESULT{0};
        return CallWindowProcW(buttonProcedure, button, message, wParam, lParam);
    });
}

// The system's box's own word for OK, which user32 tells by the button's
// number less one; not every user32 exports the function (Wine's does not),
// so it is looked up, never imported. Without it, the word of the user
// interface's language: in Russian ОК, in Cyrillic letters.
std::wstring okButtonText()
{
    using GetStringFunction = LPCWSTR WINAPI(UINT button);
    static GetStringFunction *const systemText =
        systemLibraryFunction<GetStringFunction>(L"user32.dll", "MB_GetString");
    if (const wchar_t *text = systemText ? systemText(IDOK - 1) : nullptr)
        return text;
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? L"\u041E\u041A" : L"OK";
}

void layOut(HWND box, const BoxContent &content)
{
    const RECT &work = content.workArea;
    const int workWidth = static_cast<int>(work.right - work.left);
    const int workHeight = static_cast<int>(work.bottom - work.top);
    const int textWidth = workWidth / 2;
    const int margin = screenScaled(kMargin);
    const int buttonWidth = screenScaled(kButtonWidth);
    const int buttonHeight = screenScaled(kButtonHeight);
    const int iconSize = GetSystemMetrics(SM_CXICON);

    const auto child = [box, &content](const wchar_t *className, const wchar_t *text, DWORD style, int id, int left,
                                       int top, int width, int height) {
        HWND control = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, left, top, width, height,
                                       box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(content.font), FALSE);
        return control;
    };
    HWND icon = child(L"STATIC", nullptr, SS_ICON, -1, margin, margin, iconSize, iconSize);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    const int textLeft = margin * 2 + iconSize;
    // Whole lines, as many as half the work area holds; the rest scroll.
    MessageLines lines = messageLinesOf(content.font, *content.text, textWidth);
    const int lineHeight = messageLineHeight(content.font);
    const std::ptrdiff_t fitting = std::max(1, workHeight / 2 / lineHeight);
    const bool scrolls = lines.count() > fitting;
    const int shownHeight = static_cast<int>(std::min(lines.count(), fitting)) * lineHeight;
    const int scrollBarWidth = scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    createMessageText(box, kTextId, scrolls ? WS_VSCROLL : 0,
                      {textLeft, margin, textLeft + textWidth + scrollBarWidth, margin + shownHeight},
                      content.font, *content.text, std::move(lines));
    const int clientWidth = textLeft + textWidth + scrollBarWidth + margin;
    const int buttonTop = margin * 2 + std::max(shownHeight, iconSize);
    HWND ok = child(L"BUTTON", okButtonText().c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK,
                    (clientWidth - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight);
    SetWindowLongPtrW(ok, GWLP_USERDATA,
                      SetWindowLongPtrW(ok, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(okButtonProcedure)));
    const int clientHeight = buttonTop + buttonHeight + margin;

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

INT_PTR handleBoxMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        layOut(box, *reinterpret_cast<const BoxContent *>(lParam));
        MessageBeep(MB_ICONERROR);
        return FALSE;  // the focus is set
    case WM_MOUSEWHEEL:  // sent to the focus, the OK button, which hands it up here
        SendMessageW(GetDlgItem(box, kTextId), message, wParam, lParam);
        return TRUE;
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

INT_PTR CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    return catchingFailures([&] { return handleBoxMessage(box, message, wParam, lParam); }, FALSE);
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
    const OwnedFont font = messageFont();
    const RECT work = workAreaNear(activeWindow ? activeWindow : owner);
    if (systemBoxFits(font.get(), text, work))
        MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    else
        showOwnBox(owner, {&caption, &text, work, font.get()});
}

}  // namespace forms
