#pragma once

#include <QRadioButton>

#include "controls/left_press_focus.h"

namespace forms {

// The radio buttons on one parent form one group in which exactly one is
// checked; only the checked one is a tab stop, so Tab enters the group at it,
// whichever button has had the focus meanwhile. The whole rectangle of a
// button takes the click, not only its circle and caption; a left press
// gives any of them the focus, the unchecked ones being no tab stops.
class RadioButtonPeer : public LeftPressFocus<QRadioButton> {
    Q_OBJECT
public:
    explicit RadioButtonPeer(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption) { setText(caption); }

protected:
    bool hitButton(const QPoint &place) const override { return rect().contains(place); }
    bool takesFocusOnLeftPress() const override { return true; }
    void focusInEvent(QFocusEvent *event) override;

private:
    void keepTabStopAtCheckedButton();
};

}  // namespace forms
