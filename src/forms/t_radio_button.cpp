#include "t_radio_button.h"

namespace forms {

TRadioButton::TRadioButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(true);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::keepTabStopAtCheckedButton);
}

void TRadioButton::focusInEvent(QFocusEvent *event)
{
    // Qt's exclusive buttons hand the tab stop to whichever button takes the
    // focus, be it by a click that checks nothing, a right click or a call.
    QRadioButton::focusInEvent(event);
    keepTabStopAtCheckedButton();
}

void TRadioButton::keepTabStopAtCheckedButton()
{
    const QWidget *group = parentWidget();
    if (!group)
        return;
    for (TRadioButton *button : group->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace forms
