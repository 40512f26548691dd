// The line breaking shared by both sides of the layer, on a font of whole
// widths made up for the test: every character 1 wide but "W" (3) and the
// emoji U+1F600 (2); the combining acute U+0301 and the combining stem
// U+1D165 are marks, 1 wide, so that one would overflow a full line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_lines.h"

namespace {

forms::CharacterMeasure measure(char32_t code)
{
    switch (code) {
    case U'W':
        return {3, false};
    case U'\U0001F600':
        return {2, false};
    case U'\u0301':
    case U'\U0001D165':
        return {1, true};
    default:
        return {1, false};
    }
}

struct Case {
    const char *name;
    std::u16string text;
    double limit;
    std::vector<std::ptrdiff_t> starts;
    double widest;
};

TEST(MessageLines, BreakAtBlanksInsideLongWordsAndAfterLineFeeds)
{
    const Case cases[] = {
        {"empty", u"", 5, {0}, 0},
        {"fits", u"ab cd", 5, {0}, 5},
        // A blank that fits counts in the width.
        {"after the blank before the word that does not fit", u"aaaa bbbb", 6, {0, 5}, 5},
        {"the blank that does not fit stays, unseen", u"aaaa bb", 4, {0, 5}, 4},
        {"a word wider than the limit is cut where it fills the line", u"aaaaaaaaaa", 4, {0, 4, 8}, 4},
        {"a cut word's rest goes on with the next word", u"aaaaaa bb", 4, {0, 4, 7}, 4},
        {"a line feed ends a line", u"aa\nbb", 10, {0, 3}, 2},
        {"wide characters", u"WWW", 7, {0, 2}, 6},
        // Never between a character and its mark, nor inside a pair.
        {"a mark stays with its character", u"aaa\u0301b", 3, {0, 4}, 4},
        {"a mark outside the basic plane stays too", u"aaa\U0001D165b", 3, {0, 5}, 4},
        {"a pair is not parted", u"aa\U0001F600a", 3, {0, 2}, 3},
        {"tabs and returns are as wide as blanks", u"a\tb\rc", 5, {0}, 5},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const forms::MessageLines lines = forms::breakIntoLines(test.text, test.limit, measure);
        EXPECT_EQ(lines.starts, test.starts);
        EXPECT_EQ(lines.widest, test.widest);
    }
}

// Each distinct character is measured once, however long the text.
TEST(MessageLines, MeasuresEachCharacterOnce)
{
    std::u16string text;
    for (int i = 0; i < 100000; ++i)
        text += u"ab \U0001F600";
    int asked = 0;
    forms::breakIntoLines(text, 50, [&asked](char32_t code) {
        ++asked;
        return measure(code);
    });
    EXPECT_EQ(asked, 4);
}

}  // namespace
