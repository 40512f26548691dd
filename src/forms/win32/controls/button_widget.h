#pragma once

#include "controls/control_widget.h"

namespace forms {

class ButtonWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
};

}  // namespace forms
