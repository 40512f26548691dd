#include "t_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <climits>

#include "t_application.h"

namespace forms {

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(INT_MAX);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    const bool keypadDecimal = event->modifiers() == Qt::KeypadModifier &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal && Application) {
        insert(Application->decimalSeparator());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace forms
