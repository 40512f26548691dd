#include "controls/radio_button_widget.h"

namespace forms {

RadioButtonWidget::RadioButtonWidget(QWidget *parent) : LeftPressFocus(parent)
{
    setAutoExclusive(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, &RadioButtonWidget::keepTabStopAtCheckedButton);
}

void RadioButtonWidget::focusInEvent(QFocusEvent *event)
{
    // Qt's exclusive buttons hand the tab stop to whichever button takes the
    // focus, be it by a press that checks nothing or a call.
    QRadioButton::focusInEvent(event);
    keepTabStopAtCheckedButton();
}

void RadioButtonWidget::keepTabStopAtCheckedButton()
{
    const QWidget *group = parentWidget();
    if (!group)
        return;
    for (RadioButtonWidget *button : group->findChildren<RadioButtonWidget *>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(button->isChecked() ? Qt::TabFocus : Qt::NoFocus);
}

}  // namespace forms
