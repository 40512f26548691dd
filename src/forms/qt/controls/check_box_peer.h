#pragma once

#include <QCheckBox>

#include "controls/left_press_focus.h"

namespace forms {

// A two-state check box whose whole rectangle takes the click, not only its
// box and caption, and that only a left press gives the focus.
class CheckBoxPeer : public LeftPressFocus<QCheckBox> {
    Q_OBJECT
public:
    explicit CheckBoxPeer(QWidget *parent = nullptr) : LeftPressFocus(parent) { setTristate(false); }

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption) { setText(caption); }

protected:
    bool hitButton(const QPoint &place) const override { return rect().contains(place); }
};

}  // namespace forms
