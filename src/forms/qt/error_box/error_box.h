#pragma once

#include <QDialog>

namespace forms {

class MessageView;

// The error display's box: the critical icon, the text and one OK button.
// It never grows past the available area of the screen it is shown on (the
// screen of its owner): the text breaks at blanks, and inside a word where
// it must, at a readable width; lines beyond the screen's height scroll. The
// whole message is always there, selectable with the mouse, which leaves
// the focus on OK: Enter and Space press it after any selection, Ctrl+A
// selects the whole message and Ctrl+C copies the selection, or the whole
// message when nothing is selected. A message of megabytes comes up as fast
// as a short one. Screen readers meet the box as an alert and its text as a
// label.
class ErrorBox : public QDialog {
    Q_OBJECT
public:
    ErrorBox(const QString &caption, const QString &text, QWidget *owner);

    QString text() const;
    MessageView *message() const { return message_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToScreen(QWidget *owner);

    MessageView *message_;
};

}  // namespace forms
