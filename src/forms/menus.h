#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace forms {

// Menus need nothing beyond Qt's own: a menu bar, a context menu, and an
// action per item (a submenu's item is its menu action).
using TMainMenu = QMenuBar;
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
