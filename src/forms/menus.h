#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "menu_bar_keyboard.h"

namespace forms {

// A window's menu bar, which takes the keyboard as the desktops do.
class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit TMainMenu(QWidget *parent) : QMenuBar(parent) { installMenuBarKeyboard(this); }
};

// The rest needs nothing beyond Qt's own: a context menu, and an action per
// item (a submenu's item is its menu action).
using TPopupMenu = QMenu;
using TMenuItem = QAction;

}  // namespace forms
