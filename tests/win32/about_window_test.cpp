// The About window under Wine: the ways of closing it, and its text, a
// single line that the label breaks at blanks into lines no wider than its
// width as created, taking the height of those lines and the width of the
// widest, and draws each line centred.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "calculator_windows.h"
#include "modal_watcher.h"

namespace {

int widthOf(HDC context, const std::wstring &text)
{
    SIZE size;
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
}

// The words of `text` put on a line while the line stays within `width`.
std::vector<std::wstring> linesWithin(HDC context, const std::wstring &text, int width)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L' ', start);
        std::wstring line = text.substr(start, end - start);
        while (end != std::wstring::npos) {
            const std::size_t next = text.find(L' ', end + 1);
            const std::wstring longer = line + L" " + text.substr(end + 1, next - end - 1);
            if (widthOf(context, longer) > width)
                break;
            line = longer;
            end = next;
        }
        lines.push_back(line);
        start = end == std::wstring::npos ? text.size() : end + 1;
    }
    return lines;
}

// The label as it draws itself, one pixel per element (0x00RRGGBB), row by row.
std::vector<std::uint32_t> drawingOf(HWND label, int width, int height)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    GdiFlush();
    const auto *pixels = static_cast<const std::uint32_t *>(bits);
    std::vector<std::uint32_t> drawing(pixels, pixels + static_cast<std::ptrdiff_t>(width) * height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return drawing;
}

// The system menu's close, which the close box sends too, and Alt+F4 close
// the window with the cancel result; the main window is active again.
TEST_F(CalculatorWindows, TheAboutWindowClosesByItsSystemMenuAndByAltF4)
{
    HWND about = Form2->peer()->handle();
    const struct {
        const char *name;
        std::function<void()> close;
    } cases[] = {
        {"the system menu's close", [about] { PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4", [] { PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_F4, 1 | (LPARAM{KF_ALTDOWN} << 16)); }},
    };
    for (const auto &[name, close] : cases) {
        SCOPED_TRACE(name);
        bool asked = false;
        bool stayedOpen = false;
        int ticksSinceAsked = 0;
        ModalWatcher watcher([&, close = close] {
            if (!IsWindowVisible(about))
                return false;
            if (!asked) {
                asked = true;
                close();
            } else if (++ticksSinceAsked > 25) {
                stayedOpen = true;
                PostMessageW(about, WM_CLOSE, 0, 0);
                return true;
            }
            return false;
        });
        chooseMenuItem(helpMenu(), 0);
        EXPECT_TRUE(asked);
        EXPECT_FALSE(stayedOpen);
        EXPECT_FALSE(IsWindowVisible(about));
        EXPECT_EQ(Form2->ModalResult(), 2);
        EXPECT_TRUE(IsWindowEnabled(form1()));
        EXPECT_EQ(GetActiveWindow(), form1());
    }
}

TEST_F(CalculatorWindows, TheAboutTextBreaksAtBlanksIntoCentredLinesWithinTheLabelsWidth)
{
    HWND label = handleOf(Form2->Label1);
    const std::wstring text = L"Программа \"Вычислон\" Создатель: Тармелин";
    EXPECT_EQ(textOf(label), text);
    const int wrapWidth = static_cast<int>(std::lround(261 * Form2->peer()->scale()));

    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(screen, &metrics);
    const std::vector<std::wstring> lines = linesWithin(screen, text, wrapWidth);
    int widest = 0;
    for (const std::wstring &line : lines)
        widest = std::max(widest, widthOf(screen, line));
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    ASSERT_GE(lines.size(), 2U);
    ASSERT_LE(widest, wrapWidth);

    const RECT place = placeInForm(label);
    const int lineHeight = static_cast<int>(metrics.tmHeight);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right, widest);
    EXPECT_EQ(place.bottom, lineHeight * static_cast<int>(lines.size()));

    // Each line's ink stands as far from the left edge as from the right,
    // within the glyphs' own side bearings.
    const std::vector<std::uint32_t> drawing = drawingOf(label, widest, place.bottom);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const std::uint32_t background = (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        int left = widest;
        int right = -1;
        for (int row = static_cast<int>(line) * lineHeight; row < static_cast<int>(line + 1) * lineHeight; ++row)
            for (int column = 0; column < widest; ++column)
                if ((drawing[static_cast<std::size_t>(row * widest + column)] & 0xFFFFFF) != background) {
                    left = std::min(left, column);
                    right = std::max(right, column);
                }
        ASSERT_GE(right, left) << "no ink on line " << line;
        EXPECT_LE(std::abs(left - (widest - 1 - right)), 2) << "line " << line << ": " << left << ", " << right;
    }
}

}  // namespace
