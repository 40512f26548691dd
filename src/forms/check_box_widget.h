#pragma once

#include <QCheckBox>

namespace forms {

// A two-state check box whose whole rectangle takes the click, not only its
// box and caption.
class CheckBoxWidget : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBoxWidget(QWidget *parent = nullptr) : QCheckBox(parent) { setTristate(false); }

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption) { setText(caption); }

protected:
    bool hitButton(const QPoint &place) const override { return rect().contains(place); }
};

}  // namespace forms
