#pragma once

#include <QComboBox>

namespace forms {

// An editable drop-down list whose selected position (ItemIndex) the layer
// owns, because only the position counts and the field's text never does:
//  - a typed character completes against the items: when an item begins with
//    the text up to the highlighted part plus the character (case ignored),
//    the first such item is selected and its rest shown highlighted;
//    otherwise the character is typed as in any field and ItemIndex stays;
//  - Backspace deletes as usual and leaves no item selected (-1);
//  - Delete, cut and paste change only the text;
//  - picking an item, or Up and Down, select it and show its text.
// Typed text is never added as an item.
class ComboBoxWidget : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxWidget(QWidget *parent = nullptr);

    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    void setLineHeight(int height);
    QString Text() const { return currentText(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool completeWith(const QString &typed);
    void step(int offset);

    int itemIndex_ = -1;
};

}  // namespace forms
