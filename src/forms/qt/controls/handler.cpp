#include "window_contract.h"

#include "controls/button_peer.h"
#include "controls/label_peer.h"
#include "menus/menu_peers.h"

namespace forms {

void connectClick(ButtonPeer *peer, std::function<void()> click)
{
    QObject::connect(peer, &QAbstractButton::clicked, peer, std::move(click));
}

void connectClick(LabelPeer *peer, std::function<void()> click)
{
    QObject::connect(peer, &LabelPeer::clicked, peer, std::move(click));
}

void connectClick(MenuItemPeer *peer, std::function<void()> click)
{
    QObject::connect(peer->action(), &QAction::triggered, peer->action(), std::move(click));
}

}  // namespace forms
