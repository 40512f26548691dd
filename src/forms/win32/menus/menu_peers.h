#pragma once

#include <windows.h>

#include "controls/click_target.h"

namespace forms {

class MenuItemPeer : public ClickTarget {};

// A menu bar or a context menu: its handle, for the window that shows it.
class MenuPeer {
public:
    explicit MenuPeer(HMENU menu) : menu_(menu) {}
    virtual ~MenuPeer() = default;
    MenuPeer(const MenuPeer &) = delete;
    MenuPeer &operator=(const MenuPeer &) = delete;
    HMENU menu() const { return menu_; }

private:
    HMENU menu_;
};

// A context menu: the name the components know it by; on this side it is a
// menu as the menu bar is (main_menu_bar.h).
class PopupMenuPeer final : public MenuPeer {
public:
    using MenuPeer::MenuPeer;
};

}  // namespace forms
