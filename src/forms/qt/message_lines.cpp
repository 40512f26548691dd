#include "message_lines.h"

#include <QHash>

namespace forms {

namespace {

// Each character's width is asked of the font once: a message of megabytes
// holds few distinct characters.
class AdvanceCache {
public:
    explicit AdvanceCache(const QFontMetricsF &metrics) : metrics_(metrics), basic_(0x10000, -1.0f) {}

    qreal of(QChar character)
    {
        float &advance = basic_[character.unicode()];
        if (advance < 0)
            advance = float(metrics_.horizontalAdvance(shownAs(character)));
        return advance;
    }

    qreal ofPair(const QChar *pair)
    {
        const char32_t code = QChar::surrogateToUcs4(pair[0], pair[1]);
        auto found = supplementary_.constFind(code);
        if (found == supplementary_.cend())
            found = supplementary_.insert(code, metrics_.horizontalAdvance(QString(pair, 2)));
        return *found;
    }

private:
    const QFontMetricsF &metrics_;
    std::vector<float> basic_;
    QHash<char32_t, qreal> supplementary_;
};

}  // namespace

MessageLines breakIntoLines(const QString &text, qreal widthLimit, const QFontMetricsF &metrics)
{
    AdvanceCache advances(metrics);
    MessageLines lines;
    lines.starts.push_back(0);
    qsizetype lineStart = 0;
    qreal lineWidth = 0;
    qsizetype afterBlank = 0;  // where the line may end at its last blank; lineStart for none
    qreal widthAfterBlank = 0;

    const auto endLineAt = [&](qsizetype end, qreal width) {
        lines.widest = std::max(lines.widest, width);
        lines.starts.push_back(end);
        lineStart = end;
        afterBlank = end;
    };

    const QChar *characters = text.constData();
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar character = characters[i];
        if (character == u'\n') {
            endLineAt(i + 1, lineWidth);
            lineWidth = 0;
            continue;
        }
        // Neither half of a pair nor a combining mark is ever parted from
        // what it belongs to.
        if (character.isLowSurrogate() && i > 0 && characters[i - 1].isHighSurrogate())
            continue;
        const bool pair = character.isHighSurrogate() && i + 1 < length && characters[i + 1].isLowSurrogate();
        const qreal advance = pair ? advances.ofPair(characters + i) : advances.of(character);
        if (i > lineStart && !character.isMark() && lineWidth + advance > widthLimit) {
            if (character == u' ') {
                endLineAt(i + 1, lineWidth);
                lineWidth = 0;
                continue;
            }
            if (afterBlank > lineStart) {
                const qreal carried = lineWidth - widthAfterBlank;
                endLineAt(afterBlank, widthAfterBlank);
                lineWidth = carried;
            }
            if (i > lineStart && lineWidth + advance > widthLimit) {
                endLineAt(i, lineWidth);
                lineWidth = 0;
            }
        }
        lineWidth += advance;
        if (character == u' ') {
            afterBlank = i + 1;
            widthAfterBlank = lineWidth;
        }
    }
    lines.widest = std::max(lines.widest, lineWidth);
    return lines;
}

}  // namespace forms
