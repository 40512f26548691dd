#include "combo_box_widget.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "fixed_height_delegate.h"

namespace forms {

ComboBoxWidget::ComboBoxWidget(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, &ComboBoxWidget::setItemIndex);
}

void ComboBoxWidget::setItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < count() ? index : -1;
    if (itemIndex_ >= 0) {
        setCurrentIndex(itemIndex_);
        setEditText(itemText(itemIndex_));
    }
}

void ComboBoxWidget::setLineHeight(int height)
{
    view()->setItemDelegate(new FixedHeightDelegate(height, this));
}

bool ComboBoxWidget::completeWith(const QString &typed)
{
    QLineEdit *field = lineEdit();
    const QString prefix =
        (field->hasSelectedText() ? field->text().left(field->selectionStart()) : field->text()) + typed;
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (!item.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        itemIndex_ = i;
        field->setText(prefix + item.mid(prefix.size()));
        field->setSelection(static_cast<int>(field->text().size()),
                            -static_cast<int>(item.size() - prefix.size()));
        return true;
    }
    return false;
}

void ComboBoxWidget::step(int offset)
{
    if (count() == 0)
        return;
    setItemIndex(std::clamp(itemIndex_ < 0 ? 0 : itemIndex_ + offset, 0, count() - 1));
    lineEdit()->selectAll();
}

// Keys reach the combo box, which hands them on to its field; the rules of
// ItemIndex are applied on the way.
void ComboBoxWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        step(-1);
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (event->modifiers() & Qt::AltModifier)
            break;  // opens the drop-down part
        step(+1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Qt would look the field's text up among the items.
        event->ignore();
        return;
    case Qt::Key_Backspace:
        itemIndex_ = -1;
        break;  // the field deletes as usual
    default: {
        const QString typed = event->text();
        const bool printable = !typed.isEmpty() && typed.front().isPrint() &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (printable && completeWith(typed))
            return;
    }
    }
    QComboBox::keyPressEvent(event);
}

void ComboBoxWidget::wheelEvent(QWheelEvent *event)
{
    // The wheel would change Qt's own current index behind ItemIndex's back.
    event->ignore();
}

}  // namespace forms
