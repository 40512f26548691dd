#include "controls/label_peer.h"

#include <algorithm>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>

namespace forms {

namespace {

// Qt 6.4 has no announcement event. Of what it sends to AT-SPI, Orca reads
// out for an object without the focus only a notification being shown; it
// leaves unsaid a name change, an alert or a status bar being shown, and Qt
// passes the Alert event on to no one.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("forms::LabelPeer") || !object->isWidgetType())
        return nullptr;
    auto *label = static_cast<LabelPeer *>(object);
    return label->announcesCaption() ? new QAccessibleWidget(label, QAccessible::Notification) : nullptr;
}

}  // namespace

LabelPeer::LabelPeer(QWidget *parent) : QLabel(parent)
{
    static const bool accessibleRoles = (QAccessible::installFactory(accessibleFactory), true);
    (void)accessibleRoles;
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void LabelPeer::setCaption(const QString &caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    fitToText();
    if (announcesCaption_ && isVisible()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void LabelPeer::setWrapWidth(int width)
{
    wrapWidth_ = width;
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    fitToText();
}

void LabelPeer::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void LabelPeer::fitPendingText()
{
    if (!fitPending_)
        return;
    fitPending_ = false;
    fit();
}

void LabelPeer::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QStringList LabelPeer::wrappedLines() const
{
    if (wrapWidth_ <= 0)
        return {caption_};
    const QFontMetrics metrics(font());
    QStringList lines;
    QString line;
    for (const QString &word : caption_.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > wrapWidth_) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines;
}

void LabelPeer::fitToText()
{
    if (isVisible())
        fit();
    else
        fitPending_ = true;
}

void LabelPeer::fit()
{
    const QFontMetrics metrics(font());
    const QStringList lines = wrappedLines();
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    setText(lines.join(u'\n'));
    resize(width, metrics.height() * static_cast<int>(lines.size()));
}

}  // namespace forms
