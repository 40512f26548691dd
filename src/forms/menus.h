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

#include "form_description.h"

namespace forms {

// A submenu of the menu bar; its item is the submenu's menu action.
inline QMenu *addSubmenu(TMainMenu *bar, const MenuItemDescription &item, TMenuItem *&reference)
{
    QMenu *menu = bar->addMenu(QString::fromUtf8(item.caption));
    reference = menu->menuAction();
    reference->setObjectName(QString::fromUtf8(item.name));
    return menu;
}

inline TMenuItem *addItem(QMenu *menu, const MenuItemDescription &item)
{
    TMenuItem *action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromUtf8(item.name));
    return action;
}

}  // namespace forms
