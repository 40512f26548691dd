#include "handler.h"

#include <exception>

#include "control_peers.h"
#include "t_application.h"

namespace forms {

namespace {

// A failure must not cross the system's window procedures, so it is caught
// here, the one place, and goes to the error display.
void setCatchingClick(ClickTarget *target, TObject *sender, std::function<void(TObject *)> handler)
{
    target->click = [sender, handler = std::move(handler)] {
        try {
            handler(sender);
        } catch (const std::exception &failure) {
            Application->showException(failure);
        }
    };
}

}  // namespace

void onClick(TButton *control, std::function<void(TObject *)> handler)
{
    setCatchingClick(control->peer(), control, std::move(handler));
}

void onClick(TLabel *control, std::function<void(TObject *)> handler)
{
    setCatchingClick(control->peer(), control, std::move(handler));
}

void onClick(TMenuItem *control, std::function<void(TObject *)> handler)
{
    setCatchingClick(control->peer(), control, std::move(handler));
}

}  // namespace forms
