#pragma once

#include <QPushButton>

namespace forms {

// A push button that is never a default button: Enter in a field presses
// nothing.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent = nullptr) : QPushButton(parent)
    {
        setAutoDefault(false);
        setDefault(false);
    }

    void setCaption(const QString &caption) { setText(caption); }
};

}  // namespace forms
