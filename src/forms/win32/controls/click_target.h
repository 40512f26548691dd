#pragma once

#include <functional>

namespace forms {

// What a click, or the choice of a menu item, runs; onClick sets it.
class ClickTarget {
public:
    virtual ~ClickTarget() = default;
    std::function<void()> click;
};

}  // namespace forms
