// The error box for a long invalid operand over the Win32 side of the layer:
// its place, its lines, its scrolling, its keys and its copy, driven with
// real window messages through the box's own loop. The failure goes to the
// application's error display as it does from a Calculate command (Wine's
// edit field alone would take minutes to hold such operands with blanks).
// Each box is looked at from a timer, one step per tick, so that what a
// step posts has reached the box by the next; the watcher closes it after
// two seconds whatever a step found.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calculation.h"
#include "create_forms.h"
#include "window/form_window.h"
#include "message_lines.h"
#include "modal_watcher.h"
#include "forms/start_show_command.h"
#include "forms/t_application.h"
#include "unit1.h"
#include "application/wide_text.h"

namespace {

// As the program's manifest declares, before any window or measure.
const bool dpiAware = SetProcessDPIAware() != 0;

constexpr std::size_t kLengths[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Not a number however short: a letter first.
std::wstring operandOf(std::size_t length, bool blanks)
{
    const std::wstring pattern = blanks ? L"abcd " : L"abcdefghij";
    std::wstring operand;
    while (operand.size() < length)
        operand += pattern;
    operand.resize(length);
    return operand;
}

std::wstring messageOf(const std::wstring &operand)
{
    return L"'" + operand + L"' is not a valid floating point value.";
}

HWND textOf(HWND box)
{
    return GetDlgItem(box, 0xFFFF);
}

bool isOwnBox(HWND box)
{
    wchar_t className[32] = {};
    GetClassNameW(textOf(box), className, 32);
    return lstrcmpiW(className, L"Static") != 0;
}

RECT workArea(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// What of a line is seen: the text's characters from `start` to `end`, a
// tab or line end drawn as a blank, without the blanks at its end (one that
// did not fit stays there, past the view's edge).
std::wstring inkOf(const std::wstring &text, std::ptrdiff_t start, std::ptrdiff_t end)
{
    std::wstring shown = text.substr(std::size_t(start), std::size_t(end - start));
    for (wchar_t &character : shown)
        character = static_cast<wchar_t>(forms::shownAs(static_cast<char16_t>(character)));
    shown.erase(shown.find_last_not_of(L' ') + 1);
    return shown;
}

struct TextView {
    std::vector<std::ptrdiff_t> starts;
    int width = 0;
    int height = 0;
    int lineHeight = 0;
};

TextView viewOf(HWND text)
{
    TextView view;
    const auto count = SendMessageW(text, EM_GETLINECOUNT, 0, 0);
    for (LRESULT line = 0; line < count; ++line)
        view.starts.push_back(SendMessageW(text, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
    RECT client;
    GetClientRect(text, &client);
    view.width = client.right;
    view.height = client.bottom;
    HDC context = GetDC(text);
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    view.lineHeight = static_cast<int>(metrics.tmHeight);
    SelectObject(context, old);
    ReleaseDC(text, context);
    return view;
}

// The last line is in sight and the text scrolls no further.
bool lastLineInSight(HWND text)
{
    const TextView view = viewOf(text);
    const auto first = SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    const bool scrolls = GetScrollInfo(text, SB_VERT, &bar) != 0;
    const bool atEnd = !scrolls || bar.nPos == bar.nMax - static_cast<int>(bar.nPage) + 1;
    return atEnd && first + view.height / view.lineHeight >= static_cast<LRESULT>(view.starts.size());
}

int scrollPosition(HWND text)
{
    return GetScrollPos(text, SB_VERT);
}

// A key as the keyboard gives it to the window with the focus, through the
// box's loop; Ctrl held while the box takes it, let go at the next step.
void pressKey(WPARAM key, bool control = false)
{
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(state);
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

void releaseKeys()
{
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = 0;
    SetKeyboardState(state);
}

// One step of looking at the box: true when it is done. Each runs at its own
// tick of the watcher, with the box up; the last must close the box.
using Step = std::function<bool(HWND box)>;

class ErrorBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createForms(application_);
        application_.showMainForm(forms::kShowDefault);
        SetForegroundWindow(Form1->peer()->handle());
    }

    void TearDown() override
    {
        releaseKeys();
        application_.destroyForms();
    }

    // Shows the error display's box for `operand`, as a Calculate command
    // does, and runs `steps` in it in turn. Returns whether every step was
    // done and the last one closed the box.
    bool showAndRun(const std::wstring &operand, std::vector<Step> steps)
    {
        std::size_t next = 0;
        bool openAfterLastStep = false;
        ModalWatcher watcher([&] {
            HWND box = findMessageBox();
            releaseKeys();
            // What the last step posted has been taken by now, timers
            // coming after posted messages.
            openAfterLastStep = next == steps.size();
            if (box && !openAfterLastStep && steps[next](box))
                ++next;
            return false;
        });
        try {
            calc::ReadNumber(forms::toUtf8(operand));
        } catch (const std::exception &failure) {
            application_.showException(failure);
        }
        return next == steps.size() && !openAfterLastStep;
    }

    int argc_ = 0;
    forms::TApplication application_{argc_, nullptr, calculatorStartupDuties()};
};

Step closeWith(WPARAM key)
{
    return [key](HWND) {
        pressKey(key);
        return true;
    };
}

// The box lies inside the work area; in the program's own box the lines are
// no wider than the view, cut a word only where it is wider than the view on
// its own and leave out no part of the message, which the box holds whole.
TEST_F(ErrorBoxTest, FitsTheWorkAreaAndBreaksTheMessageWithinItsView)
{
    for (bool blanks : {false, true}) {
        for (std::size_t length : kLengths) {
            SCOPED_TRACE(testing::Message() << length << (blanks ? " with blanks" : " without blanks"));
            const std::wstring message = messageOf(operandOf(length, blanks));
            bool looked = false;
            const Step look = [&](HWND box) {
                looked = true;
                EXPECT_EQ(forms::windowText(box), forms::windowText(GetWindow(box, GW_OWNER)));
                EXPECT_EQ(forms::windowText(textOf(box)), message);
                RECT place;
                GetWindowRect(box, &place);
                const RECT work = workArea(box);
                EXPECT_GE(place.left, work.left);
                EXPECT_GE(place.top, work.top);
                EXPECT_LE(place.right, work.right);
                EXPECT_LE(place.bottom, work.bottom);
                if (length == 1) {
                    EXPECT_FALSE(isOwnBox(box)) << "a short message goes to the system's box";
                }
                // No system box fits this much text on one screen.
                if (length >= 10000) {
                    EXPECT_TRUE(isOwnBox(box));
                }
                if (!isOwnBox(box))
                    return true;
                const TextView view = viewOf(textOf(box));
                if (view.starts.empty()) {
                    ADD_FAILURE() << "the text tells no lines";
                    return true;
                }
                EXPECT_EQ(view.starts.front(), 0);
                HDC context = GetDC(textOf(box));
                HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(textOf(box), WM_GETFONT, 0, 0)));
                const auto textLength = static_cast<std::ptrdiff_t>(message.size());
                int badLines = 0;
                for (std::size_t line = 0; line < view.starts.size() && badLines < 5; ++line) {
                    const std::ptrdiff_t start = view.starts[line];
                    const std::ptrdiff_t end = line + 1 < view.starts.size() ? view.starts[line + 1] : textLength;
                    const std::wstring shown = inkOf(message, start, end);
                    SIZE size{};
                    GetTextExtentPoint32W(context, shown.c_str(), static_cast<int>(shown.size()), &size);
                    const bool cut = end < textLength && message[std::size_t(end - 1)] != L' ';
                    SIZE withNext{};
                    if (cut)
                        GetTextExtentPoint32W(context, message.c_str() + start, static_cast<int>(end - start + 1),
                                              &withNext);
                    const bool good = end > start && size.cx <= view.width && (!cut || withNext.cx > view.width) &&
                                      !(blanks && cut);
                    if (!good) {
                        ++badLines;
                        ADD_FAILURE() << "line " << line << " of " << view.starts.size() << " is "
                                      << forms::toUtf8(shown) << ", " << size.cx << " px in a view " << view.width
                                      << " px wide" << (cut ? ", cut inside a word" : "");
                    }
                }
                SelectObject(context, old);
                ReleaseDC(textOf(box), context);
                return true;
            };
            EXPECT_TRUE(showAndRun(operandOf(length, blanks), {look, closeWith(VK_RETURN)}));
            EXPECT_TRUE(looked);
        }
    }
}

// The keys reach the last line and come back while OK keeps the focus: the
// dialog manager would move the focus on an arrow key.
TEST_F(ErrorBoxTest, KeysScrollTheMessageWhileOkKeepsTheFocus)
{
    struct Case {
        const char *name;
        std::size_t length;
        bool blanks;
    };
    const Case cases[] = {{"ten thousand, no blank", 10000, false},
                          {"a million, no blank", 1000000, false},
                          {"a million with blanks", 1000000, true}};
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        HWND ok = nullptr;
        int lineStep = 0;
        const std::vector<Step> steps = {
            [&](HWND box) {
                ok = GetDlgItem(box, IDOK);
                EXPECT_EQ(GetFocus(), ok);
                EXPECT_EQ(scrollPosition(textOf(box)), 0);
                lineStep = viewOf(textOf(box)).lineHeight;
                pressKey(VK_DOWN);
                return true;
            },
            [&](HWND box) {
                EXPECT_EQ(scrollPosition(textOf(box)), lineStep) << "Down";
                EXPECT_EQ(GetFocus(), ok);
                pressKey(VK_NEXT);
                return true;
            },
            [&](HWND box) {
                EXPECT_EQ(scrollPosition(textOf(box)), lineStep + viewOf(textOf(box)).height) << "PgDn";
                pressKey(VK_UP);
                return true;
            },
            [&](HWND box) {
                EXPECT_EQ(scrollPosition(textOf(box)), viewOf(textOf(box)).height) << "Up";
                pressKey(VK_END, true);
                return true;
            },
            [&](HWND box) {
                EXPECT_TRUE(lastLineInSight(textOf(box))) << "Ctrl+End";
                EXPECT_EQ(GetFocus(), ok);
                pressKey(VK_PRIOR);
                return true;
            },
            [&](HWND box) {
                EXPECT_FALSE(lastLineInSight(textOf(box))) << "PgUp";
                pressKey(VK_HOME, true);
                return true;
            },
            [&](HWND box) {
                EXPECT_EQ(scrollPosition(textOf(box)), 0) << "Ctrl+Home";
                EXPECT_EQ(GetFocus(), ok);
                pressKey(VK_ESCAPE);
                return true;
            },
        };
        EXPECT_TRUE(showAndRun(operandOf(test.length, test.blanks), steps));
    }
}

// The scroll bar's requests, as its arrows and track send them, and
// the wheel, which reaches the button with the focus, reach the last line.
TEST_F(ErrorBoxTest, TheScrollBarAndTheWheelReachTheLastLine)
{
    const std::wstring operand = operandOf(10000, false);
    int notches = 0;
    const std::vector<Step> steps = {
        [](HWND box) {
            HWND text = textOf(box);
            EXPECT_TRUE(GetWindowLongW(text, GWL_STYLE) & WS_VSCROLL);
            // Page after page, as clicks on the track give them.
            for (int page = 0; page < 1000 && !lastLineInSight(text); ++page)
                SendMessageW(text, WM_VSCROLL, SB_PAGEDOWN, 0);
            EXPECT_TRUE(lastLineInSight(text)) << "pages";
            SendMessageW(text, WM_VSCROLL, SB_TOP, 0);
            EXPECT_EQ(scrollPosition(text), 0) << "top";
            SendMessageW(text, WM_VSCROLL, SB_LINEDOWN, 0);
            EXPECT_EQ(scrollPosition(text), viewOf(text).lineHeight) << "line";
            SendMessageW(text, WM_VSCROLL, SB_BOTTOM, 0);
            EXPECT_TRUE(lastLineInSight(text)) << "bottom";
            SendMessageW(text, WM_VSCROLL, SB_TOP, 0);
            return true;
        },
        [&notches](HWND box) {
            HWND text = textOf(box);
            if (lastLineInSight(text))
                return true;
            EXPECT_LT(++notches, 1000) << "the wheel does not scroll";
            const int before = scrollPosition(text);
            SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA * 10)), 0);
            return scrollPosition(text) <= before;  // stuck: give up here
        },
        [&notches](HWND box) {
            EXPECT_TRUE(lastLineInSight(textOf(box))) << "wheel, after " << notches << " turns";
            pressKey(VK_SPACE);
            return true;
        },
    };
    EXPECT_TRUE(showAndRun(operand, steps));
}

// Enter, Space and Esc close the box, as they close the system's box.
TEST_F(ErrorBoxTest, EnterSpaceAndEscCloseIt)
{
    for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_SPACE), WPARAM(VK_ESCAPE)}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(showAndRun(operandOf(100000, false), {closeWith(key)}));
    }
}

std::wstring clipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return L"(no clipboard)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t *>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void emptyClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// Ctrl+C and Ctrl+Insert copy the whole message, wherever it is scrolled.
TEST_F(ErrorBoxTest, CtrlCCopiesTheWholeMessage)
{
    const std::wstring operand = operandOf(1000000, false);
    for (WPARAM key : {WPARAM('C'), WPARAM(VK_INSERT)}) {
        SCOPED_TRACE(key);
        emptyClipboard();
        const std::vector<Step> steps = {
            [key](HWND) {
                pressKey(VK_NEXT);
                pressKey(key, true);
                return true;
            },
            closeWith(VK_RETURN),
        };
        EXPECT_TRUE(showAndRun(operand, steps));
        EXPECT_TRUE(clipboardText() == messageOf(operand)) << "the clipboard holds " << clipboardText().size()
                                                           << " characters";
    }
}

// Dragging the mouse from the start of the first line to the end of the
// second selects them, and Ctrl+C copies just that; Ctrl+A selects it all.
TEST_F(ErrorBoxTest, CopiesWhatTheMouseSelected)
{
    const std::wstring message = messageOf(operandOf(15000, false));
    std::vector<std::ptrdiff_t> starts;
    std::wstring copied;
    const std::vector<Step> steps = {
        [&starts](HWND box) {
            HWND text = textOf(box);
            const TextView view = viewOf(text);
            starts = view.starts;
            PostMessageW(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, view.lineHeight / 2));
            PostMessageW(text, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(view.width - 1, view.lineHeight * 3 / 2));
            PostMessageW(text, WM_LBUTTONUP, 0, MAKELPARAM(view.width - 1, view.lineHeight * 3 / 2));
            emptyClipboard();
            pressKey('C', true);
            return true;
        },
        [&copied](HWND box) {
            copied = clipboardText();
            // The selection is drawn on the highlight, and only the selection.
            HWND text = textOf(box);
            const TextView view = viewOf(text);
            UpdateWindow(text);
            HDC context = GetDC(text);
            const auto highlighted = [&](int line) {
                int count = 0;
                for (int x = 0; x < view.width; ++x)
                    count += GetPixel(context, x, line * view.lineHeight + view.lineHeight / 2) ==
                             GetSysColor(COLOR_HIGHLIGHT);
                return count;
            };
            EXPECT_GT(highlighted(0), view.width / 3);
            EXPECT_GT(highlighted(1), view.width / 3);
            EXPECT_EQ(highlighted(2), 0);
            ReleaseDC(text, context);
            emptyClipboard();
            pressKey('A', true);
            pressKey('C', true);
            return true;
        },
        [&message](HWND) {
            EXPECT_TRUE(clipboardText() == message) << "Ctrl+A, Ctrl+C: " << clipboardText().size() << " characters";
            pressKey(VK_RETURN);
            return true;
        },
    };
    EXPECT_TRUE(showAndRun(operandOf(15000, false), steps));
    ASSERT_GT(starts.size(), 2U);
    EXPECT_EQ(forms::toUtf8(copied), forms::toUtf8(message.substr(0, std::size_t(starts[2]))));
}

// A press of the left button at `from`, a drag to `to` and the release, in
// the client area of `window`, as the mouse gives them (SendInput): the
// system's own handling of a click, the activation included, comes with it.
void dragTheMouse(HWND window, POINT from, POINT to)
{
    ClientToScreen(window, &from);
    ClientToScreen(window, &to);
    const auto at = [](POINT point, DWORD button) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | button;
        return input;
    };
    INPUT inputs[] = {at(from, 0), at(from, MOUSEEVENTF_LEFTDOWN), at(to, 0), at(to, MOUSEEVENTF_LEFTUP)};
    SendInput(4, inputs, sizeof(INPUT));
}

// After the mouse has selected part of the message, OK still has the focus:
// Enter and Space press it, and Ctrl+C copies the selection.
TEST_F(ErrorBoxTest, EnterAndSpacePressOkAfterTheMouseSelected)
{
    const std::wstring message = messageOf(operandOf(15000, false));
    for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_SPACE)}) {
        SCOPED_TRACE(key);
        std::vector<std::ptrdiff_t> starts;
        const std::vector<Step> steps = {
            [&starts](HWND box) {
                HWND text = textOf(box);
                const TextView view = viewOf(text);
                starts = view.starts;
                // From the start of the first line to the end of the second.
                dragTheMouse(text, {1, view.lineHeight / 2}, {view.width - 1, view.lineHeight * 3 / 2});
                return true;
            },
            [](HWND box) {
                EXPECT_EQ(GetFocus(), GetDlgItem(box, IDOK));
                emptyClipboard();
                pressKey('C', true);
                return true;
            },
            closeWith(key),
        };
        EXPECT_TRUE(showAndRun(operandOf(15000, false), steps));
        ASSERT_GT(starts.size(), 2U);
        // The drag reached the second line and no further.
        const std::wstring copied = clipboardText();
        EXPECT_TRUE(copied.size() > std::size_t(starts[1]) && copied.size() <= std::size_t(starts[2]) &&
                    message.compare(0, copied.size(), copied) == 0)
            << "copied " << copied.size() << " characters; the second line ends at " << starts[2];
    }
}

// The user interface language's name, as "ru-RU".
std::string userInterfaceLanguage()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    return forms::toUtf8(name);
}

// The program's own box says OK in the word of the system's box, which
// under Wine is the user interface language's: ОК, in Cyrillic letters, in
// Russian, and OK otherwise. A run for one language names it in
// VYCHISLON_EXPECTED_UI_LANGUAGE.
TEST_F(ErrorBoxTest, OkSaysTheWordOfTheSystemsBox)
{
    const std::string language = userInterfaceLanguage();
    if (const char *expected = std::getenv("VYCHISLON_EXPECTED_UI_LANGUAGE")) {
        ASSERT_EQ(language, expected) << "the run's locale";
    }
    const auto readOk = [](std::wstring &word, bool own) -> Step {
        return [&word, own](HWND box) {
            EXPECT_EQ(isOwnBox(box), own);
            word = forms::windowText(GetDlgItem(box, IDOK));
            pressKey(VK_RETURN);
            return true;
        };
    };
    std::wstring systemWord;
    std::wstring ownWord;
    EXPECT_TRUE(showAndRun(operandOf(1, false), {readOk(systemWord, false)}));
    EXPECT_TRUE(showAndRun(operandOf(100000, false), {readOk(ownWord, true)}));
    EXPECT_EQ(forms::toUtf8(ownWord), forms::toUtf8(systemWord));
    EXPECT_EQ(forms::toUtf8(ownWord), language.rfind("ru-", 0) == 0 ? "\u041E\u041A" : "OK") << language;
}

}  // namespace
