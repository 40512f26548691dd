#include "window_contract.h"

#include "controls/button_peer.h"
#include "controls/label_peer.h"
#include "menus/menu_peers.h"

namespace forms {

// The window procedures run the click, which lets no failure out: a failure
// must not cross the system's window procedures.
void connectClick(ButtonPeer *peer, std::function<void()> click)
{
    peer->click = std::move(click);
}

void connectClick(LabelPeer *peer, std::function<void()> click)
{
    peer->click = std::move(click);
}

void connectClick(MenuItemPeer *peer, std::function<void()> click)
{
    peer->click = std::move(click);
}

}  // namespace forms
