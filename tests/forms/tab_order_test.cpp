// The keyboard's way through a window, the same on both sides of the layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tab_order.h"

namespace {

using forms::ControlDescription;
using forms::ControlKind;

ControlDescription control(const char *name, ControlKind kind, int tabOrder, bool checked = false)
{
    return {.name = name, .kind = kind, .bounds = {0, 0, 10, 10}, .tabOrder = tabOrder, .checked = checked};
}

// The stops as "Edit1* | RadioButton1* RadioButton2 | Button1*": a bar
// where a group begins, a star at a tab stop.
std::string stopsOf(const std::vector<ControlDescription> &controls)
{
    const forms::FormDescription form{.caption = "Form", .outer = {0, 0, 300, 200}, .font = {"Tahoma", 11},
                                      .controls = controls};
    std::string text;
    for (const forms::FocusStop &stop : forms::keyboardOrder(form)) {
        if (!text.empty())
            text += stop.beginsGroup ? " | " : " ";
        text += controls[stop.control].name;
        if (stop.tabStop)
            text += '*';
    }
    return text;
}

constexpr auto Label = ControlKind::TLabel;
constexpr auto Edit = ControlKind::TEdit;
constexpr auto Button = ControlKind::TButton;
constexpr auto Radio = ControlKind::TRadioButton;
constexpr auto Check = ControlKind::TCheckBox;

TEST(KeyboardOrder, TabFollowsTheTabOrderAndEntersTheRadioGroupAtItsCheckedButton)
{
    const struct {
        const char *what;
        std::vector<ControlDescription> controls;
        const char *stops;
    } cases[] = {
        {"the main window's shape: stored in tab order, labels without one",
         {control("Label1", Label, -1), control("Edit1", Edit, 0), control("Button1", Button, 1),
          control("RadioButton1", Radio, 2, true), control("RadioButton2", Radio, 3),
          control("RadioButton3", Radio, 4), control("CheckBox1", Check, 5), control("Label2", Label, -1)},
         "Edit1* | Button1* | RadioButton1* RadioButton2 RadioButton3 | CheckBox1*"},
        {"a later button checked",
         {control("Edit1", Edit, 0), control("RadioButton1", Radio, 1), control("RadioButton2", Radio, 2, true)},
         "Edit1* | RadioButton1 RadioButton2*"},
        {"no button checked: Tab passes the group by",
         {control("RadioButton1", Radio, 0), control("RadioButton2", Radio, 1), control("Edit1", Edit, 2)},
         "RadioButton1 RadioButton2 | Edit1*"},
        {"stored out of tab order",
         {control("Button1", Button, 2), control("Edit2", Edit, 1), control("Edit1", Edit, 0)},
         "Edit1* | Edit2* | Button1*"},
        {"equal tab orders keep the stored order",
         {control("Edit1", Edit, 1), control("Edit2", Edit, 0), control("Edit3", Edit, 1)},
         "Edit2* | Edit1* | Edit3*"},
        {"the radio buttons apart in tab order form one group, at its first button",
         {control("RadioButton1", Radio, 1, true), control("CheckBox1", Check, 2),
          control("RadioButton2", Radio, 3), control("Edit1", Edit, 0)},
         "Edit1* | RadioButton1* RadioButton2 | CheckBox1*"},
        {"the group's buttons in their tab order",
         {control("RadioButton1", Radio, 3), control("RadioButton2", Radio, 1, true), control("Edit1", Edit, 2)},
         "RadioButton2* RadioButton1 | Edit1*"},
        {"a control without a tab order takes no focus",
         {control("Edit1", Edit, -1), control("RadioButton1", Radio, -1, true), control("Button1", Button, 0)},
         "Button1*"},
        {"no controls", {}, ""},
    };
    for (const auto &each : cases)
        EXPECT_EQ(stopsOf(each.controls), each.stops) << each.what;
}

}  // namespace
