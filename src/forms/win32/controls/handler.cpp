#include "window_contract.h"

#include "controls/button_widget.h"
#include "controls/label_widget.h"
#include "menus/menu_peers.h"

namespace forms {

// The window procedures run the click, which lets no failure out: a failure
// must not cross the system's window procedures.
void connectClick(ButtonWidget *peer, std::function<void()> click)
{
    peer->click = std::move(click);
}

void connectClick(LabelWidget *peer, std::function<void()> click)
{
    peer->click = std::move(click);
}

void connectClick(MenuItemWidget *peer, std::function<void()> click)
{
    peer->click = std::move(click);
}

}  // namespace forms
