// The keyboard's way through a window stored out of its tab order, with its
// radio buttons apart in tab order: Tab follows the tab order, and the
// radio buttons, all on the client area, are one group.

#include "calculator_windows.h"

namespace {

using forms::ControlKind;

constexpr forms::ControlDescription kControls[] = {
    {.name = "RadioButton1", .kind = ControlKind::TRadioButton, .bounds = {8, 40, 100, 17}, .caption = "Один",
     .tabOrder = 1, .checked = true},
    {.name = "CheckBox1", .kind = ControlKind::TCheckBox, .bounds = {8, 60, 100, 17}, .caption = "Флажок",
     .tabOrder = 2},
    {.name = "RadioButton2", .kind = ControlKind::TRadioButton, .bounds = {8, 80, 100, 17}, .caption = "Два",
     .tabOrder = 3},
    {.name = "Edit1", .kind = ControlKind::TEdit, .bounds = {8, 8, 100, 21}, .tabOrder = 0},
    {.name = "Button1", .kind = ControlKind::TButton, .bounds = {8, 100, 75, 25}, .caption = "Кнопка",
     .tabOrder = 4},
};
constexpr forms::FormDescription kForm{.caption = "Порядок", .outer = {40, 40, 300, 200},
                                       .font = {"Tahoma", 11}, .controls = kControls};

TEST_F(CalculatorWindows, AWindowStoredOutOfTabOrderIsTabbedInItsTabOrderWithOneRadioGroup)
{
    forms::FormWindow window(kForm);
    ShowWindow(window.handle(), SW_SHOW);
    SetForegroundWindow(window.handle());
    const auto control = [&](const wchar_t *caption) {
        return FindWindowExW(window.handle(), nullptr, nullptr, caption);
    };
    // A text field keeps its text to itself.
    HWND field = FindWindowExW(window.handle(), nullptr, L"Edit", nullptr);
    HWND one = control(L"Один");
    HWND two = control(L"Два");
    SetFocus(field);
    pumpMessages();

    const std::vector<HWND> expected = {one, control(L"Флажок"), control(L"Кнопка"), field};
    std::vector<HWND> visited;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        pumpMessages();
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited, expected);

    SetFocus(one);
    PostMessageW(one, WM_KEYDOWN, VK_DOWN, 0);
    pumpMessages();
    EXPECT_EQ(GetFocus(), two);
    EXPECT_TRUE(checked(two));
    EXPECT_FALSE(checked(one));
}

}  // namespace
