#include "t_list_box.h"

#include <QStringListModel>

#include "control_failures.h"
#include "fixed_height_delegate.h"

namespace forms {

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
