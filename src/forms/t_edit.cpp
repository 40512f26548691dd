#include "t_edit.h"

#include <QFocusEvent>
#include <climits>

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

}  // namespace forms
