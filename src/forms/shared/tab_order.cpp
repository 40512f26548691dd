#include "tab_order.h"

#include <algorithm>
#include <iterator>

namespace forms {

std::vector<FocusStop> keyboardOrder(const FormDescription &description)
{
    const auto &controls = description.controls;
    std::vector<std::size_t> byTabOrder;
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (controls[row].tabOrder >= 0)
            byTabOrder.push_back(row);
    }
    std::stable_sort(byTabOrder.begin(), byTabOrder.end(),
                     [&](std::size_t a, std::size_t b) { return controls[a].tabOrder < controls[b].tabOrder; });

    const auto isRadio = [&](std::size_t row) { return controls[row].kind == ControlKind::TRadioButton; };
    std::vector<std::size_t> radioGroup;
    std::copy_if(byTabOrder.begin(), byTabOrder.end(), std::back_inserter(radioGroup), isRadio);
    std::vector<FocusStop> stops;
    for (std::size_t row : byTabOrder) {
        if (!isRadio(row)) {
            stops.push_back({row, true, true});
        } else if (row == radioGroup.front()) {
            for (std::size_t button : radioGroup)
                stops.push_back({button, button == row, controls[button].checked});
        }
    }
    return stops;
}

}  // namespace forms
