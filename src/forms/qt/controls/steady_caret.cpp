#include "controls/steady_caret.h"

#include <QEvent>
#include <QLineEdit>
#include <cstring>

namespace forms {

// The line edit's private text control, which runs the blink timer: a child
// object of its own class.
QObject *caretControl(QLineEdit *edit)
{
    for (QObject *child : edit->children())
        if (std::strcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            return child;
    return nullptr;
}

SteadyCaret::SteadyCaret(QLineEdit *edit) : QObject(edit), edit_(edit)
{
    // Under a Qt without the control the caret just blinks.
    if (QObject *control = caretControl(edit))
        control->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &SteadyCaret::followLength);
    followLength(edit->text());
}

// In normal echo mode the control's one timer is the blink: a line edit
// times its triple clicks itself, and the password and keypad timers are
// never started.
bool SteadyCaret::eventFilter(QObject *, QEvent *event)
{
    return steady_ && event->type() == QEvent::Timer;
}

void SteadyCaret::followLength(const QString &text)
{
    const bool longText = text.size() >= kLongText;
    if (longText == steady_)
        return;
    steady_ = longText;
    // The caret may be in the dark half of a blink; a change of the read-only
    // state restarts the blink with the caret drawn, where it then stays.
    if (steady_ && !edit_->isReadOnly()) {
        edit_->setReadOnly(true);
        edit_->setReadOnly(false);
    }
}

}  // namespace forms
