#pragma once

#include <QCheckBox>

namespace forms {

// A two-state check box whose whole rectangle takes the click, not only its
// box and caption.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent = nullptr) : QCheckBox(parent) { setTristate(false); }

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption) { setText(caption); }

protected:
    bool hitButton(const QPoint &place) const override { return rect().contains(place); }
};

}  // namespace forms
