#pragma once

#include <QComboBox>

#include "drop_down_position.h"

namespace forms {

// An editable drop-down list whose selected position (ItemIndex) the layer
// owns by the rule of DropDownPosition: the keys that move it are taken on
// their way to the field, and Qt's own lookups of the field's text among the
// items (on Enter, when the field is left) are kept out. The drop-down part
// opens at the position; picking an item, or Up and Down, show its text.
// Typed text is never added as an item.
class ComboBoxPeer : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxPeer(QWidget *parent = nullptr);

    int ItemIndex() const { return position_.index(); }
    void setItemIndex(int index);
    void setLineHeight(int height);
    QString Text() const { return currentText(); }
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool completeWith(const QString &typed);
    void step(int offset);
    void showItem();

    DropDownPosition position_;
};

}  // namespace forms
