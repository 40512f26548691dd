#pragma once

#include <QCheckBox>

namespace forms {

// A two-state check box.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent = nullptr) : QCheckBox(parent) { setTristate(false); }

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption) { setText(caption); }
};

}  // namespace forms
