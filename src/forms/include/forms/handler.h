#pragma once

#include <functional>

#include "components.h"

namespace forms {

// Runs `handler` on each click of a button or a label, or choice of a menu
// item, with the component as its sender. A failure must not leave the
// toolkit's event delivery, so this is the one place that catches it: the
// failure goes to the error display and the loop goes on. Handlers themselves
// catch nothing.
void onClick(TButton *control, std::function<void(TObject *)> handler);
void onClick(TLabel *control, std::function<void(TObject *)> handler);
void onClick(TMenuItem *control, std::function<void(TObject *)> handler);

// The same for a window class's handler method, which gets its sender and
// ignores it.
template <class Control, class Form>
void onClick(Control *control, Form *form, void (Form::*handler)(TObject *))
{
    onClick(control, std::function<void(TObject *)>([form, handler](TObject *sender) { (form->*handler)(sender); }));
}

}  // namespace forms
