#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

namespace forms {

// An operand field: no length limit of its own (Qt's default is 32767), its
// whole text selected when it is entered by the keyboard, and the keypad's
// decimal key typing the decimal separator in force, whatever the keyboard
// layout puts on that key. Its caret stops blinking while the text is long
// (see SteadyCaret).
class EditPeer : public QLineEdit {
    Q_OBJECT
public:
    explicit EditPeer(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    // Where the separator that the keypad's decimal key types comes from.
    void setDecimalSeparator(std::function<std::string()> source) { decimalSeparator_ = std::move(source); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<std::string()> decimalSeparator_;
};

}  // namespace forms
