#pragma once

#include <QPushButton>

namespace forms {

// A push button that is never a default button, so Enter in a field presses
// nothing; Enter on the focused button itself presses it, as Space does.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent = nullptr);

    void setCaption(const QString &caption) { setText(caption); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace forms
