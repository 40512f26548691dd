#include "forms/handler.h"

#include <exception>

#include "show_failure.h"
#include "window_contract.h"

namespace forms {

namespace {

// What the backend runs on each click: `handler` with its sender, a failure
// caught and handed to the error display.
template <class Control>
void connectCatching(Control *control, std::function<void(TObject *)> handler)
{
    connectClick(control->peer(), [control, handler = std::move(handler)] {
        try {
            handler(control);
        } catch (const std::exception &failure) {
            showFailure(failure);
        }
    });
}

}  // namespace

void onClick(TButton *control, std::function<void(TObject *)> handler)
{
    connectCatching(control, std::move(handler));
}

void onClick(TLabel *control, std::function<void(TObject *)> handler)
{
    connectCatching(control, std::move(handler));
}

void onClick(TMenuItem *control, std::function<void(TObject *)> handler)
{
    connectCatching(control, std::move(handler));
}

}  // namespace forms
