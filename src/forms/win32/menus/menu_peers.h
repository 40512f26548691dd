#pragma once

#include <windows.h>

#include "controls/click_target.h"

namespace forms {

class MenuItemWidget : public ClickTarget {};

// A menu bar or a context menu: its handle, for the window that shows it.
class MenuWidget {
public:
    explicit MenuWidget(HMENU menu) : menu_(menu) {}
    virtual ~MenuWidget() = default;
    MenuWidget(const MenuWidget &) = delete;
    MenuWidget &operator=(const MenuWidget &) = delete;
    HMENU menu() const { return menu_; }

private:
    HMENU menu_;
};

// A context menu: the name the components know it by; on this side it is a
// menu as the menu bar is (main_menu_bar.h).
class PopupMenuWidget final : public MenuWidget {
public:
    using MenuWidget::MenuWidget;
};

}  // namespace forms
