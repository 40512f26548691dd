#include "t_radio_button.h"

namespace forms {

TRadioButton::TRadioButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(true);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

}  // namespace forms
