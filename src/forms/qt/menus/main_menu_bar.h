#pragma once

#include <QMenuBar>

#include "menus/menu_bar_keyboard.h"

namespace forms {

// A window's menu bar, which takes the keyboard as the desktops do.
class MainMenuPeer : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuPeer(QWidget *parent) : QMenuBar(parent) { installMenuBarKeyboard(this); }
};

}  // namespace forms
