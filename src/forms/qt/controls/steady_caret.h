#pragma once

#include <QObject>

class QLineEdit;

namespace forms {

// Keeps the caret of a line edit drawn without blinking while its text is
// long. Qt repaints the whole field on every blink, and every paint lays out
// the whole text again (some 0.16 µs a character, as measured), so a focused field
// holding a pasted megabyte kept a core busy doing nothing. From
// kLongText characters on the blink's ticks are swallowed; the caret blinks
// again as soon as the text is shorter. Everything else, editing, selecting,
// copying and scrolling, stays the line edit's own.
class SteadyCaret : public QObject {
public:
    // A paint of this many characters costs about 1.6 ms; the blink's two
    // paints a second cost less than half a per cent of a core below it.
    static constexpr qsizetype kLongText = 10'000;

    explicit SteadyCaret(QLineEdit *edit);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void followLength(const QString &text);

    QLineEdit *edit_;
    bool steady_ = false;
};

// The line edit's private text control, which runs the caret's blink timer;
// nullptr under a Qt without it.
QObject *caretControl(QLineEdit *edit);

}  // namespace forms
