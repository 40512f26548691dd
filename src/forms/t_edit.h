#pragma once

#include <QLineEdit>

namespace forms {

// An operand field: no length limit of its own (Qt's default is 32767), and
// its whole text selected when it is entered by the keyboard.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
};

}  // namespace forms
