#pragma once

#include <QPushButton>

#include "controls/left_press_focus.h"

namespace forms {

// A push button that is never a default button, so Enter in a field presses
// nothing, and that only a left press gives the focus. The base of the
// window's buttons.
class NonDefaultButton : public LeftPressFocus<QPushButton> {
public:
    explicit NonDefaultButton(QWidget *parent) : LeftPressFocus(parent)
    {
        setAutoDefault(false);
        setDefault(false);
    }
};

}  // namespace forms
