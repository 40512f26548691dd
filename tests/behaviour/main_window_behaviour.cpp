// The main window as its user meets it, on either backend: its state at
// start, the four ways of calculating and what each logs, the failures and
// their box, the long result, the tab order and the keys, the decimal symbol
// and the ways of ending the program.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "calculator_behaviour.h"

namespace behaviour {
namespace {

TEST_F(CalculatorBehaviour, StartsWithTheStoredStateAndTheCursorInTheFirstField)
{
    EXPECT_EQ(textOf(*Form1), "Вычислон");
    EXPECT_EQ(frameOf(*Form1), (Bounds{254, 118, 500, 292}));
    EXPECT_EQ(result(), kStartCaption);
    EXPECT_EQ(textOf(*Form1->Edit1), "");
    EXPECT_EQ(textOf(*Form1->Edit2), "");
    EXPECT_TRUE(isChecked(*Form1->RadioButton1));
    EXPECT_FALSE(isChecked(*Form1->RadioButton2));
    EXPECT_FALSE(isChecked(*Form1->CheckBox1));
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(textOf(*Form1->ComboBox1), "Сложить");
    EXPECT_TRUE(lines(*Form1->ListBox1).empty());
    EXPECT_TRUE(hasFocus(*Form1->Edit1));
    EXPECT_FALSE(isShown(*Form2));
}

// Each trigger shows by its result which selector it read: subtract on the
// radio buttons, multiply or nothing in the list. With the log box ticked,
// the radio-button way logs each result and the list way never does.
TEST_F(CalculatorBehaviour, EachTriggerFollowsItsOwnSelectorAndOnlyTheRadioWayLogs)
{
    const struct {
        const char *name;
        Trigger trigger;
        int itemIndex;
        const char *shown;
        bool logged;
    } cases[] = {
        {"Button1", Trigger::Button1, 2, "Результат = 3", true},
        {"Файл, Посчитать", Trigger::FileMenuItem, 2, "Результат = 3", true},
        {"context menu, Посчитать", Trigger::ContextMenuItem, 2, "Результат = 3", true},
        {"Button2", Trigger::Button2, 2, "Результат = 18", false},
        {"Файл, Посчитать, nothing in the list", Trigger::FileMenuItem, -1, "Результат = 3", true},
        {"context menu, nothing in the list", Trigger::ContextMenuItem, -1, "Результат = 3", true},
        {"Button2, nothing in the list", Trigger::Button2, -1, "Результат =", false},
    };
    // At start both selectors say add; the first operand is the left one.
    enterOperands("2", "3");
    for (Trigger trigger : {Trigger::Button1, Trigger::FileMenuItem, Trigger::ContextMenuItem, Trigger::Button2}) {
        Form1->Label1->setCaption(kStartCaption);
        fire(trigger);
        EXPECT_EQ(result(), "Результат = 5");
    }
    EXPECT_TRUE(lines(*Form1->ListBox1).empty());  // the log box is unticked
    enterOperands("6", "3");
    click(*Form1->RadioButton2);
    click(*Form1->CheckBox1);
    ASSERT_TRUE(isChecked(*Form1->CheckBox1));
    for (const auto &[name, trigger, itemIndex, shown, logged] : cases) {
        SCOPED_TRACE(name);
        Form1->Label1->setCaption(kStartCaption);
        selectItem(*Form1->ComboBox1, itemIndex);
        std::vector<std::string> log = lines(*Form1->ListBox1);
        EXPECT_EQ(errorBoxesOf([trigger] { fire(trigger); }).count, 0);
        EXPECT_EQ(result(), shown);
        if (logged)
            log.push_back(shown);
        EXPECT_EQ(lines(*Form1->ListBox1), log);
        EXPECT_FALSE(hasSelectedLine(*Form1->ListBox1));
        EXPECT_TRUE(isChecked(*Form1->RadioButton2));
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), itemIndex);
    }
    // Unticked, the old lines stay and no new one comes.
    click(*Form1->CheckBox1);
    const std::vector<std::string> log = lines(*Form1->ListBox1);
    fire(Trigger::Button1);
    EXPECT_EQ(lines(*Form1->ListBox1), log);
}

TEST_F(CalculatorBehaviour, EachRadioButtonCalculatesItsOperationOneCheckedAtATime)
{
    const struct {
        const forms::TRadioButton *button;
        const char *shown;
    } cases[] = {
        {Form1->RadioButton1, "Результат = 9"},
        {Form1->RadioButton2, "Результат = 3"},
        {Form1->RadioButton3, "Результат = 18"},
        {Form1->RadioButton4, "Результат = 2"},
    };
    enterOperands("6", "3");
    for (const auto &[button, shown] : cases) {
        click(*button);
        click(*button);  // a second click leaves it checked: never none
        fire(Trigger::Button1);
        EXPECT_EQ(result(), shown);
        for (const auto &other : cases)
            EXPECT_EQ(isChecked(*other.button), other.button == button) << shown;
    }
}

// After a first result and its log line, each failure shows one box and
// leaves the label, the log and the fields as they were; when both operands
// are invalid, the box names the first. Button1's failures come twice: the
// same failure again shows the same box.
TEST_F(CalculatorBehaviour, EachFailureShowsOneBoxByEitherWayAndChangesNothing)
{
    const struct {
        const char *first;
        const char *second;
        int operation;  // 0 to 3: add to divide, on both selectors
        Trigger trigger;
        const char *message;
    } cases[] = {
        {"", "1", 0, Trigger::Button1, "'' is not a valid floating point value."},
        {"abc", "xyz", 0, Trigger::Button1, "'abc' is not a valid floating point value."},
        {"abc", "xyz", 0, Trigger::Button2, "'abc' is not a valid floating point value."},
        {"1", " 2 3 ", 1, Trigger::Button2, "' 2 3 ' is not a valid floating point value."},
        {"1", "0", 3, Trigger::Button1, "Floating point division by zero."},
        {"1", "0", 3, Trigger::Button2, "Floating point division by zero."},
        {"-1", "0", 3, Trigger::FileMenuItem, "Floating point division by zero."},
        {"0", "0", 3, Trigger::Button1, "Invalid floating point operation."},
        {"0", "0", 3, Trigger::FileMenuItem, "Invalid floating point operation."},
        {"0", "-0", 3, Trigger::Button2, "Invalid floating point operation."},
        {"1e4000", "1e4000", 2, Trigger::Button1, "Floating point overflow."},
        {"1e4000", "1e4000", 2, Trigger::Button2, "Floating point overflow."},
        {"1e4000", "-1e4000", 2, Trigger::ContextMenuItem, "Floating point overflow."},
    };
    enterOperands("2", "3");
    click(*Form1->CheckBox1);
    fire(Trigger::Button1);
    const std::vector<std::string> log = {"Результат = 5"};
    ASSERT_EQ(lines(*Form1->ListBox1), log);
    for (const auto &[first, second, operation, trigger, message] : cases) {
        SCOPED_TRACE(std::string(first) + " " + std::to_string(operation) + " " + second);
        enterOperands(first, second);
        chooseOperation(operation);
        for (int attempt = 0; attempt < (trigger == Trigger::Button1 ? 2 : 1); ++attempt) {
            const SeenBox box = errorBoxesOf([trigger] { fire(trigger); });
            ASSERT_EQ(box.count, 1);
            EXPECT_EQ(box.caption, forms::Application->title());
            EXPECT_EQ(box.text, message);
            EXPECT_EQ(box.buttons, 1);
            EXPECT_TRUE(box.icon);
            EXPECT_FALSE(box.mainWindowTakesInput);
            EXPECT_TRUE(takesInput(*Form1));
            EXPECT_TRUE(becomesActive(*Form1));
            EXPECT_EQ(result(), "Результат = 5");
            EXPECT_EQ(lines(*Form1->ListBox1), log);
            EXPECT_EQ(textOf(*Form1->Edit1), first);
            EXPECT_EQ(textOf(*Form1->Edit2), second);
        }
    }
}

// Backspace in the list's field leaves no item selected: the list way then
// does nothing and says nothing, until an item is typed again.
TEST_F(CalculatorBehaviour, WithNoItemSelectedTheListWayDoesNothingUntilAnItemIsTyped)
{
    enterOperands("2", "3");
    caretToEnd(*Form1->ComboBox1);
    pressKey(Key::Backspace);
    EXPECT_EQ(textOf(*Form1->ComboBox1), "Сложит");
    ASSERT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(errorBoxesOf([] { fire(Trigger::Button2); }).count, 0);
    EXPECT_EQ(result(), kStartCaption);
    typeText(*Form1->ComboBox1, "q");  // "Сложитq" matches nothing
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    selectWholeText(*Form1->ComboBox1);
    typeText(*Form1->ComboBox1, "р");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 3);
    fire(Trigger::Button2);
    EXPECT_EQ(result(), "Результат = 0.666666666666667");
}

// The list way reads the selected position alone, which completion,
// Backspace, a pick and the arrows move; every other edit changes the text
// only. Each case starts at «Сложить», position 0, all of it highlighted,
// and ends by Button2 on 9 and 2, which takes the focus from the field.
TEST_F(CalculatorBehaviour, OnlyCompletionBackspaceAPickAndTheArrowsMoveTheListsPosition)
{
    const forms::TComboBox &list = *Form1->ComboBox1;
    const auto press = [](std::initializer_list<Key> keys) {
        for (const Key key : keys)
            pressKey(key);
    };
    // The item that `letter` completes to, then a character that matches no item.
    const auto itemThenX = [&](const char *letter) {
        typeText(list, letter);
        caretToEnd(list);
        typeText(list, "x");
    };
    const char *const none = kStartCaption.c_str();
    // A row a line, its edit written out in it.
    // clang-format off
    const struct {
        const char *name;
        std::function<void()> edit;
        const char *shown;
        int itemIndex;
        const char *result;
    } cases[] = {
        {"a character that matches no item", [&] { itemThenX("В"); }, "Вычестьx", 1, "Результат = 7"},
        {"Delete", [&] { typeText(list, "У"); selectWholeText(list); press({Key::Delete}); }, "", 2, "Результат = 18"},
        {"cut", [&] { typeText(list, "Р"); selectWholeText(list); press({Key::Cut}); }, "", 3, "Результат = 4.5"},
        // «Вычесть» pasted over «Сложить».
        {"paste of another item's text",
         [&] { typeText(list, "В"); selectWholeText(list); press({Key::Cut, Key::Up, Key::Paste}); }, "Вычесть", 0,
         "Результат = 11"},
        {"Backspace", [&] { typeText(list, "У"); press({Key::Backspace}); }, "У", -1, none},
        {"Backspace back to an item's text", [&] { itemThenX("В"); press({Key::Backspace}); }, "Вычесть", -1, none},
        {"a picked item", [&] { press({Key::Backspace}); pickItem(list, 3); }, "Разделить", 3, "Результат = 4.5"},
        {"Up", [&] { itemThenX("У"); press({Key::Up}); }, "Вычесть", 1, "Результат = 7"},
        {"Down", [&] { itemThenX("В"); press({Key::Down}); }, "Умножить", 2, "Результат = 18"},
        {"Down with no item selected", [&] { press({Key::Backspace, Key::Down}); }, "Сложить", 0, "Результат = 11"},
        {"Up at the first item", [&] { press({Key::Up}); }, "Сложить", 0, "Результат = 11"},
        // The drop-down part opens at the position, not at the text's item.
        {"Down and Enter in the open drop-down part", [&] { itemThenX("В"); press({Key::F4, Key::Down, Key::Return}); },
         "Умножить", 2, "Результат = 18"},
        {"Down and Enter in the open drop-down part with no item selected",
         [&] {
             typeText(list, "В");
             caretToEnd(list);
             press({Key::Backspace, Key::F4, Key::Down, Key::Return});
         },
         "Сложить", 0, "Результат = 11"},
        {"Esc in the open drop-down part", [&] { itemThenX("В"); press({Key::F4, Key::Down, Key::Escape}); },
         "Вычестьx", 1, "Результат = 7"},
        {"the drop-down part opened and closed with F4",
         [&] { caretToEnd(list); press({Key::Backspace, Key::F4, Key::F4}); }, "Сложит", -1, none},
    };
    // clang-format on
    enterOperands("9", "2");
    for (const auto &[name, edit, shown, itemIndex, shownResult] : cases) {
        SCOPED_TRACE(name);
        selectItem(list, 0);
        selectWholeText(list);
        Form1->Label1->setCaption(kStartCaption);
        edit();
        EXPECT_EQ(textOf(list), shown);
        EXPECT_EQ(list.ItemIndex(), itemIndex);
        fire(Trigger::Button2);
        EXPECT_EQ(result(), shownResult);
        EXPECT_EQ(list.ItemIndex(), itemIndex);
    }
}

// The label grows to the right to take the result on one line, its place
// and height kept.
TEST_F(CalculatorBehaviour, ALongResultWidensTheLabelOnOneLine)
{
    const Bounds before = boundsOf(*Form1->Label1);
    enterOperands("1", "3");
    click(*Form1->RadioButton4);
    fire(Trigger::Button1);
    ASSERT_EQ(result(), "Результат = 0.333333333333333");
    const Bounds after = boundsOf(*Form1->Label1);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.height, before.height);
    EXPECT_GT(after.width, before.width);
    EXPECT_EQ(after.width, oneLineWidth(*Form1->Label1));
}

// Tab visits the tab stops in order and, of the radio buttons, only the
// checked one, from the last back to the first field.
TEST_F(CalculatorBehaviour, TabVisitsTheTabStopsInOrderAndOnlyTheCheckedRadioButton)
{
    const forms::TRadioButton *const buttons[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3,
                                                  Form1->RadioButton4};
    for (const forms::TRadioButton *checked : buttons) {
        click(*checked);
        focus(*Form1->Edit1);
        const struct {
            const char *name;
            const forms::TObject *control;
        } expected[] = {
            {"Edit2", Form1->Edit2},         {"Button1", Form1->Button1},     {"the checked radio button", checked},
            {"CheckBox1", Form1->CheckBox1}, {"ListBox1", Form1->ListBox1},   {"ComboBox1", Form1->ComboBox1},
            {"Button2", Form1->Button2},     {"Edit1", Form1->Edit1},
        };
        for (const auto &[name, control] : expected) {
            pressKey(Key::Tab);
            EXPECT_TRUE(hasFocus(*control)) << name << ", radio button " << textOf(*checked);
        }
    }
}

// The arrow keys move within the radio group, checking the button reached.
TEST_F(CalculatorBehaviour, TheArrowsMoveWithinTheRadioGroupAndCheckTheButtonReached)
{
    const struct {
        Key key;
        const forms::TRadioButton *reached;
        const forms::TRadioButton *left;
    } steps[] = {
        {Key::Down, Form1->RadioButton2, Form1->RadioButton1},
        {Key::Down, Form1->RadioButton3, Form1->RadioButton2},
        {Key::Up, Form1->RadioButton2, Form1->RadioButton3},
    };
    focus(*Form1->RadioButton1);
    for (const auto &[key, reached, left] : steps) {
        SCOPED_TRACE(textOf(*reached));
        pressKey(key);
        EXPECT_TRUE(hasFocus(*reached));
        EXPECT_TRUE(isChecked(*reached));
        EXPECT_FALSE(isChecked(*left));
    }
}

// Enter and the keypad's Enter press the push button that has the focus,
// whether a click or Tab gave it the focus; held down, Enter presses it once.
TEST_F(CalculatorBehaviour, EnterPressesThePushButtonThatHasTheFocus)
{
    const struct {
        const char *name;
        std::function<void()> focusButton;
        const forms::TButton *button;
        Key key;
        const char *shown;  // Вычесть is checked, the list is at Сложить
        bool logged;        // only the radio-button way logs
    } cases[] = {
        {"Enter on Button1 after a click", [] { click(*Form1->Button1); }, Form1->Button1, Key::Return,
         "Результат = -1", true},
        {"Enter on Button1 after Tab",
         [] {
             focus(*Form1->Edit2);
             pressKey(Key::Tab);
         },
         Form1->Button1, Key::Return, "Результат = -1", true},
        {"keypad Enter on Button1", [] { focus(*Form1->Button1); }, Form1->Button1, Key::Enter, "Результат = -1", true},
        {"Enter on Button2", [] { focus(*Form1->Button2); }, Form1->Button2, Key::Return, "Результат = 5", false},
    };
    enterOperands("2", "3");
    click(*Form1->RadioButton2);
    click(*Form1->CheckBox1);
    for (const auto &[name, focusButton, button, key, shown, logged] : cases) {
        SCOPED_TRACE(name);
        focusButton();
        ASSERT_TRUE(hasFocus(*button));
        Form1->Label1->setCaption(kStartCaption);
        const std::size_t linesBefore = lines(*Form1->ListBox1).size();
        const SeenBox box = errorBoxesOf([key] { holdKey(key, 2); });
        EXPECT_EQ(box.count, 0);
        EXPECT_EQ(result(), shown);
        EXPECT_EQ(lines(*Form1->ListBox1).size(), linesBefore + (logged ? 1 : 0));
    }
}

// Enter, the keypad's Enter and Esc in an operand field press no button,
// open no menu and leave the focus and the window where they were.
TEST_F(CalculatorBehaviour, EnterAndEscapeInAnOperandFieldPressNoButton)
{
    enterOperands("2", "3");
    click(*Form1->CheckBox1);
    for (const forms::TEdit *field : {Form1->Edit1, Form1->Edit2}) {
        for (const Key key : {Key::Return, Key::Enter, Key::Escape}) {
            SCOPED_TRACE(textOf(*field) + (key == Key::Escape ? " Esc" : " Enter"));
            focus(*field);
            pressKey(key);
            EXPECT_EQ(result(), kStartCaption);
            EXPECT_TRUE(lines(*Form1->ListBox1).empty());
            EXPECT_TRUE(hasFocus(*field));
            EXPECT_TRUE(isShown(*Form1));
        }
    }
}

// What is typed and shown follows the decimal symbol of the regional
// settings, taken afresh when they change; a symbol of more than one
// character leaves the full stop in force.
TEST_F(CalculatorBehaviour, OperandsAndResultsFollowTheDecimalSymbolOfTheSettings)
{
    const struct {
        const char *symbol;
        const char *first;
        int operation;
        const char *second;
        const char *shown;  // the label, or the error box's text
    } cases[] = {
        {".", "0.1", 0, "0.2", "Результат = 0.3"},
        {",", "0,1", 0, "0,2", "Результат = 0,3"},
        {",", "1", 3, "3", "Результат = 0,333333333333333"},
        {",", "2,5", 2, "-4", "Результат = -10"},
        // The exponent's letter and sign stay as they are.
        {",", "1e-5", 3, "3", "Результат = 3,33333333333333E-6"},
        {",", ",5", 0, "5,", "Результат = 5,5"},
        {",", "1.5", 0, "1", "'1.5' is not a valid floating point value."},
        {".", "1,5", 0, "1", "'1,5' is not a valid floating point value."},
        {",", "1 000", 0, "1", "'1 000' is not a valid floating point value."},
        {".", "1 000", 0, "1", "'1 000' is not a valid floating point value."},
        {"\u066B", "1\u066B5", 0, "1", "Результат = 2\u066B5"},
        {",,", "0.5", 0, "0.25", "Результат = 0.75"},
        {",,", "0,,5", 0, "1", "'0,,5' is not a valid floating point value."},
    };
    for (const auto &[symbol, first, operation, second, shown] : cases) {
        SCOPED_TRACE(std::string(symbol) + " " + first);
        setDecimalSymbol(symbol);
        Form1->Label1->setCaption(kStartCaption);
        enterOperands(first, second);
        chooseOperation(operation);
        const SeenBox box = errorBoxesOf([] { fire(Trigger::Button1); });
        EXPECT_EQ(box.count ? box.text : result(), shown);
    }
}

// Both Выход items and the close box end the loop with 0, asking nothing
// and leaving the window up until the loop has ended.
TEST_F(CalculatorBehaviour, BothExitItemsAndTheCloseBoxEndTheLoopWithZero)
{
    const struct {
        const char *name;
        std::function<void()> close;
    } cases[] = {
        {"Выход in the Файл menu", [] { chooseMenuItem(*Form1->N3); }},
        {"Выход in the context menu", [] { chooseMenuItem(*Form1->N7); }},
        {"the close box", [] { closeByCloseBox(*Form1); }},
    };
    for (const auto &[name, close] : cases) {
        SCOPED_TRACE(name);
        const std::optional<int> code = exitCodeAfter([&close] {
            close();
            EXPECT_TRUE(isShown(*Form1));
            EXPECT_FALSE(isShown(*Form2));
            EXPECT_TRUE(takesInput(*Form1));
        });
        EXPECT_EQ(code, 0);
        closeWindows();
        openWindows();
    }
}

}  // namespace
}  // namespace behaviour
