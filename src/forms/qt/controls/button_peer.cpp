#include "controls/button_peer.h"

#include <QKeyEvent>

namespace forms {

// Qt presses a button that is no default one only on Space; the desktops
// press a focused button on Enter too. A held key presses it once.
void ButtonPeer::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

}  // namespace forms
