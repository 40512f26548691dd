#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace forms {

// Qt gives the focus on a press of any mouse button to a widget that takes
// the click focus; on the desktops a button takes the focus on a left press
// only, and a right click just opens the context menu. So a button built on
// this is a tab stop without the click focus, and takes the focus itself on
// a left press when takesFocusOnLeftPress says so.
template <class Button>
class LeftPressFocus : public Button {
public:
    explicit LeftPressFocus(QWidget *parent) : Button(parent) { this->setFocusPolicy(Qt::TabFocus); }

protected:
    // A button out of the tab order (no focus at all) stays so.
    virtual bool takesFocusOnLeftPress() const { return this->focusPolicy() != Qt::NoFocus; }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && takesFocusOnLeftPress())
            this->setFocus(Qt::MouseFocusReason);
        Button::mousePressEvent(event);
    }
};

}  // namespace forms
