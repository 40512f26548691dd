// The application title from the program file's path, the same rule on
// both sides of the layer: each side's own case rules lower it, which agree
// on every text here.

#include <gtest/gtest.h>

#include <string>

#include "application_title.h"

namespace {

struct Case {
    const char *what;
    std::u16string path;
    char16_t separator;
    std::u16string title;
};

const std::u16string grin = u"\U0001F600";  // two UTF-16 units

std::u16string repeated(const std::u16string &text, std::size_t times)
{
    std::u16string result;
    for (; times > 0; --times)
        result += text;
    return result;
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopLoweredAfterTheFirstCharacter)
{
    const Case cases[] = {
        // A full stop in a folder name does not count.
        {"upper case file", u"/opt/My.Apps/MYTOOL.EXE", u'/', u"Mytool"},
        {"Windows path", u"D:\\My.Apps\\MYTOOL.EXE", u'\\', u"Mytool"},
        {"the other side's separator is part of the name", u"D:\\My.Apps\\MYTOOL.EXE", u'/', u"D:\\my"},
        {"lower case file", u"/usr/bin/mytool.exe", u'/', u"mytool"},
        {"first full stop cuts", u"/x/My.Tool.exe", u'/', u"My"},
        {"no full stop", u"/usr/bin/vychislon", u'/', u"vychislon"},
        {"first letter kept", u"/usr/bin/vYCHISLON", u'/', u"vychislon"},
        {"Cyrillic lowered", u"C:\\Программы\\ВЫЧИСЛОН.EXE", u'\\', u"Вычислон"},
        {"bare name", u"CALC", u'/', u"Calc"},
        {"leading full stop", u"/usr/bin/.hidden", u'/', u""},
        {"empty path", u"", u'/', u""},
        {"first character beyond the plane kept whole", u"/x/\U00010400ABC", u'/', u"\U00010400abc"},
    };
    for (const Case &row : cases)
        EXPECT_EQ(forms::applicationTitle(row.path, row.separator), row.title) << row.what;
}

TEST(ApplicationTitle, KeepsTheFirst255CharactersOfThePath)
{
    const Case cases[] = {
        {"ASCII", u"/" + std::u16string(250, u'd') + u"/ABCDEFGH", u'/', u"Abc"},
        {"Cyrillic", u"/" + std::u16string(250, u'я') + u"/ЖЖЖЖЖЖЖ", u'/', u"Жжж"},
        {"Windows path", u"C:\\" + std::u16string(240, u'a') + u"\\ABCDEFGHIJKLMNOPQRSTUVWXYZ.exe", u'\\',
         u"Abcdefghijk"},
        // A character beyond the Basic Multilingual Plane counts once, and
        // the cut never splits its pair of surrogates.
        {"code points", u"/" + std::u16string(250, u'd') + u"/" + repeated(grin, 7), u'/', repeated(grin, 3)},
        {"code points on Windows", u"C:\\" + std::u16string(240, u'a') + u"\\" + repeated(grin, 20), u'\\',
         repeated(grin, 11)},
        {"a lone surrogate counts as one", u"/" + std::u16string(250, u'd') + u"/\xD800" + u"ABCDE", u'/',
         u"\xD800" u"ab"},
    };
    for (const Case &row : cases)
        EXPECT_EQ(forms::applicationTitle(row.path, row.separator), row.title) << row.what;
}

}  // namespace
