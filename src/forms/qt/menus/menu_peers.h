#pragma once

#include <QAction>
#include <QMenu>

namespace forms {

// A context menu as Qt has it.
class PopupMenuPeer : public QMenu {
public:
    using QMenu::QMenu;
};

// The action that carries a menu item (a submenu's item is its menu
// action); the peer lives as long as the action.
class MenuItemPeer : public QObject {
public:
    explicit MenuItemPeer(QAction *action) : QObject(action), action_(action) {}
    QAction *action() const { return action_; }

private:
    QAction *action_;
};

}  // namespace forms
