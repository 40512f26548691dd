#pragma once

#include "menus/menu_peers.h"

namespace forms {

// A window's menu bar: the name the components know it by; on this side it
// is a menu as a context menu is.
class MainMenuPeer final : public MenuPeer {
public:
    using MenuPeer::MenuPeer;
};

}  // namespace forms
