#include "controls/list_box_peer.h"

#include <QEvent>
#include <QPainter>
#include <QStringListModel>

#include "controls/fixed_height_delegate.h"

namespace forms {

ListBoxPeer::ListBoxPeer(QWidget *parent) : FixedRowListView(parent)
{
    setModel(new QStringListModel(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // The list paints its background itself, under a transparent viewport:
    // at a fractional scale the viewport's rounded device rectangle would
    // cover a line of the frame.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);
}

// The frame's lines are drawn half a pixel in and smoothed, as the styles
// draw the fields' frames: at a fractional scale a line on the edge itself
// falls on a device row that the list's rounded paint area leaves out.
bool ListBoxPeer::event(QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return FixedRowListView::event(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    drawFrame(&painter);
    return true;
}

void ListBoxPeer::setLineHeight(int height)
{
    setItemDelegate(new FixedHeightDelegate(height, this));
}

bool ListBoxPeer::append(const QString &line)
{
    QAbstractItemModel *lines = model();
    const int row = lines->rowCount();
    if (!lines->insertRow(row))
        return false;
    if (!lines->setData(lines->index(row, 0), line)) {
        lines->removeRow(row);
        return false;
    }
    return true;
}

int ListBoxPeer::count() const
{
    return model()->rowCount();
}

QString ListBoxPeer::line(int row) const
{
    return model()->index(row, 0).data().toString();
}

}  // namespace forms
