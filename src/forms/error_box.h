#pragma once

#include <QDialog>

class QLabel;

namespace forms {

// The error display's box: the critical icon, the text and one OK button.
// A text of any length keeps the box within the screen: up to a few lines it
// stands as a label, beyond that in a scrolling read-only text area, so the
// whole message is still there and OK stays in reach. Screen readers meet
// it as an alert.
class ErrorBox : public QDialog {
    Q_OBJECT
public:
    ErrorBox(const QString &caption, const QString &text, QWidget *owner);

    QString text() const { return text_; }

private:
    QString text_;
};

}  // namespace forms
