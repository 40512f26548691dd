#include "message_text.h"

#include <algorithm>
#include <cstring>

#include "measuring_context.h"
#include "scroll_position.h"

namespace forms {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide texts are UTF-16");

constexpr int kWheelLines = 3;

// What the window owns: its message, the message's lines, and the font
// they were measured in (the box's, which outlives the window).
struct MessageText {
    std::wstring text;
    MessageLines lines;
    HFONT font;
    int lineHeight;
};

MessageText *stateOf(HWND window)
{
    return reinterpret_cast<MessageText *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::u16string_view utf16Of(const std::wstring &text)
{
    return {reinterpret_cast<const char16_t *>(text.data()), text.size()};
}

CharacterMeasure measureIn(HDC context, char32_t code)
{
    wchar_t units[2];
    int count = 1;
    if (code >= 0x10000) {
        units[0] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(code);
    }
    SIZE size{};
    GetTextExtentPoint32W(context, units, count, &size);
    // The first half of a pair is typed as a surrogate, never as a mark.
    WORD type = 0;
    GetStringTypeW(CT_CTYPE3, units, 1, &type);
    return {static_cast<double>(size.cx), (type & C3_NONSPACING) != 0};
}

void updateScrollRange(HWND window)
{
    if (!(GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL))
        return;
    const MessageText &state = *stateOf(window);
    RECT client;
    GetClientRect(window, &client);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE;
    bar.nMax = static_cast<int>(state.lines.count()) * state.lineHeight - 1;
    bar.nPage = static_cast<UINT>(client.bottom);
    SetScrollInfo(window, SB_VERT, &bar, TRUE);
}

void paint(HWND window)
{
    const MessageText &state = *stateOf(window);
    PAINTSTRUCT painting;
    HDC context = BeginPaint(window, &painting);
    FillRect(context, &painting.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ old = SelectObject(context, state.font);
    const int position = GetScrollPos(window, SB_VERT);
    const auto length = static_cast<std::ptrdiff_t>(state.text.size());
    const std::ptrdiff_t first = (position + painting.rcPaint.top) / state.lineHeight;
    const std::ptrdiff_t last =
        std::min(state.lines.count() - 1, std::ptrdiff_t((position + painting.rcPaint.bottom - 1) / state.lineHeight));
    std::wstring shown;
    for (std::ptrdiff_t line = first; line <= last; ++line) {
        const std::ptrdiff_t start = state.lines.starts[std::size_t(line)];
        shown.assign(state.text, std::size_t(start), std::size_t(state.lines.lineEnd(line, length) - start));
        for (wchar_t &character : shown)
            character = static_cast<wchar_t>(shownAs(static_cast<char16_t>(character)));
        const int top = static_cast<int>(line) * state.lineHeight - position;
        ExtTextOutW(context, 0, top, 0, nullptr, shown.c_str(), static_cast<UINT>(shown.size()), nullptr);
    }
    SelectObject(context, old);
    EndPaint(window, &painting);
}

void scrollTo(HWND window, int position)
{
    if (!(GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL))
        return;
    const int before = GetScrollPos(window, SB_VERT);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_POS;
    bar.nPos = position;
    SetScrollInfo(window, SB_VERT, &bar, TRUE);
    if (GetScrollPos(window, SB_VERT) != before)
        InvalidateRect(window, nullptr, FALSE);
}

void scrollBy(HWND window, WORD request)
{
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    if (GetScrollInfo(window, SB_VERT, &bar))
        scrollTo(window, requestedScrollPosition(bar, request, stateOf(window)->lineHeight));
}

// The whole message as the clipboard's Unicode text.
void copyToClipboard(HWND window)
{
    const std::wstring &text = stateOf(window)->text;
    if (!OpenClipboard(window))
        return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

LRESULT copyText(const std::wstring &text, WPARAM capacity, LPARAM buffer)
{
    if (capacity == 0)
        return 0;
    const std::size_t copied = std::min(text.size(), std::size_t(capacity) - 1);
    auto *target = reinterpret_cast<wchar_t *>(buffer);
    std::memcpy(target, text.data(), copied * sizeof(wchar_t));
    target[copied] = L'\0';
    return static_cast<LRESULT>(copied);
}

LRESULT CALLBACK textProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
        return TRUE;
    case WM_NCDESTROY:
        delete stateOf(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return 0;
    case WM_CREATE:
    case WM_SIZE:
        updateScrollRange(window);
        return 0;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(stateOf(window)->text.size());
    case WM_GETTEXT:
        return copyText(stateOf(window)->text, wParam, lParam);
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(stateOf(window)->lines.count());
    case EM_LINEINDEX: {
        const MessageLines &lines = stateOf(window)->lines;
        const auto line = static_cast<std::ptrdiff_t>(static_cast<int>(wParam));
        return line >= 0 && line < lines.count() ? static_cast<LRESULT>(lines.starts[std::size_t(line)]) : -1;
    }
    case EM_GETFIRSTVISIBLELINE:
        return GetScrollPos(window, SB_VERT) / stateOf(window)->lineHeight;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(stateOf(window)->font);
    case WM_COPY:
        copyToClipboard(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint fills what it draws on
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_VSCROLL:
        scrollBy(window, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        scrollTo(window, GetScrollPos(window, SB_VERT) -
                             GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines * stateOf(window)->lineHeight / WHEEL_DELTA);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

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

}  // namespace

HWND createMessageText(HWND parent, int id, DWORD style, RECT place, HFONT font, std::wstring text,
                       MessageLines lines)
{
    // The window owns its state from WM_NCCREATE on, and frees it at WM_NCDESTROY.
    auto *state = new MessageText{std::move(text), std::move(lines), font, messageLineHeight(font)};
    return CreateWindowExW(0, messageTextClass(), nullptr, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), state);
}

MessageLines messageLinesOf(HFONT font, const std::wstring &text, int width)
{
    const MeasuringContext screen(font);
    return breakIntoLines(utf16Of(text), width, [&screen](char32_t code) { return measureIn(screen.get(), code); });
}

int messageLineHeight(HFONT font)
{
    const MeasuringContext screen(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    return static_cast<int>(metrics.tmHeight);
}

bool handleMessageTextKey(HWND messageText, WPARAM key)
{
    struct ScrollKey {
        WPARAM key;
        bool withControl;
        WORD request;
    };
    static constexpr ScrollKey kScrollKeys[] = {
        {VK_UP, false, SB_LINEUP},   {VK_DOWN, false, SB_LINEDOWN}, {VK_PRIOR, false, SB_PAGEUP},
        {VK_NEXT, false, SB_PAGEDOWN}, {VK_HOME, true, SB_TOP},      {VK_END, true, SB_BOTTOM},
    };
    const bool control = GetKeyState(VK_CONTROL) < 0;
    for (const ScrollKey &scrollKey : kScrollKeys) {
        if (scrollKey.key == key && (control || !scrollKey.withControl)) {
            scrollBy(messageText, scrollKey.request);
            return true;
        }
    }
    if (control && (key == 'C' || key == VK_INSERT)) {
        SendMessageW(messageText, WM_COPY, 0, 0);
        return true;
    }
    return false;
}

}  // namespace forms
