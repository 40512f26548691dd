#include "controls/edit_widget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <climits>

#include "controls/steady_caret.h"

namespace forms {

EditWidget::EditWidget(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(INT_MAX);
    new SteadyCaret(this);
}

void EditWidget::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void EditWidget::keyPressEvent(QKeyEvent *event)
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
