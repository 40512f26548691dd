#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <exception>

#include "t_application.h"
#include "t_label.h"

namespace forms {

// What a handler gets as the sender of its event.
using TObject = QObject;

// Connects a control's signal to a form's handler. A failure must not leave
// a slot (Qt calls that undefined), so this is the one place that catches
// it: the failure goes to the error display and the loop goes on. Handlers
// themselves catch nothing. Each handler gets its sender and ignores it.
template <class Sender, class Signal, class Form>
void connectHandler(Sender *sender, Signal signal, Form *form, void (Form::*handler)(TObject *))
{
    QObject::connect(sender, signal, form, [sender, form, handler] {
        try {
            (form->*handler)(sender);
        } catch (const std::exception &failure) {
            Application->showException(failure);
        }
    });
}

// The click of a button or a label, or the choice of a menu item.
inline auto clickSignal(const QAbstractButton *) { return &QAbstractButton::clicked; }
inline auto clickSignal(const QAction *) { return &QAction::triggered; }
inline auto clickSignal(const TLabel *) { return &TLabel::clicked; }

template <class Control, class Form>
void onClick(Control *control, Form *form, void (Form::*handler)(TObject *))
{
    connectHandler(control, clickSignal(control), form, handler);
}

}  // namespace forms
