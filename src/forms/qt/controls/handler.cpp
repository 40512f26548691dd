#include "window_contract.h"

#include "controls/button_widget.h"
#include "controls/label_widget.h"
#include "menus/menu_peers.h"

namespace forms {

void connectClick(ButtonWidget *peer, std::function<void()> click)
{
    QObject::connect(peer, &QAbstractButton::clicked, peer, std::move(click));
}

void connectClick(LabelWidget *peer, std::function<void()> click)
{
    QObject::connect(peer, &LabelWidget::clicked, peer, std::move(click));
}

void connectClick(MenuItemWidget *peer, std::function<void()> click)
{
    QObject::connect(peer->action(), &QAction::triggered, peer->action(), std::move(click));
}

}  // namespace forms
