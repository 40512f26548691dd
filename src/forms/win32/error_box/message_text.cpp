#include "error_box/message_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <windowsx.h>

#include "window/device_context.h"
#include "window/measuring_context.h"
#include "window/scroll_position.h"
#include "window/window_procedure.h"

namespace forms {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide texts are UTF-16");

constexpr int kWheelLines = 3;

// What the window owns: its message, the message's lines, the font they
// were measured in (the box's, which outlives the window), and the
// selection, which runs between anchor and cursor.
struct MessageText {
    std::wstring text;
    MessageLines lines;
    HFONT font;
    int lineHeight;
    std::ptrdiff_t anchor = 0;
    std::ptrdiff_t cursor = 0;

    // The window's messages, from WM_NCCREATE to WM_NCDESTROY, which frees
    // the state.
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::ptrdiff_t selectionStart() const { return std::min(anchor, cursor); }
    std::ptrdiff_t selectionEnd() const { return std::max(anchor, cursor); }
    std::ptrdiff_t length() const { return static_cast<std::ptrdiff_t>(text.size()); }
    std::ptrdiff_t lineStart(std::ptrdiff_t line) const { return lines.starts[std::size_t(line)]; }
    std::ptrdiff_t lineEnd(std::ptrdiff_t line) const { return lines.lineEnd(line, length()); }

    // A line as it is drawn: a tab or line end as a blank.
    std::wstring shownLine(std::ptrdiff_t line) const
    {
        std::wstring shown = text.substr(std::size_t(lineStart(line)), std::size_t(lineEnd(line) - lineStart(line)));
        for (wchar_t &character : shown)
            character = static_cast<wchar_t>(shownAs(static_cast<char16_t>(character)));
        return shown;
    }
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

int widthOf(HDC context, const std::wstring &text, std::ptrdiff_t characters)
{
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(characters), &size);
    return static_cast<int>(size.cx);
}

void paint(HWND window)
{
    const MessageText &state = *stateOf(window);
    const PaintContext painting(window);
    HDC context = painting.get();
    const RECT &area = painting.area();
    FillRect(context, &area, GetSysColorBrush(COLOR_BTNFACE));
    const SelectedObject font(context, state.font);
    SetBkColor(context, GetSysColor(COLOR_HIGHLIGHT));
    const int position = GetScrollPos(window, SB_VERT);
    const std::ptrdiff_t first = (position + area.top) / state.lineHeight;
    const std::ptrdiff_t last =
        std::min(state.lines.count() - 1, std::ptrdiff_t((position + area.bottom - 1) / state.lineHeight));
    for (std::ptrdiff_t line = first; line <= last; ++line) {
        const std::wstring shown = state.shownLine(line);
        const int top = static_cast<int>(line) * state.lineHeight - position;
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        ExtTextOutW(context, 0, top, 0, nullptr, shown.c_str(), static_cast<UINT>(shown.size()), nullptr);
        // The selected part again over it, on the highlight: without
        // kerning, each character stays where the whole line put it.
        const std::ptrdiff_t start = state.lineStart(line);
        const std::ptrdiff_t from = std::clamp(state.selectionStart(), start, state.lineEnd(line)) - start;
        const std::ptrdiff_t to = std::clamp(state.selectionEnd(), start, state.lineEnd(line)) - start;
        if (from < to) {
            SetBkMode(context, OPAQUE);
            SetTextColor(context, GetSysColor(COLOR_HIGHLIGHTTEXT));
            ExtTextOutW(context, widthOf(context, shown, from), top, 0, nullptr, shown.c_str() + from,
                        static_cast<UINT>(to - from), nullptr);
        }
    }
}

// The place in the text nearest to `point`, on the line under it or the
// nearest line, never inside a pair of surrogates.
std::ptrdiff_t positionAt(HWND window, POINT point)
{
    const MessageText &state = *stateOf(window);
    const int y = GetScrollPos(window, SB_VERT) + static_cast<int>(point.y);
    const std::ptrdiff_t line = std::clamp<std::ptrdiff_t>(y < 0 ? 0 : y / state.lineHeight, 0, state.lines.count() - 1);
    const std::wstring shown = state.shownLine(line);
    const MeasuringContext screen(state.font);
    // The width of the line up to and with each character.
    std::vector<INT> extents(shown.size());
    SIZE size{};
    GetTextExtentExPointW(screen.get(), shown.c_str(), static_cast<int>(shown.size()), 0, nullptr, extents.data(),
                          &size);
    std::ptrdiff_t nearest = 0;
    int nearestX = 0;
    for (std::size_t after = 1; after <= shown.size(); ++after) {
        if (after < shown.size() && IS_SURROGATE_PAIR(shown[after - 1], shown[after]))
            continue;
        const int x = extents[after - 1];
        if (std::abs(x - static_cast<int>(point.x)) < std::abs(nearestX - static_cast<int>(point.x))) {
            nearest = std::ptrdiff_t(after);
            nearestX = x;
        }
    }
    return state.lineStart(line) + nearest;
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

// The selection, or the whole message when nothing is selected, as the
// clipboard's Unicode text; the breaks are only on the screen.
void copyToClipboard(HWND window)
{
    const MessageText &state = *stateOf(window);
    const bool selected = state.selectionStart() < state.selectionEnd();
    const std::wstring_view text = std::wstring_view(state.text).substr(
        selected ? std::size_t(state.selectionStart()) : 0,
        selected ? std::size_t(state.selectionEnd() - state.selectionStart()) : state.text.size());
    if (!OpenClipboard(window))
        return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        auto *target = static_cast<wchar_t *>(GlobalLock(memory));
        std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
        target[text.size()] = L'\0';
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

void select(HWND window, std::ptrdiff_t anchor, std::ptrdiff_t cursor)
{
    MessageText &state = *stateOf(window);
    state.anchor = std::clamp<std::ptrdiff_t>(anchor, 0, state.length());
    state.cursor = std::clamp<std::ptrdiff_t>(cursor, 0, state.length());
    InvalidateRect(window, nullptr, FALSE);
}

POINT pointOf(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// A press places the cursor (Shift+press extends the selection); dragging
// selects, and past the top or bottom edge scrolls the lines beyond it into
// sight, a line per mouse move.
void dragTo(HWND window, POINT point)
{
    RECT client;
    GetClientRect(window, &client);
    if (point.y < 0)
        scrollBy(window, SB_LINEUP);
    else if (point.y >= client.bottom)
        scrollBy(window, SB_LINEDOWN);
    select(window, stateOf(window)->anchor, positionAt(window, point));
}

LRESULT MessageText::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete this;
        return 0;
    case WM_CREATE:
    case WM_SIZE:
        updateScrollRange(window);
        return 0;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text.size());
    case WM_GETTEXT:
        return copyText(text, wParam, lParam);
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(lines.count());
    case EM_LINEINDEX: {
        const auto line = static_cast<std::ptrdiff_t>(static_cast<int>(wParam));
        return line >= 0 && line < lines.count() ? static_cast<LRESULT>(lines.starts[std::size_t(line)]) : -1;
    }
    case EM_GETFIRSTVISIBLELINE:
        return GetScrollPos(window, SB_VERT) / lineHeight;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
    case EM_SETSEL: {  // as an edit control takes it: -1 as the start for none, as the end for the text's end
        if (static_cast<int>(wParam) < 0)
            select(window, cursor, cursor);
        else
            select(window, static_cast<int>(wParam),
                   static_cast<int>(lParam) < 0 ? length() : static_cast<std::ptrdiff_t>(lParam));
        return 0;
    }
    case WM_LBUTTONDOWN: {
        const std::ptrdiff_t pressed = positionAt(window, pointOf(lParam));
        select(window, wParam & MK_SHIFT ? anchor : pressed, pressed);
        SetCapture(window);
        return 0;
    }
    case WM_MOUSEMOVE:
        if ((wParam & MK_LBUTTON) && GetCapture() == window)
            dragTo(window, pointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window)
            ReleaseCapture();
        return 0;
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
                             GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines * lineHeight / WHEEL_DELTA);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

const wchar_t *messageTextClass()
{
    static const wchar_t *const name = [] {
        WNDCLASSEXW windowClass = attachedWindowClass<MessageText>(L"VychislonMessageText");
        windowClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
        RegisterClassExW(&windowClass);
        return windowClass.lpszClassName;
    }();
    return name;
}

}  // namespace

HWND createMessageText(HWND parent, int id, DWORD style, RECT place, HFONT font, std::wstring text,
                       MessageLines lines)
{
    // The window owns its state from WM_NCCREATE on.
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
    if (control && key == 'A') {
        SendMessageW(messageText, EM_SETSEL, 0, -1);
        return true;
    }
    return false;
}

}  // namespace forms
