#pragma once

#include "controls/non_default_button.h"

namespace forms {

// A push button that Enter presses when it has the focus, as Space does.
class ButtonPeer : public NonDefaultButton {
    Q_OBJECT
public:
    explicit ButtonPeer(QWidget *parent = nullptr) : NonDefaultButton(parent) {}

    void setCaption(const QString &caption) { setText(caption); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace forms
