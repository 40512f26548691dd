#include "controls/radio_button_peer.h"

namespace forms {

RadioButtonPeer::RadioButtonPeer(QWidget *parent) : LeftPressFocus(parent)
{
    setAutoExclusive(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, &RadioButtonPeer::keepTabStopAtCheckedButton);
}

void RadioButtonPeer::focusInEvent(QFocusEvent *event)
{
    // Qt's exclusive buttons hand the tab stop to whichever button takes the
    // focus, be it by a press that checks nothing or a call.
    QRadioButton::focusInEvent(event);
    keepTabStopAtCheckedButton();
}

void RadioButtonPeer::keepTabStopAtCheckedButton()
{
    const QWidget *group = parentWidget();
    if (!group)
        return;
    for (RadioButtonPeer *button : group->findChildren<RadioButtonPeer *>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(button->isChecked() ? Qt::TabFocus : Qt::NoFocus);
}

}  // namespace forms
