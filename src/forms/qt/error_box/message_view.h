#pragma once

#include <QAbstractScrollArea>

#include "message_lines.h"

namespace forms {

// Shows a message of any length as lines broken once, up front, and lays out
// only the lines in sight when it paints, so a message of megabytes costs
// one pass over its text. It reads like a label (no frame, the window's
// colours) and, like a label, never takes the focus; the mouse selects, and
// a copy is the message as it stands, the breaks being only on the screen.
class MessageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit MessageView(const QString &text, QWidget *parent = nullptr);

    const QString &text() const { return text_; }
    void breakLines(qreal widthLimit);
    const MessageLines &lines() const { return lines_; }
    int lineHeight() const;

    // The size the box gives it: lines that do not fit in the height scroll.
    void setPreferredSize(QSize size);
    QSize sizeHint() const override { return preferred_; }
    QSize minimumSizeHint() const override { return preferred_; }

    QString selectedText() const;
    void selectAll();
    void copy() const;

    // Up, Down, PageUp, PageDown, Ctrl+Home and Ctrl+End scroll the lines,
    // as the window that has the focus hands them here; false for any other
    // key.
    bool scrollByKey(const QKeyEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString shownLine(qsizetype line) const;
    qsizetype positionAt(QPointF point) const;
    void updateScrollRange();

    QString text_;
    MessageLines lines_;
    QSize preferred_;
    qsizetype anchor_ = 0;  // the selection runs between anchor_ and cursor_
    qsizetype cursor_ = 0;
};

}  // namespace forms
