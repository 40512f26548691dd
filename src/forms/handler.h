#pragma once

#include <QObject>
#include <exception>

#include "t_application.h"

namespace forms {

// Connects a control's signal to a form's handler. A failure must not leave
// a slot (Qt calls that undefined), so this is the one place that catches
// it: the failure goes to the error display and the loop goes on. Handlers
// themselves catch nothing. Each handler gets its sender and ignores it.
template <class Sender, class Signal, class Form>
void connectHandler(Sender *sender, Signal signal, Form *form, void (Form::*handler)(QObject *))
{
    QObject::connect(sender, signal, form, [sender, form, handler] {
        try {
            (form->*handler)(sender);
        } catch (const std::exception &failure) {
            Application->ShowException(failure);
        }
    });
}

}  // namespace forms
