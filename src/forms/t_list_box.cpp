#include "t_list_box.h"

#include <QStringListModel>
#include <QStyledItemDelegate>

#include "control_failures.h"

namespace forms {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

}  // namespace

TListBox::TListBox(QWidget *parent) : QListView(parent)
{
    setModel(new QStringListModel(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setUniformItemSizes(true);
}

void TListBox::setLineHeight(int height)
{
    setItemDelegate(new FixedHeightDelegate(height, this));
}

void TListBox::append(const QString &line)
{
    QAbstractItemModel *lines = model();
    const int row = lines->rowCount();
    if (!lines->insertRow(row))
        throw EListError("Unable to insert a line");
    if (!lines->setData(lines->index(row, 0), line)) {
        lines->removeRow(row);
        throw EListError("Unable to insert a line");
    }
}

int TListBox::count() const
{
    return model()->rowCount();
}

QString TListBox::line(int row) const
{
    return model()->index(row, 0).data().toString();
}

}  // namespace forms
