#pragma once

#include <QString>

class QWidget;

namespace forms {

// Gives the radio buttons of `clientArea`, which form one group with no
// widget of its own, one grouping in the accessibility tree, named `name`:
// a screen reader says the group's name with its buttons. The grouping
// stands among the client area's children where its first button does, and
// holds the buttons. Before the area has any child.
void nameRadioGroup(QWidget *clientArea, const QString &name);

}  // namespace forms
