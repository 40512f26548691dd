#include "radio_button_widget.h"

namespace forms {

RadioButtonWidget::RadioButtonWidget(QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(true);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, &RadioButtonWidget::keepTabStopAtCheckedButton);
}

void RadioButtonWidget::focusInEvent(QFocusEvent *event)
{
    // Qt's exclusive buttons hand the tab stop to whichever button takes the
    // focus, be it by a click that checks nothing, a right click or a call.
    QRadioButton::focusInEvent(event);
    keepTabStopAtCheckedButton();
}

void RadioButtonWidget::keepTabStopAtCheckedButton()
{
    const QWidget *group = parentWidget();
    if (!group)
        return;
    for (RadioButtonWidget *button : group->findChildren<RadioButtonWidget *>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace forms
