#pragma once

#include <QRadioButton>

namespace forms {

// The radio buttons on one parent form one group in which exactly one is
// checked; only the checked one is a tab stop, so Tab enters the group at it,
// whichever button has had the focus meanwhile. The whole rectangle of a
// button takes the click, not only its circle and caption.
class RadioButtonWidget : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButtonWidget(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption) { setText(caption); }

protected:
    bool hitButton(const QPoint &place) const override { return rect().contains(place); }
    void focusInEvent(QFocusEvent *event) override;

private:
    void keepTabStopAtCheckedButton();
};

}  // namespace forms
