#pragma once

#include <QRadioButton>

namespace forms {

// The radio buttons on one parent form one group in which exactly one is
// checked; only the checked one is a tab stop, so Tab enters the group at it.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption) { setText(caption); }
};

}  // namespace forms
