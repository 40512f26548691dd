#pragma once

#include "controls/control_widget.h"

namespace forms {

class ListBoxWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
};

}  // namespace forms
