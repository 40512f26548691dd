#pragma once

#include <QPushButton>

namespace forms {

// A push button that is never a default button, so Enter in a field presses
// nothing. The base of the window's buttons.
class NonDefaultButton : public QPushButton {
public:
    explicit NonDefaultButton(QWidget *parent) : QPushButton(parent)
    {
        setAutoDefault(false);
        setDefault(false);
    }
};

}  // namespace forms
