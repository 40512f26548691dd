// The calculator's two windows over the Win32 side of the layer, driven with
// real window messages (calculator_windows.h): what only Win32 shows, the
// taskbar entry, the show commands, the scaling, the shell. What the windows
// do on either backend is the behaviour suite's (tests/behaviour).

#include <cmath>
#include <cstdlib>

#include <string>
#include <vector>

#include "calculator_windows.h"
#include "window/form_window.h"
#include "modal_watcher.h"
#include "forms/start_show_command.h"
#include "application/wide_text.h"
#include "window/window_font.h"
#include "application/application_toolkit.h"

namespace {

// The window's state at start is the behaviour suite's; the operand fields
// have no length limit of their own.
TEST_F(CalculatorWindows, TheOperandFieldsTakeTextOfAnyLength)
{
    // 0x7FFFFFFE is the highest limit a single-line edit control takes.
    for (HWND field : {handleOf(Form1->Edit1), handleOf(Form1->Edit2)})
        EXPECT_GE(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

// The system's box grows as wide as the longest word; such a text is shown
// in a box of the program's own, which fits the work area.
TEST_F(CalculatorWindows, AnErrorBoxForAnOperandTooLongForTheScreenFitsTheWorkArea)
{
    // Each operand is one unbroken word, so the longer ones cannot be made narrower by wrapping at
    // spaces.
    for (std::size_t length : {20U, 1500U, 8000U}) {
        const std::wstring operand(length, L'a');
        SetWindowTextW(handleOf(Form1->Edit1), operand.c_str());
        const SeenErrorBox seen = errorBoxOf([] { click(handleOf(Form1->Button1)); });
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.caption, L"Mytool");
        EXPECT_EQ(seen.text, L"'" + operand + L"' is not a valid floating point value.");
        EXPECT_EQ(seen.button, L"OK");
        EXPECT_TRUE(seen.textShown) << length;
        // A modal box keeps its owner disabled while it is up. This value was noted during that
        // time; the check of IsWindowEnabled below, after the box has closed, wants the window
        // enabled again.
        EXPECT_FALSE(seen.mainWindowEnabled);
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_GE(seen.place.left, work.left) << length;
        EXPECT_LE(seen.place.right, work.right) << length;
        EXPECT_LE(seen.place.bottom, work.bottom) << length;
        EXPECT_TRUE(IsWindowEnabled(form1()));
    }
}

TEST_F(CalculatorWindows, TheApplicationWindowIsTitledAndAgreesToEndTheSession)
{
    EXPECT_EQ(application_.title(), "Mytool");
    // An owned window gets no taskbar entry of its own by default, so with both forms owned by the
    // application window the program shows a single entry.
    EXPECT_EQ(GetWindow(form1(), GW_OWNER), forms::applicationWindow());
    EXPECT_EQ(GetWindow(Form2->peer()->handle(), GW_OWNER), forms::applicationWindow());
    EXPECT_EQ(SendMessageW(forms::applicationWindow(), WM_QUERYENDSESSION, 0, 0), TRUE);
}

TEST_F(CalculatorWindows, TheTaskbarEntryIsTheApplicationWindowWithItsThreeCommands)
{
    HWND entry = forms::applicationWindow();
    // It is shown once the main window's first frame is painted.
    EXPECT_TRUE(pumpMessagesUntil([entry] { return IsWindowVisible(entry) != 0; }));
    RECT place;
    GetWindowRect(entry, &place);
    EXPECT_EQ(place.right - place.left, 0);
    EXPECT_EQ(place.bottom - place.top, 0);
    EXPECT_EQ(textOf(entry), L"Mytool");
    HMENU menu = GetSystemMenu(entry, FALSE);
    for (const UINT offered : std::initializer_list<UINT>{SC_RESTORE, SC_MINIMIZE, SC_CLOSE})
        EXPECT_NE(GetMenuState(menu, offered, MF_BYCOMMAND), static_cast<UINT>(-1)) << offered;
    for (const UINT withheld : std::initializer_list<UINT>{SC_MOVE, SC_SIZE, SC_MAXIMIZE})
        EXPECT_EQ(GetMenuState(menu, withheld, MF_BYCOMMAND), static_cast<UINT>(-1)) << withheld;
    SendMessageW(entry, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(quitIsQueued());
}

TEST_F(CalculatorWindows, MinimisingTheMainWindowMinimisesTheProgramToItsEntry)
{
    HWND entry = forms::applicationWindow();
    // The form is hidden, not made iconic; the iconic window is the entry. That is why the way
    // back below is a restore command to the entry and not to the form.
    SendMessageW(form1(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(IsWindowVisible(form1()));
    EXPECT_TRUE(IsIconic(entry));
    SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsWindowVisible(form1()));
    EXPECT_FALSE(IsIconic(form1()));
    EXPECT_FALSE(IsIconic(entry));
}

TEST_F(CalculatorWindows, TheStartShowCommandMaximisesOrShowsOnlyTheEntry)
{
    HWND entry = forms::applicationWindow();
    // Hidden first, so that what is visible afterwards comes from the show command alone.
    ShowWindow(form1(), SW_HIDE);
    application_.showMainForm(forms::kShowMinNoActive);
    EXPECT_FALSE(IsWindowVisible(form1()));
    EXPECT_TRUE(IsIconic(entry));
    SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsWindowVisible(form1()));
    EXPECT_FALSE(IsZoomed(form1()));
    RECT outer;
    GetWindowRect(form1(), &outer);
    // The form must come back at its normal width, neither maximised nor at some minimised size.
    EXPECT_EQ(outer.right - outer.left, 500);

    ShowWindow(form1(), SW_HIDE);
    application_.showMainForm(forms::kShowMaximized);
    EXPECT_TRUE(IsZoomed(form1()));
}

TEST_F(CalculatorWindows, TheSeparatorIsTakenAfreshWhenTheSettingsChange)
{
    DecimalSymbolSetting setting;
    // Two different symbols, so at least one round is a real change whichever symbol was set
    // before.
    for (const wchar_t *symbol : {L",", L"."}) {
        ASSERT_TRUE(setting.set(symbol));
        EXPECT_EQ(forms::toWide(application_.decimalSeparator()), symbol);
    }
}

HWND comboField()
{
    COMBOBOXINFO parts{};
    // The call fails unless the structure's size is filled in beforehand.
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(handleOf(Form1->ComboBox1), &parts);
    return parts.hwndItem;
}

// No item selected and nothing in the field.
void emptyDropDownList()
{
    Form1->ComboBox1->peer()->setItemIndex(-1);
    SetWindowTextW(comboField(), L"");
}

std::pair<DWORD, DWORD> highlightOf(HWND field)
{
    DWORD start = 0;
    DWORD end = 0;
    // The positions are taken through the pointers because the message's return value has only 16
    // bits for each. The end is exclusive, so equal numbers mean a bare caret.
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

TEST_F(CalculatorWindows, TypingInTheDropDownListCompletesAgainstTheItems)
{
    // A case a line.
    // clang-format off
    const struct {
        const wchar_t *typed;
        const wchar_t *shown;
        int itemIndex;
        std::pair<DWORD, DWORD> highlight;
    } cases[] = {
        {L"у", L"умножить", 2, {1, 8}},
        {L"В", L"Вычесть", 1, {1, 7}},
        {L"ра", L"разделить", 3, {2, 9}},
        {L"сЛ", L"сЛожить", 0, {2, 7}},
        {L"q", L"q", -1, {1, 1}},
        {L"уq", L"уq", 2, {2, 2}},  // the completed item stays selected
    };
    // clang-format on
    HWND field = comboField();
    for (const auto &[typed, shown, itemIndex, highlight] : cases) {
        emptyDropDownList();
        type(field, typed);
        EXPECT_EQ(textOf(field), shown) << forms::toUtf8(typed);
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), itemIndex) << forms::toUtf8(typed);
        EXPECT_EQ(highlightOf(field), highlight) << forms::toUtf8(typed);
    }
}

TEST_F(CalculatorWindows, BackspaceInTheDropDownListLeavesNoItemSelected)
{
    HWND field = comboField();
    emptyDropDownList();
    type(field, L"у");
    type(field, L"\b");
    EXPECT_EQ(textOf(field), L"у");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), -1);

    Form1->ComboBox1->peer()->setItemIndex(0);
    SendMessageW(field, EM_SETSEL, 7, 7);
    type(field, L"\b");
    EXPECT_EQ(textOf(field), L"Сложит");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), -1);
}

// The suite runs once at 96 and once at 144 pixels per inch
// (VYCHISLON_EXPECTED_DPI).
TEST_F(CalculatorWindows, ControlsAreScaledByTheMeasuredTextHeightAndScrollWhereTheyDoNotFit)
{
    // Must hold first: Windows tells a process that is not DPI aware 96 whatever the screen has,
    // and the comparisons below would mean nothing.
    ASSERT_TRUE(dpiAware);
    const char *expected = std::getenv("VYCHISLON_EXPECTED_DPI");
    const int perInch = expected ? std::atoi(expected) : 96;
    EXPECT_EQ(forms::screenPixelsPerInch(), perInch);
    const double factor = Form1->peer()->scale();
    // The factor follows the measured text height, so it need not be exactly 144 / 96 = 1.5; only
    // a lower bound is asked for.
    if (perInch > 96) {
        EXPECT_GT(factor, 1.3);
    }
    const auto scaled = [factor](int stored) { return static_cast<LONG>(std::lround(stored * factor)); };
    const struct {
        HWND control;
        forms::Bounds stored;
    } cases[] = {
        {handleOf(Form1->Edit1), {16, 24, 121, 21}},
        {handleOf(Form1->Button1), {16, 72, 75, 25}},
        {handleOf(Form1->RadioButton4), {144, 72, 113, 17}},
        {handleOf(Form1->Button2), {400, 16, 75, 19}},
    };
    for (const auto &[control, stored] : cases) {
        const RECT place = placeInForm(control);
        EXPECT_EQ(place.left, scaled(stored.left));
        EXPECT_EQ(place.top, scaled(stored.top));
        // The far edge is scaled as one sum and rounded once. At a factor of 1.4, Edit1's right
        // edge is 137 * 1.4 = 191.8, so 192, while left and width rounded apart would give 22 +
        // 169 = 191.
        EXPECT_EQ(place.right, scaled(stored.left + stored.width));
        EXPECT_EQ(place.bottom, scaled(stored.top + stored.height));
    }
    RECT outer;
    GetWindowRect(form1(), &outer);
    // The window keeps its stored width while its controls grow, which is what makes them overflow
    // at the higher resolution.
    EXPECT_EQ(outer.right - outer.left, 500);

    const LONG style = GetWindowLongW(form1(), GWL_STYLE);
    // 475 is Button2's stored left plus width, 400 + 75. Unscaled it fits within 480; at a factor
    // of 1.5 it becomes 713 and needs the bar.
    const bool overflows = scaled(475) > 480;  // Button2's right edge beyond the client area
    EXPECT_EQ((style & WS_HSCROLL) != 0, overflows);
    if (!overflows)
        return;
    const RECT before = placeInForm(handleOf(Form1->Edit1));
    SendMessageW(form1(), WM_HSCROLL, SB_BOTTOM, 0);
    SendMessageW(form1(), WM_VSCROLL, SB_BOTTOM, 0);
    const RECT after = placeInForm(handleOf(Form1->Edit1));
    EXPECT_LT(after.left, before.left);
    EXPECT_LT(after.top, before.top);
    const RECT button2 = placeInForm(handleOf(Form1->Button2));
    RECT client;
    GetClientRect(form1(), &client);
    // Scrolled to the end, the rightmost of the controls listed above must be reachable in full.
    EXPECT_LE(button2.right, client.right);
}

// Makes `command` the prefix's program for web addresses, "%1" standing for
// the address.
void openWebAddressesWith(const std::wstring &command)
{
    for (const wchar_t *scheme : {L"http", L"https"}) {
        const std::wstring key = std::wstring(scheme) + L"\\shell\\open";
        // With a ddeexec key present the shell would try a DDE conversation as well as the
        // command, so the key is removed.
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (key + L"\\ddeexec").c_str());
        // A null value name writes the key's default value, where the shell looks for the command.
        // The size is in bytes and counts the terminating null.
        RegSetKeyValueW(HKEY_CLASSES_ROOT, (key + L"\\command").c_str(), nullptr, REG_SZ, command.c_str(),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    }
}

// Points the prefix's web addresses at url_recorder.exe beside this program,
// which logs each address it is given to `log`.
void recordWebAddressesTo(const std::wstring &log)
{
    const std::wstring recorder = besideThisProgram(L"url_recorder.exe");
    // Each part is quoted, because a space in a path would otherwise split it and the recorder
    // refuses any number of arguments but two.
    openWebAddressesWith(L"\"" + recorder + L"\" \"" + log + L"\" \"%1\"");
}

std::vector<std::string> linesOf(const std::wstring &file)
{
    std::vector<std::string> lines;
    // Sharing for writing lets this open succeed while a recorder has the log open. A log that
    // does not exist yet gives no lines, so the caller can simply ask again.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lines;
    // One read of at most 4096 bytes is enough here: the four expected lines take 23 bytes each,
    // 92 in all.
    std::string content(4096, '\0');
    DWORD read = 0;
    ReadFile(handle, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
    CloseHandle(handle);
    content.resize(read);
    std::size_t start = 0;
    // Only text closed by a line feed counts as a line; a piece still being written is left out
    // until a later look.
    for (std::size_t end; (end = content.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(content.substr(start, end - start));
    return lines;
}

void clickWithMouse(HWND control)
{
    // Sent straight to the control, so the real pointer's position plays no part; the zero
    // coordinates are the control's top-left corner.
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(control, WM_LBUTTONUP, 0, 0);
}

TEST_F(CalculatorWindows, EachClickOnTheLinkAsksTheShellToOpenTheAddressWithItsScheme)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    // GetTempPathW's result ends in a backslash, so the name follows directly. The process id
    // keeps the logs of different runs apart.
    const std::wstring log =
        std::wstring(folder) + L"vychislon-links-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    // The recorder appends, so a log left under the same name would add to the count.
    DeleteFileW(log.c_str());
    recordWebAddressesTo(log);

    clickWithMouse(handleOf(Form1->Label2));
    clickWithMouse(handleOf(Form1->Label2));
    // A double click is two clicks.
    clickWithMouse(handleOf(Form1->Label2));
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN. A
    // control that heeds only the latter would open the address three times here, not four.
    SendMessageW(handleOf(Form1->Label2), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    SendMessageW(handleOf(Form1->Label2), WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(findMessageBox(), nullptr);
    // The shell starts the handler and returns; each request ends up in the
    // log within the deadline.
    const ULONGLONG deadline = GetTickCount64() + 20000;
    // The handlers are separate processes that finish in their own time, so the log is polled,
    // with messages handled between the looks.
    while (linesOf(log).size() < 4 && GetTickCount64() < deadline) {
        pumpMessages();
        Sleep(50);
    }
    // The scheme belongs to the request alone; the label itself, checked below, goes on showing
    // the address without it.
    const std::vector<std::string> expected(4, "http://www.example.com");
    EXPECT_EQ(linesOf(log), expected);
    EXPECT_EQ(textOf(handleOf(Form1->Label2)), L"www.example.com");
    DeleteFileW(log.c_str());
}

// The prefix's program for web addresses does not exist: the shell cannot
// open the address, the click shows no message and the program goes on.
TEST_F(CalculatorWindows, AClickOnTheLinkThatTheShellCannotOpenShowsNoMessage)
{
    openWebAddressesWith(L"\"C:\\nowhere\\no-such-browser.exe\" \"%1\"");
    const SeenErrorBox seen = errorBoxOf([] {
        clickWithMouse(handleOf(Form1->Label2));
        clickWithMouse(handleOf(Form1->Label2));
    });
    EXPECT_FALSE(seen.seen) << forms::toUtf8(seen.text);
    EXPECT_TRUE(IsWindowEnabled(form1()));
    // A calculation after the failed clicks, 2 + 3 = 5, shows that the window still answers.
    enterOperands(L"2", L"3");
    click(handleOf(Form1->Button1));
    EXPECT_EQ(textOf(handleOf(Form1->Label1)), L"Результат = 5");
}

}  // namespace
