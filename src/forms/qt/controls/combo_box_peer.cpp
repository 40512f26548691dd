#include "controls/combo_box_peer.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

#include "controls/fixed_height_delegate.h"

namespace forms {

ComboBoxPeer::ComboBoxPeer(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Leaving the field would look its text up among the items and select
    // the one it names.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &ComboBoxPeer::setItemIndex);
}

void ComboBoxPeer::setItemIndex(int index)
{
    position_.select(index, count());
    showItem();
}

void ComboBoxPeer::showItem()
{
    if (position_.index() >= 0) {
        setCurrentIndex(position_.index());
        setEditText(itemText(position_.index()));
    }
}

void ComboBoxPeer::showPopup()
{
    QComboBox::showPopup();
    // Qt's current index is the last item shown, not a completed one.
    view()->setCurrentIndex(model()->index(position_.index(), modelColumn()));
}

void ComboBoxPeer::setLineHeight(int height)
{
    view()->setItemDelegate(new FixedHeightDelegate(height, this));
}

bool ComboBoxPeer::completeWith(const QString &typed)
{
    QLineEdit *field = lineEdit();
    std::vector<std::u16string> items;
    for (int i = 0; i < count(); ++i)
        items.push_back(itemText(i).toStdU16String());
    const std::u16string text = field->text().toStdU16String();
    const auto start = static_cast<std::size_t>(field->hasSelectedText() ? field->selectionStart() : 0);
    const auto end = static_cast<std::size_t>(field->hasSelectedText() ? field->selectionEnd() : 0);
    const auto sameLetters = [](std::u16string_view first, std::u16string_view second) {
        return QStringView(first).compare(QStringView(second), Qt::CaseInsensitive) == 0;
    };
    const std::optional<Completion> completion =
        position_.type(items, {text, start, end}, typed.toStdU16String(), sameLetters);
    if (!completion)
        return false;
    const QString shown = QString::fromStdU16String(completion->text);
    field->setText(shown);
    field->setSelection(static_cast<int>(shown.size()),
                        -static_cast<int>(completion->text.size() - completion->typedLength));
    return true;
}

void ComboBoxPeer::step(int offset)
{
    position_.step(offset, count());
    showItem();
    lineEdit()->selectAll();
}

// Keys reach the combo box, which hands them on to its field; the moves of
// the position are taken on the way.
void ComboBoxPeer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp: step(-1); return;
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
    case Qt::Key_Backspace: position_.clear(); break;  // the field deletes as usual
    default:
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && completeWith(event->text()))
            return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBoxPeer::wheelEvent(QWheelEvent *event)
{
    // The wheel would change Qt's own current index behind ItemIndex's back.
    event->ignore();
}

}  // namespace forms
