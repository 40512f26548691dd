#pragma once

// What the behaviour cases share: the fixture that opens both windows for
// each case, and the four ways of asking for a calculation.

#include <gtest/gtest.h>

#include "driver.h"
#include "forms/t_application.h"
#include "unit1.h"
#include "unit2.h"

namespace behaviour {

class CalculatorBehaviour : public ::testing::Test {
protected:
    void SetUp() override { openWindows(); }
    void TearDown() override { closeWindows(); }
};

// Button1 and both Посчитать items follow the radio buttons; Button2 the
// drop-down list.
enum class Trigger { Button1, FileMenuItem, ContextMenuItem, Button2 };

inline void fire(Trigger trigger)
{
    switch (trigger) {
    case Trigger::Button1: click(*Form1->Button1); break;
    case Trigger::FileMenuItem: chooseMenuItem(*Form1->N2); break;
    case Trigger::ContextMenuItem: chooseMenuItem(*Form1->N6); break;
    case Trigger::Button2: click(*Form1->Button2); break;
    }
}

inline void enterOperands(const std::string &first, const std::string &second)
{
    replaceText(*Form1->Edit1, first);
    replaceText(*Form1->Edit2, second);
}

// Checks the radio button of `operation` (0 to 3, add to divide) and selects
// the same item of the drop-down list.
inline void chooseOperation(int operation)
{
    const forms::TRadioButton *const buttons[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3,
                                                  Form1->RadioButton4};
    click(*buttons[operation]);
    selectItem(*Form1->ComboBox1, operation);
}

inline std::string result()
{
    return textOf(*Form1->Label1);
}

inline const std::string kStartCaption = "Результат =";

}  // namespace behaviour
