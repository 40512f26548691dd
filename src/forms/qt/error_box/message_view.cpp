#include "error_box/message_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <cmath>

namespace forms {

namespace {

// One line laid out alone, unwrapped; the line is short, so this is cheap.
struct LaidOutLine {
    QTextLayout layout;
    QTextLine line;

    LaidOutLine(const QString &text, const QFont &font) : layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
};

}  // namespace

MessageView::MessageView(const QString &text, QWidget *parent) : QAbstractScrollArea(parent), text_(text)
{
    // Kerning would make a drawn line differ from the sum of its characters.
    QFont unkerned = font();
    unkerned.setKerning(false);
    setFont(unkerned);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setCursor(Qt::IBeamCursor);
    // As a message box's label: a click selects and leaves the focus on the
    // box's button, so Enter and Space still press it.
    setFocusPolicy(Qt::NoFocus);
    // One line until breakLines says where the lines end: breaking is the
    // one pass over the text, made once the width is known.
    lines_.starts.push_back(0);
}

void MessageView::breakLines(qreal widthLimit)
{
    const QFontMetricsF metrics(font());
    const auto measure = [&metrics](char32_t code) {
        const qreal advance = QChar::requiresSurrogates(code) ? metrics.horizontalAdvance(QString::fromUcs4(&code, 1))
                                                              : metrics.horizontalAdvance(QChar(code));
        return CharacterMeasure{advance, QChar::isMark(code)};
    };
    lines_ = breakIntoLines({QStringView(text_).utf16(), size_t(text_.size())}, widthLimit, measure);
    updateScrollRange();
}

int MessageView::lineHeight() const
{
    return fontMetrics().lineSpacing();
}

void MessageView::setPreferredSize(QSize size)
{
    preferred_ = size;
    updateGeometry();
}

QString MessageView::shownLine(qsizetype line) const
{
    const qsizetype start = lines_.starts[size_t(line)];
    QString shown = text_.mid(start, lines_.lineEnd(line, text_.size()) - start);
    for (QChar &character : shown)
        character = QChar(shownAs(character.unicode()));
    return shown;
}

void MessageView::updateScrollRange()
{
    const int visible = std::max(1, viewport()->height() / lineHeight());
    verticalScrollBar()->setRange(0, int(std::max<qsizetype>(0, lines_.count() - visible)));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
}

void MessageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void MessageView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void MessageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::WindowText));
    const qsizetype selectionStart = std::min(anchor_, cursor_);
    const qsizetype selectionEnd = std::max(anchor_, cursor_);
    const int height = lineHeight();
    for (qsizetype line = verticalScrollBar()->value(), y = 0; line < lines_.count() && y < viewport()->height();
         ++line, y += height) {
        LaidOutLine laidOut(shownLine(line), font());
        const qsizetype start = lines_.starts[size_t(line)];
        const qsizetype end = lines_.lineEnd(line, text_.size());
        QList<QTextLayout::FormatRange> selection;
        if (selectionStart < end && selectionEnd > start) {
            QTextLayout::FormatRange range;
            range.start = int(std::max(selectionStart, start) - start);
            range.length = int(std::min(selectionEnd, end) - start - range.start);
            range.format.setBackground(palette().highlight());
            range.format.setForeground(palette().highlightedText());
            selection << range;
        }
        laidOut.layout.draw(&painter, QPointF(0, qreal(y)), selection);
    }
}

qsizetype MessageView::positionAt(QPointF point) const
{
    const qsizetype line = std::clamp<qsizetype>(
        verticalScrollBar()->value() + qsizetype(std::floor(point.y() / lineHeight())), 0, lines_.count() - 1);
    const qsizetype start = lines_.starts[size_t(line)];
    const LaidOutLine laidOut(shownLine(line), font());
    return start + laidOut.line.xToCursor(point.x());
}

void MessageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    cursor_ = positionAt(event->position());
    if (!(event->modifiers() & Qt::ShiftModifier))
        anchor_ = cursor_;
    viewport()->update();
}

void MessageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    // Dragging past an edge scrolls the lines beyond it into sight.
    if (event->position().y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (event->position().y() >= viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    cursor_ = positionAt(event->position());
    viewport()->update();
}

bool MessageView::scrollByKey(const QKeyEvent *event)
{
    QAbstractSlider::SliderAction action;
    if (event->matches(QKeySequence::MoveToPreviousLine))
        action = QAbstractSlider::SliderSingleStepSub;
    else if (event->matches(QKeySequence::MoveToNextLine))
        action = QAbstractSlider::SliderSingleStepAdd;
    else if (event->matches(QKeySequence::MoveToPreviousPage))
        action = QAbstractSlider::SliderPageStepSub;
    else if (event->matches(QKeySequence::MoveToNextPage))
        action = QAbstractSlider::SliderPageStepAdd;
    else if (event->matches(QKeySequence::MoveToStartOfDocument))
        action = QAbstractSlider::SliderToMinimum;
    else if (event->matches(QKeySequence::MoveToEndOfDocument))
        action = QAbstractSlider::SliderToMaximum;
    else
        return false;
    verticalScrollBar()->triggerAction(action);
    return true;
}

QString MessageView::selectedText() const
{
    const qsizetype start = std::min(anchor_, cursor_);
    return text_.mid(start, std::max(anchor_, cursor_) - start);
}

void MessageView::selectAll()
{
    anchor_ = 0;
    cursor_ = text_.size();
    viewport()->update();
}

void MessageView::copy() const
{
    QGuiApplication::clipboard()->setText(anchor_ == cursor_ ? text_ : selectedText());
}

}  // namespace forms
