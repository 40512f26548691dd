#include "controls/edit_peer.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <climits>

#include "controls/steady_caret.h"

namespace forms {

EditPeer::EditPeer(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(INT_MAX);
    new SteadyCaret(this);
}

void EditPeer::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void EditPeer::keyPressEvent(QKeyEvent *event)
{
    const bool keypadDecimal = event->modifiers() == Qt::KeypadModifier &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal && decimalSeparator_) {
        insert(QString::fromStdString(decimalSeparator_()));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace forms
