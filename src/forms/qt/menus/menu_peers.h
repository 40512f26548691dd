#pragma once

#include <QAction>
#include <QMenu>

namespace forms {

// A context menu as Qt has it.
class PopupMenuWidget : public QMenu {
public:
    using QMenu::QMenu;
};

// The action that carries a menu item (a submenu's item is its menu
// action); the peer lives as long as the action.
class MenuItemWidget : public QObject {
public:
    explicit MenuItemWidget(QAction *action) : QObject(action), action_(action) {}
    QAction *action() const { return action_; }

private:
    QAction *action_;
};

}  // namespace forms
