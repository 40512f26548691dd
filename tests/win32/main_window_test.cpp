// The main window's controls, menus and frame under Wine: the log list, the
// window's resizing and scroll bars, the context menu by the mouse, the
// menus' items and the controls' fonts.

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calculator_windows.h"
#include "form1_description.h"
#include "modal_watcher.h"
#include "application/wide_text.h"
#include "window/window_font.h"

namespace {

int scaled(int stored)
{
    return static_cast<int>(std::lround(stored * Form1->peer()->scale()));
}

TEST_F(CalculatorWindows, ALogLineWiderThanTheListIsCutAndNewLinesAreNeitherSelectedNorScrolledTo)
{
    HWND list = handleOf(Form1->ListBox1);
    enterOperands(L"-1.23456789012345e-300", L"0");
    click(handleOf(Form1->CheckBox1));
    click(handleOf(Form1->Button1));
    const std::wstring line = L"Результат = -1.23456789012345E-300";
    ASSERT_EQ(listLines(list), std::vector<std::wstring>{line});
    RECT client;
    GetClientRect(list, &client);
    HDC context = GetDC(list);
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
    SIZE extent;
    GetTextExtentPoint32W(context, line.c_str(), static_cast<int>(line.size()), &extent);
    SelectObject(context, old);
    ReleaseDC(list, context);
    ASSERT_GT(extent.cx, client.right);
    EXPECT_FALSE(hasStyle(list, WS_VSCROLL));  // one line fits

    for (int run = 1; run < 20; ++run)
        click(handleOf(Form1->Button1));
    EXPECT_EQ(listLines(list), std::vector<std::wstring>(20, line));
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
    // One line each, cut at the edge: no sideways scrolling.
    const auto itemHeight = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    EXPECT_EQ(itemHeight, scaled(13));
    EXPECT_FALSE(hasStyle(list, WS_HSCROLL));
    EXPECT_EQ(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), 0);
    SendMessageW(list, WM_HSCROLL, SB_PAGERIGHT, 0);
    RECT first;
    SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    GetClientRect(list, &client);  // narrower by the vertical scroll bar
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.right, client.right);
    EXPECT_EQ(first.bottom - first.top, itemHeight);
    // The lines no longer fit: the list scrolls vertically.
    EXPECT_TRUE(hasStyle(list, WS_VSCROLL));
    SendMessageW(list, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_GT(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
}

using Edges = std::array<LONG, 4>;

Edges edgesInForm(HWND control)
{
    const RECT place = placeInForm(control);
    return {place.left, place.top, place.right, place.bottom};
}

BOOL CALLBACK noteControl(HWND child, LPARAM found)
{
    if (GetParent(child) == form1())
        reinterpret_cast<std::vector<std::pair<HWND, Edges>> *>(found)->push_back({child, edgesInForm(child)});
    return TRUE;
}

std::vector<std::pair<HWND, Edges>> controlPlaces()
{
    std::vector<std::pair<HWND, Edges>> places;
    EnumChildWindows(form1(), noteControl, reinterpret_cast<LPARAM>(&places));
    return places;
}

// Nothing is anchored: a larger window leaves every control where it was, a
// smaller one brings up the scroll bars, and once the controls fit again
// they go, the controls back at their places whatever was scrolled.
TEST_F(CalculatorWindows, ResizingMovesNoControlAndTheScrollBarsFollowTheClientArea)
{
    const auto stored = controlPlaces();
    ASSERT_EQ(stored.size(), unit1::kForm1.controls.size());  // one window per control
    const bool horizontalAtStart = hasStyle(form1(), WS_HSCROLL);
    const bool verticalAtStart = hasStyle(form1(), WS_VSCROLL);
    const struct {
        const char *name;
        int width;
        int height;
        bool scrollBars;
        bool scrollFirst;
    } cases[] = {
        {"larger", 1000, 720, false, false},
        {"smaller than the controls", 160, 140, true, false},
        {"larger again after scrolling", 1000, 720, false, true},
    };
    for (const auto &[name, width, height, scrollBars, scrollFirst] : cases) {
        SCOPED_TRACE(name);
        if (scrollFirst) {
            SendMessageW(form1(), WM_HSCROLL, SB_BOTTOM, 0);
            SendMessageW(form1(), WM_VSCROLL, SB_BOTTOM, 0);
            ASSERT_NE(controlPlaces(), stored);
        }
        resizeWindow(form1(), width, height);
        EXPECT_EQ(hasStyle(form1(), WS_HSCROLL), scrollBars);
        EXPECT_EQ(hasStyle(form1(), WS_VSCROLL), scrollBars);
        EXPECT_EQ(controlPlaces(), stored);
    }
    resizeWindow(form1(), 500, 292);
    EXPECT_EQ(hasStyle(form1(), WS_HSCROLL), horizontalAtStart);
    EXPECT_EQ(hasStyle(form1(), WS_VSCROLL), verticalAtStart);
    EXPECT_EQ(controlPlaces(), stored);
}

// A label that grows past the client area takes space too; when it is
// short again, the scroll bar goes.
TEST_F(CalculatorWindows, ALabelGrowingPastTheClientAreaBringsUpTheScrollBar)
{
    resizeWindow(form1(), 1000, 720);
    ASSERT_FALSE(hasStyle(form1(), WS_HSCROLL));
    Form1->Label1->setCaption(std::string(300, 'W'));
    EXPECT_TRUE(hasStyle(form1(), WS_HSCROLL));
    Form1->Label1->setCaption("Результат =");
    EXPECT_FALSE(hasStyle(form1(), WS_HSCROLL));
}

// The popup menu the thread shows (class "#32768"), or nullptr.
HWND shownPopupMenu()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) {
            wchar_t name[16];
            if (IsWindowVisible(window) && GetClassNameW(window, name, 16) && lstrcmpW(name, L"#32768") == 0) {
                *reinterpret_cast<HWND *>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

struct SeenMenu {
    HMENU menu = nullptr;
    POINT place{};
};

// Runs `request`, notes the popup menu it opens and closes it unchosen.
SeenMenu popupMenuOf(const std::function<void()> &request)
{
    SeenMenu seen;
    ModalWatcher watcher([&seen] {
        HWND shown = shownPopupMenu();
        if (!shown)
            return false;
        seen.menu = reinterpret_cast<HMENU>(SendMessageW(shown, MN_GETHMENU, 0, 0));
        RECT place;
        GetWindowRect(shown, &place);
        seen.place = {place.left, place.top};
        EndMenu();
        return true;
    });
    request();
    pumpMessages();
    return seen;
}

void rightClick(HWND window, POINT where)
{
    const LPARAM point = MAKELPARAM(where.x, where.y);
    SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, point);
    SendMessageW(window, WM_RBUTTONUP, 0, point);
}

// A right-click on the free area or on any control but the text fields
// opens the context menu at the pointer; it moves no focus and checks
// nothing. The text fields open the system's editing menu instead.
TEST_F(CalculatorWindows, ARightClickOpensTheContextMenuAtThePointerAndLeavesTheFocus)
{
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    GetComboBoxInfo(handleOf(Form1->ComboBox1), &combo);
    const struct {
        const char *name;
        HWND window;
        POINT where;  // in the window's client area
        bool contextMenu;
    } cases[] = {
        {"free area", form1(), {scaled(200), scaled(150)}, true},
        {"Label1", handleOf(Form1->Label1), {3, 3}, true},
        {"Label2", handleOf(Form1->Label2), {3, 3}, true},
        {"Button1", handleOf(Form1->Button1), {5, 5}, true},
        {"unchecked RadioButton3", handleOf(Form1->RadioButton3), {5, 5}, true},
        {"CheckBox1", handleOf(Form1->CheckBox1), {5, 5}, true},
        {"ListBox1", handleOf(Form1->ListBox1), {5, 5}, true},
        {"Button2", handleOf(Form1->Button2), {5, 5}, true},
        {"Edit1", handleOf(Form1->Edit1), {5, 5}, false},
        {"the list's text field", combo.hwndItem, {5, 5}, false},
    };
    HWND focus = handleOf(Form1->Edit2);
    for (const auto &[name, window, where, isContextMenu] : cases) {
        SCOPED_TRACE(name);
        SetFocus(focus);
        const SeenMenu seen = popupMenuOf([window, where] { rightClick(window, where); });
        ASSERT_NE(seen.menu, nullptr);
        EXPECT_EQ(seen.menu == contextMenu(), isContextMenu);
        if (!isContextMenu)
            continue;
        POINT pointer = where;
        ClientToScreen(window, &pointer);
        EXPECT_EQ(seen.place.x, pointer.x);
        EXPECT_EQ(seen.place.y, pointer.y);
        EXPECT_EQ(GetFocus(), focus);
        EXPECT_TRUE(checked(handleOf(Form1->RadioButton1)));
        EXPECT_FALSE(checked(handleOf(Form1->RadioButton3)));
        EXPECT_FALSE(checked(handleOf(Form1->CheckBox1)));
        EXPECT_EQ(textOf(handleOf(Form1->Label1)), L"Результат =");
    }
}

// The keyboard's menu key, pressed on a button, a radio button, the log box
// or the log list, opens it at the client area's top-left corner: the system
// asks the control with the focus for its context menu without a place.
// (Wine makes no such request of key messages posted to the control.)
TEST_F(CalculatorWindows, TheMenuKeyOpensTheContextMenuAtTheClientAreasCorner)
{
    POINT corner{0, 0};
    ClientToScreen(form1(), &corner);
    for (HWND focus : {handleOf(Form1->Button1), handleOf(Form1->RadioButton1), handleOf(Form1->CheckBox1),
                       handleOf(Form1->ListBox1)}) {
        SetFocus(focus);
        const SeenMenu seen = popupMenuOf([focus] {
            SendMessageW(focus, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(focus), static_cast<LPARAM>(-1));
        });
        EXPECT_EQ(seen.menu, contextMenu());
        EXPECT_EQ(seen.place.x, corner.x);
        EXPECT_EQ(seen.place.y, corner.y);
        EXPECT_EQ(GetFocus(), focus);
    }
}

struct MenuItem {
    std::wstring caption;
    UINT type = 0;
    UINT state = 0;
    bool submenu = false;
};

std::vector<MenuItem> itemsOf(HMENU menu)
{
    std::vector<MenuItem> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t caption[64] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = caption;
        info.cch = 64;
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
        items.push_back({caption, info.fType, info.fState, info.hSubMenu != nullptr});
    }
    return items;
}

// Plain enabled items: no separator, check mark, picture, shortcut or
// access key.
TEST_F(CalculatorWindows, TheMenusHoldTheirItemsInOrderAsPlainTexts)
{
    const struct {
        const char *name;
        HMENU menu;
        std::vector<std::wstring> captions;
    } cases[] = {
        {"menu bar", GetMenu(form1()), {L"Файл", L"Помощь"}},
        {"Файл", fileMenu(), {L"Посчитать", L"Выход"}},
        {"Помощь", helpMenu(), {L"О программе"}},
        {"context menu", contextMenu(), {L"Посчитать", L"Выход"}},
    };
    for (const auto &[name, menu, captions] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::wstring> seen;
        for (const MenuItem &item : itemsOf(menu)) {
            seen.push_back(item.caption);
            EXPECT_EQ(item.type, static_cast<UINT>(MFT_STRING));
            EXPECT_EQ(item.state, static_cast<UINT>(MFS_ENABLED));
            EXPECT_EQ(item.caption.find_first_of(L"&\t"), std::wstring::npos);
            EXPECT_EQ(item.submenu, menu == GetMenu(form1()));
        }
        EXPECT_EQ(seen, captions);
    }
}

// The window's font for every control but the link, whose own font is
// Cyrillic; the About text's own font. The window's font is scaled by the
// screen's pixels per inch, the controls' own by the measured text height.
TEST_F(CalculatorWindows, EachControlHasItsWindowsFontOrItsOwn)
{
    const double perInch = forms::screenPixelsPerInch() / 96.0;
    const struct {
        const char *name;
        HWND control;
        const wchar_t *face;
        int pixelHeight;
        double factor;
        LONG weight;
        BYTE charset;
    } cases[] = {
        {"Edit1", handleOf(Form1->Edit1), L"MS Sans Serif", 11, perInch, FW_NORMAL, DEFAULT_CHARSET},
        {"ListBox1", handleOf(Form1->ListBox1), L"MS Sans Serif", 11, perInch, FW_NORMAL, DEFAULT_CHARSET},
        {"Label1", handleOf(Form1->Label1), L"MS Sans Serif", 11, perInch, FW_NORMAL, DEFAULT_CHARSET},
        {"Label2", handleOf(Form1->Label2), L"Tahoma", 19, Form1->peer()->scale(), FW_BOLD, RUSSIAN_CHARSET},
        {"About text", handleOf(Form2->Label1), L"MS Sans Serif", 16, Form2->peer()->scale(), FW_NORMAL,
         DEFAULT_CHARSET},
        {"BitBtn1", handleOf(Form2->BitBtn1), L"MS Sans Serif", 11, perInch, FW_NORMAL, DEFAULT_CHARSET},
    };
    for (const auto &[name, control, face, pixelHeight, factor, weight, charset] : cases) {
        SCOPED_TRACE(name);
        LOGFONTW font{};
        ASSERT_EQ(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font),
                  static_cast<int>(sizeof font));
        EXPECT_STREQ(font.lfFaceName, face);
        EXPECT_EQ(font.lfHeight, -std::lround(pixelHeight * factor));
        EXPECT_EQ(font.lfWeight, weight);
        EXPECT_EQ(font.lfCharSet, charset);
        EXPECT_FALSE(font.lfUnderline);
        EXPECT_FALSE(font.lfItalic);
    }
}

}  // namespace

std::pair<DWORD, DWORD> selectionOf(HWND field)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void pressTab(HWND from, bool backwards)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = backwards ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageW(from, WM_KEYDOWN, VK_TAB, 0);
    pumpMessages();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// Entering an operand field with the keyboard selects its whole text, in
// either direction, whether the dialog manager moves the focus itself (as
// Wine's does in a window that is not a dialog) or asks the window to.
TEST_F(CalculatorWindows, TabbingIntoAnOperandFieldSelectsItsWholeText)
{
    enterOperands(L"12", L"345");
    const struct {
        const char *name;
        HWND from;
        std::function<void()> tab;
        HWND field;
        std::pair<DWORD, DWORD> selection;
    } cases[] = {
        {"Tab", handleOf(Form1->Edit1), [] { pressTab(GetFocus(), false); }, handleOf(Form1->Edit2), {0, 3}},
        {"Shift+Tab", handleOf(Form1->Edit2), [] { pressTab(GetFocus(), true); }, handleOf(Form1->Edit1), {0, 2}},
        {"next control", handleOf(Form1->Edit1), [] { SendMessageW(form1(), WM_NEXTDLGCTL, 0, 0); },
         handleOf(Form1->Edit2), {0, 3}},
        {"previous control", handleOf(Form1->Edit2), [] { SendMessageW(form1(), WM_NEXTDLGCTL, 1, 0); },
         handleOf(Form1->Edit1), {0, 2}},
    };
    for (const auto &[name, from, tab, field, selection] : cases) {
        SCOPED_TRACE(name);
        SetFocus(from);
        SendMessageW(field, EM_SETSEL, 1, 1);
        tab();
        EXPECT_EQ(GetFocus(), field);
        EXPECT_EQ(selectionOf(field), selection);
    }
}

// In a window too small for its controls, a control that takes the focus
// by Tab or Shift+Tab comes into view, and the wheel scrolls the window.
TEST_F(CalculatorWindows, TheFocusedControlComesIntoViewAndTheWheelScrolls)
{
    // Small enough to scroll both ways, large enough for every control.
    const double scale = Form1->peer()->scale();
    resizeWindow(form1(), static_cast<int>(220 * scale), static_cast<int>(200 * scale));
    RECT client;
    GetClientRect(form1(), &client);
    SetFocus(handleOf(Form1->Edit1));
    for (bool backwards : {false, true}) {
        for (int step = 0; step < 9; ++step) {
            pressTab(GetFocus(), backwards);
            HWND control = GetFocus();
            while (GetParent(control) != form1())
                control = GetParent(control);
            RECT place;
            GetWindowRect(control, &place);
            MapWindowPoints(nullptr, form1(), reinterpret_cast<POINT *>(&place), 2);
            SCOPED_TRACE(forms::toUtf8(textOf(control)) + (backwards ? " backwards" : " forwards"));
            EXPECT_GE(place.left, 0);
            EXPECT_GE(place.top, 0);
            EXPECT_LE(place.right, client.right);
            EXPECT_LE(place.bottom, client.bottom);
        }
    }
    // The wheel goes to the focus: over a button or an operand field it
    // scrolls the window.
    SendMessageW(form1(), WM_VSCROLL, SB_TOP, 0);
    const auto turnWheel = [](HWND focus, int delta) {
        PostMessageW(focus, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
        pumpMessages();
    };
    for (HWND focus : {handleOf(Form1->Edit1), handleOf(Form1->Button1)}) {
        SCOPED_TRACE(forms::toUtf8(textOf(focus)));
        turnWheel(focus, -WHEEL_DELTA);
        EXPECT_GT(GetScrollPos(form1(), SB_VERT), 0);
        // Finer steps add up to a notch.
        for (int step = 0; step < 4; ++step)
            turnWheel(focus, WHEEL_DELTA / 4);
        EXPECT_EQ(GetScrollPos(form1(), SB_VERT), 0);
    }
    resizeWindow(form1(), 500, 292);
}
