// The scroll bars of both windows under Wine: they come exactly where the
// controls do not fit the client area, whatever size the window had before;
// and a window opens showing its top-left corner, wherever the control that
// takes the focus stands. The suite runs at 96 and 144 pixels per inch, where
// the stored sizes are too small for the scaled controls.

#include <algorithm>
#include <functional>
#include <vector>

#include "calculator_windows.h"
#include "modal_watcher.h"
#include "application/wide_text.h"

namespace {

HWND form2()
{
    return Form2->peer()->handle();
}

// Larger than both windows' controls at every tested resolution, and within
// the screen, which limits a window's size.
constexpr SIZE kRoomy{1000, 720};
// Smaller than both windows' controls in both directions.
constexpr SIZE kCramped{160, 140};

SIZE clientSize(HWND form)
{
    RECT client;
    GetClientRect(form, &client);
    return {client.right, client.bottom};
}

POINT scrollPositions(HWND form)
{
    return {GetScrollPos(form, SB_HORZ), GetScrollPos(form, SB_VERT)};
}

std::vector<HWND> controlsOf(HWND form)
{
    std::vector<HWND> controls;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

// Where each control stands with the client area unscrolled.
std::vector<RECT> storedPlaces(HWND form)
{
    const POINT scrolled = scrollPositions(form);
    std::vector<RECT> places;
    for (HWND control : controlsOf(form)) {
        RECT place = placeInForm(control);
        OffsetRect(&place, scrolled.x, scrolled.y);
        places.push_back(place);
    }
    return places;
}

bool samePlaces(const std::vector<RECT> &left, const std::vector<RECT> &right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const RECT &a, const RECT &b) { return EqualRect(&a, &b) != 0; });
}

// A form learns of a focus move once the loop has handled a message.
void handleAMessage()
{
    PostMessageW(form1(), WM_NULL, 0, 0);
    pumpMessages();
}

// A press and release of the left mouse button as the user's mouse gives
// them, near the left edge of the part of `control` in view, where a view
// scrolling back to the left under the press would take the release off the
// control.
void clickThePartInView(HWND control)
{
    RECT client;
    GetClientRect(GetParent(control), &client);
    const RECT place = placeInForm(control);
    RECT part;
    IntersectRect(&part, &client, &place);
    POINT point{part.left + 3, (part.top + part.bottom) / 2};
    ClientToScreen(GetParent(control), &point);
    SetCursorPos(point.x, point.y);
    INPUT press[2]{};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
    pumpMessages();
}

void scrollToTheEnd(HWND form)
{
    SendMessageW(form, WM_HSCROLL, SB_BOTTOM, 0);
    SendMessageW(form, WM_VSCROLL, SB_BOTTOM, 0);
}

// The outer size at which the controls fill a client area without bars
// exactly, and the space the controls take.
struct Fit {
    SIZE outer;
    SIZE controls;
};

Fit fitOf(HWND form)
{
    resizeWindow(form, kRoomy.cx, kRoomy.cy);
    SIZE controls{0, 0};
    for (HWND control : controlsOf(form)) {
        const RECT place = placeInForm(control);
        controls.cx = std::max(controls.cx, place.right);
        controls.cy = std::max(controls.cy, place.bottom);
    }
    RECT outer;
    GetWindowRect(form, &outer);
    const SIZE client = clientSize(form);
    return {{outer.right - outer.left - client.cx + controls.cx, outer.bottom - outer.top - client.cy + controls.cy},
            controls};
}

// Sized from larger and from smaller than its controls, scrolled to the end
// when it was smaller, the window shows a bar only in a direction where the
// controls do not fit the client area that is left, and its controls stand
// at their places less the bars' positions.
void expectBarsExactlyWhereTheControlsDoNotFit(HWND form)
{
    const std::vector<RECT> places = storedPlaces(form);
    const Fit fit = fitOf(form);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const struct {
        const char *name;
        int wider;
        int higher;
        bool horizontal;
        bool vertical;
    } cases[] = {
        {"the controls just fit", 0, 0, false, false},
        {"a pixel too narrow: the horizontal bar takes the last row", -1, 0, true, true},
        {"a pixel too narrow, with room for the horizontal bar", -1, barHeight, true, false},
        {"a pixel too low: the vertical bar takes the last column", 0, -1, true, true},
        {"a pixel too low, with room for the vertical bar", barWidth, -1, false, true},
    };
    for (const SIZE before : {kRoomy, kCramped}) {
        for (const auto &[name, wider, higher, horizontal, vertical] : cases) {
            SCOPED_TRACE(std::string(name) + (before.cx == kRoomy.cx ? ", from larger" : ", from smaller"));
            resizeWindow(form, before.cx, before.cy);
            if (before.cx == kCramped.cx) {
                ASSERT_TRUE(hasStyle(form, WS_HSCROLL) && hasStyle(form, WS_VSCROLL));
                scrollToTheEnd(form);
            }
            resizeWindow(form, fit.outer.cx + wider, fit.outer.cy + higher);
            EXPECT_EQ(hasStyle(form, WS_HSCROLL), horizontal);
            EXPECT_EQ(hasStyle(form, WS_VSCROLL), vertical);
            const SIZE client = clientSize(form);
            EXPECT_EQ(client.cx, fit.controls.cx + wider - (vertical ? barWidth : 0));
            EXPECT_EQ(client.cy, fit.controls.cy + higher - (horizontal ? barHeight : 0));
            EXPECT_TRUE(samePlaces(storedPlaces(form), places));
            if (!horizontal && !vertical) {
                EXPECT_EQ(scrollPositions(form).x, 0);
                EXPECT_EQ(scrollPositions(form).y, 0);
            }
        }
    }
}

// Made small once and then given its stored size again, the window has the
// bars and the client area it had at the start.
void expectTheStartsBarsBackAtTheStoredSize(HWND form)
{
    RECT outer;
    GetWindowRect(form, &outer);
    const bool horizontal = hasStyle(form, WS_HSCROLL);
    const bool vertical = hasStyle(form, WS_VSCROLL);
    const SIZE client = clientSize(form);
    resizeWindow(form, kCramped.cx, kCramped.cy);
    resizeWindow(form, outer.right - outer.left, outer.bottom - outer.top);
    EXPECT_EQ(hasStyle(form, WS_HSCROLL), horizontal);
    EXPECT_EQ(hasStyle(form, WS_VSCROLL), vertical);
    EXPECT_EQ(clientSize(form).cx, client.cx);
    EXPECT_EQ(clientSize(form).cy, client.cy);
}

// Shows the About window modally, runs `look` on it once and closes it.
void whileTheAboutWindowIsShown(const std::function<void()> &look)
{
    ModalWatcher watcher([&look] {
        if (!IsWindowVisible(form2()))
            return false;
        look();
        PostMessageW(form2(), WM_CLOSE, 0, 0);
        return true;
    });
    chooseMenuItem(helpMenu(), 0);
    EXPECT_TRUE(watcher.done());
}

TEST_F(CalculatorWindows, TheMainWindowShowsScrollBarsExactlyWhereTheControlsDoNotFit)
{
    expectTheStartsBarsBackAtTheStoredSize(form1());
    expectBarsExactlyWhereTheControlsDoNotFit(form1());
}

TEST_F(CalculatorWindows, TheAboutWindowShowsScrollBarsExactlyWhereTheControlsDoNotFit)
{
    whileTheAboutWindowIsShown([] {
        expectTheStartsBarsBackAtTheStoredSize(form2());
        expectBarsExactlyWhereTheControlsDoNotFit(form2());
    });
}

// The About window opens with its text in view, its first lines at the
// top-left corner, though its button takes the focus; so again after the
// user had scrolled it to the end before closing it.
TEST_F(CalculatorWindows, TheAboutWindowOpensShowingItsTopLeftWithTheFocusOnItsButton)
{
    for (const char *showing : {"first", "second"}) {
        SCOPED_TRACE(std::string(showing) + " showing");
        whileTheAboutWindowIsShown([] {
            EXPECT_EQ(GetFocus(), handleOf(Form2->BitBtn1));
            EXPECT_EQ(scrollPositions(form2()).x, 0);
            EXPECT_EQ(scrollPositions(form2()).y, 0);
            const RECT text = placeInForm(handleOf(Form2->Label1));
            EXPECT_EQ(text.left, 0);
            EXPECT_EQ(text.top, 0);
            scrollToTheEnd(form2());
        });
    }
}

// The focus that the main window gives back when it is active again (here
// after the About window) is no move of the user's: the window stays
// scrolled as the user left it.
TEST_F(CalculatorWindows, TheFocusGivenBackOnActivationScrollsNothing)
{
    resizeWindow(form1(), kCramped.cx, kCramped.cy);
    SetFocus(handleOf(Form1->Button2));
    handleAMessage();
    ASSERT_GT(scrollPositions(form1()).x, 0);  // Button2 stands at the right
    SendMessageW(form1(), WM_HSCROLL, SB_TOP, 0);
    SendMessageW(form1(), WM_VSCROLL, SB_TOP, 0);
    whileTheAboutWindowIsShown([] {});
    handleAMessage();
    EXPECT_EQ(GetFocus(), handleOf(Form1->Button2));
    EXPECT_EQ(scrollPositions(form1()).x, 0);
    EXPECT_EQ(scrollPositions(form1()).y, 0);
}

// 1 ÷ 3 by the mouse in a window that shows «Разделить» only in part: a
// click scrolls nothing, so the next one lands where the user saw its control.
TEST_F(CalculatorWindows, AClickOnAControlPartlyInViewScrollsNothing)
{
    const double scale = Form1->peer()->scale();
    resizeWindow(form1(), static_cast<int>(220 * scale), static_cast<int>(200 * scale));
    const RECT divide = placeInForm(handleOf(Form1->RadioButton4));
    RECT client;
    GetClientRect(form1(), &client);
    ASSERT_TRUE(divide.left < client.right && divide.right > client.right);
    enterOperands(L"1", L"3");
    for (HWND control : {handleOf(Form1->RadioButton4), handleOf(Form1->Button1)}) {
        SCOPED_TRACE(forms::toUtf8(textOf(control)));
        const POINT before = scrollPositions(form1());
        clickThePartInView(control);
        EXPECT_EQ(GetFocus(), control);
        EXPECT_EQ(scrollPositions(form1()).x, before.x);
        EXPECT_EQ(scrollPositions(form1()).y, before.y);
    }
    EXPECT_TRUE(checked(handleOf(Form1->RadioButton4)));
    EXPECT_EQ(textOf(handleOf(Form1->Label1)), L"Результат = 0.333333333333333");
}

}  // namespace
