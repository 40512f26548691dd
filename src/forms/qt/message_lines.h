#pragma once

#include <QFontMetricsF>
#include <QString>
#include <vector>

namespace forms {

// A message broken into lines no wider than a limit, in one pass over the
// text (Qt's own word wrap is quadratic in the length of an unbroken word).
// A line ends after a blank where the next word would not fit, inside a word
// that is wider than the limit on its own, and after a line feed. A blank
// that does not fit stays at the end of its line, unseen. Nothing is taken
// out: the lines together are the text, so a copy of them is the message.
struct MessageLines {
    std::vector<qsizetype> starts;  // where each line begins; the first at 0
    qreal widest = 0;               // the width of the widest line, a blank that did not fit left out

    qsizetype count() const { return qsizetype(starts.size()); }
    qsizetype lineEnd(qsizetype line, qsizetype textLength) const
    {
        return line + 1 < count() ? starts[size_t(line + 1)] : textLength;
    }
};

// How a line is drawn: a tab or a line end as a blank, one for one, so that
// the drawn line has its measured width and every place in it stays.
inline QChar shownAs(QChar character)
{
    return character == u'\t' || character == u'\n' || character == u'\r' ? QChar(u' ') : character;
}

// The metrics measure each character alone; the text is then drawn without
// kerning, so a drawn line is no wider than its measure.
MessageLines breakIntoLines(const QString &text, qreal widthLimit, const QFontMetricsF &metrics);

}  // namespace forms
