#include "forms/handler.h"

#include "control_widgets.h"

namespace forms {

namespace {

// A failure must not cross the system's window procedures.
void setCatchingClick(ClickTarget *target, TObject *sender, std::function<void(TObject *)> handler)
{
    target->click = catchingClick(sender, std::move(handler));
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
