#pragma once

#include <QLineEdit>

namespace forms {

// An operand field: no length limit of its own (Qt's default is 32767), its
// whole text selected when it is entered by the keyboard, and the keypad's
// decimal key typing the decimal separator in force, whatever the keyboard
// layout puts on that key. Its caret stops blinking while the text is long
// (see SteadyCaret).
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit EditWidget(QWidget *parent = nullptr);

    QString Text() const { return text(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace forms
