// The two Calculate commands under Wine: which selector each trigger
// follows, the failures either way reports, the decimal symbol of the
// regional settings in what is typed and shown.

#include <functional>
#include <string>

#include "calculator_windows.h"
#include "wide_text.h"

namespace {

const std::wstring kStartCaption = L"Результат =";

enum class Trigger { Button1, FileMenuItem, ContextMenuItem, Button2 };

void fire(Trigger trigger)
{
    switch (trigger) {
    case Trigger::Button1:
        click(handleOf(Form1->Button1));
        break;
    case Trigger::FileMenuItem:
        chooseMenuItem(fileMenu(), 0);
        break;
    case Trigger::ContextMenuItem:
        chooseMenuItem(contextMenu(), 0);
        break;
    case Trigger::Button2:
        click(handleOf(Form1->Button2));
        break;
    }
}

std::wstring label1()
{
    return textOf(handleOf(Form1->Label1));
}

// Subtract on the radio buttons, multiply (or nothing) in the list: each
// trigger shows by its result which selector it read; the menu items log as
// the button does.
TEST_F(CalculatorWindows, EachCalculateTriggerFollowsItsOwnSelectorAndOnlyTheRadioWayLogs)
{
    const struct {
        const char *name;
        Trigger trigger;
        int itemIndex;
        const wchar_t *shown;
        bool logged;
    } cases[] = {
        {"Button1", Trigger::Button1, 2, L"Результат = 3", true},
        {"Файл, Посчитать", Trigger::FileMenuItem, 2, L"Результат = 3", true},
        {"context menu, Посчитать", Trigger::ContextMenuItem, 2, L"Результат = 3", true},
        {"Button2", Trigger::Button2, 2, L"Результат = 18", false},
        {"Файл, Посчитать, nothing in the list", Trigger::FileMenuItem, -1, L"Результат = 3", true},
        {"context menu, nothing in the list", Trigger::ContextMenuItem, -1, L"Результат = 3", true},
        {"Button2, nothing in the list", Trigger::Button2, -1, kStartCaption.c_str(), false},
    };
    // At start both selectors say add.
    enterOperands(L"2", L"3");
    for (Trigger trigger : {Trigger::Button1, Trigger::FileMenuItem, Trigger::ContextMenuItem, Trigger::Button2}) {
        Form1->Label1->setCaption(forms::toUtf8(kStartCaption));
        fire(trigger);
        EXPECT_EQ(label1(), L"Результат = 5");
    }
    enterOperands(L"6", L"3");
    click(handleOf(Form1->RadioButton2));
    click(handleOf(Form1->CheckBox1));
    for (const auto &[name, trigger, itemIndex, shown, logged] : cases) {
        SCOPED_TRACE(name);
        Form1->Label1->setCaption(forms::toUtf8(kStartCaption));
        SendMessageW(handleOf(Form1->ComboBox1), CB_SETCURSEL, static_cast<WPARAM>(itemIndex), 0);
        std::vector<std::wstring> log = listLines(handleOf(Form1->ListBox1));
        const SeenErrorBox seen = errorBoxOf([trigger] { fire(trigger); });
        EXPECT_FALSE(seen.seen) << forms::toUtf8(seen.text);
        EXPECT_EQ(label1(), shown);
        if (logged)
            log.push_back(shown);
        EXPECT_EQ(listLines(handleOf(Form1->ListBox1)), log);
        EXPECT_TRUE(checked(handleOf(Form1->RadioButton2)));
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), itemIndex);
    }
}

// Backspace in the list's field leaves no item selected: the list way then
// does nothing and says nothing, whatever the field shows, until an item is
// picked from the drop-down part or typed.
TEST_F(CalculatorWindows, WithNoItemSelectedTheListWayDoesNothingUntilAnItemIsPickedOrTyped)
{
    enterOperands(L"2", L"3");
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(handleOf(Form1->ComboBox1), &parts);
    HWND field = parts.hwndItem;
    SendMessageW(field, EM_SETSEL, 7, 7);
    type(field, L"\b");
    ASSERT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    const SeenErrorBox seen = errorBoxOf([] { click(handleOf(Form1->Button2)); });
    EXPECT_FALSE(seen.seen);
    EXPECT_EQ(label1(), kStartCaption);

    SendMessageW(handleOf(Form1->ComboBox1), CB_SHOWDROPDOWN, TRUE, 0);
    RECT item;
    SendMessageW(parts.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const LPARAM middle = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(parts.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(parts.hwndList, WM_LBUTTONUP, 0, middle);
    EXPECT_FALSE(SendMessageW(handleOf(Form1->ComboBox1), CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(textOf(field), L"Вычесть");
    click(handleOf(Form1->Button2));
    EXPECT_EQ(label1(), L"Результат = -1");

    type(field, L"\b");
    ASSERT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    SendMessageW(field, EM_SETSEL, 0, -1);
    type(field, L"р");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 3);
    click(handleOf(Form1->Button2));
    EXPECT_EQ(label1(), L"Результат = 0.666666666666667");
}

// After a first result and its log line, each failure shows its one box and
// leaves the label and the log as they were; when both operands are
// invalid, the box names the first.
TEST_F(CalculatorWindows, EachFailureShowsItsMessageByEitherWayAndChangesNothing)
{
    const struct {
        const wchar_t *first;
        const wchar_t *second;
        int operation;  // 0 to 3: add to divide, on both selectors
        Trigger trigger;
        const wchar_t *message;
    } cases[] = {
        {L"", L"1", 0, Trigger::Button1, L"'' is not a valid floating point value."},
        {L"abc", L"xyz", 0, Trigger::Button1, L"'abc' is not a valid floating point value."},
        {L"abc", L"xyz", 0, Trigger::Button2, L"'abc' is not a valid floating point value."},
        {L"1", L" 2 3 ", 1, Trigger::Button2, L"' 2 3 ' is not a valid floating point value."},
        {L"1", L"0", 3, Trigger::Button2, L"Floating point division by zero."},
        {L"-1", L"0", 3, Trigger::FileMenuItem, L"Floating point division by zero."},
        {L"0", L"0", 3, Trigger::Button1, L"Invalid floating point operation."},
        {L"0", L"-0", 3, Trigger::Button2, L"Invalid floating point operation."},
        {L"1e4000", L"1e4000", 2, Trigger::Button2, L"Floating point overflow."},
        {L"1e4000", L"-1e4000", 2, Trigger::ContextMenuItem, L"Floating point overflow."},
    };
    enterOperands(L"2", L"3");
    click(handleOf(Form1->CheckBox1));
    click(handleOf(Form1->Button1));
    const std::vector<std::wstring> log = {L"Результат = 5"};
    ASSERT_EQ(listLines(handleOf(Form1->ListBox1)), log);
    for (const auto &[first, second, operation, trigger, message] : cases) {
        SCOPED_TRACE(forms::toUtf8(std::wstring(first) + L" " + std::to_wstring(operation) + L" " + second));
        enterOperands(first, second);
        chooseOperation(operation);
        const SeenErrorBox seen = errorBoxOf([trigger] { fire(trigger); });
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.caption, L"Mytool");
        EXPECT_EQ(seen.text, message);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.stopIcon);
        EXPECT_EQ(label1(), L"Результат = 5");
        EXPECT_EQ(listLines(handleOf(Form1->ListBox1)), log);
        EXPECT_EQ(textOf(handleOf(Form1->Edit1)), first);
        EXPECT_EQ(textOf(handleOf(Form1->Edit2)), second);
    }
}

// What is typed and shown follows the decimal symbol of the regional
// settings, taken afresh when they change; a symbol of more than one
// character gives the full stop.
TEST_F(CalculatorWindows, OperandsAndResultsFollowTheDecimalSymbolOfTheSettings)
{
    const struct {
        const wchar_t *symbol;
        const wchar_t *first;
        int operation;
        const wchar_t *second;
        const wchar_t *shown;  // the label, or the error box's text
    } cases[] = {
        {L".", L"0.1", 0, L"0.2", L"Результат = 0.3"},
        {L",", L"0,1", 0, L"0,2", L"Результат = 0,3"},
        {L",", L"1", 3, L"3", L"Результат = 0,333333333333333"},
        {L",", L"2,5", 2, L"-4", L"Результат = -10"},
        // The exponent's letter and sign stay as they are.
        {L",", L"1e-5", 3, L"3", L"Результат = 3,33333333333333E-6"},
        {L",", L",5", 0, L"5,", L"Результат = 5,5"},
        {L",", L"1.5", 0, L"1", L"'1.5' is not a valid floating point value."},
        {L".", L"1,5", 0, L"1", L"'1,5' is not a valid floating point value."},
        {L",", L"1 000", 0, L"1", L"'1 000' is not a valid floating point value."},
        {L".", L"1 000", 0, L"1", L"'1 000' is not a valid floating point value."},
        {L"\u066B", L"1\u066B5", 0, L"1", L"Результат = 2\u066B5"},
        {L",,", L"0.5", 0, L"0.25", L"Результат = 0.75"},
        {L",,", L"0,,5", 0, L"1", L"'0,,5' is not a valid floating point value."},
    };
    DecimalSymbolSetting setting;
    for (const auto &[symbol, first, operation, second, shown] : cases) {
        SCOPED_TRACE(forms::toUtf8(std::wstring(symbol) + L" " + first));
        ASSERT_TRUE(setting.set(symbol));
        Form1->Label1->setCaption(forms::toUtf8(kStartCaption));
        enterOperands(first, second);
        chooseOperation(operation);
        const SeenErrorBox seen = errorBoxOf([] { click(handleOf(Form1->Button1)); });
        EXPECT_EQ(seen.seen ? seen.text : label1(), shown);
    }
}

}  // namespace
