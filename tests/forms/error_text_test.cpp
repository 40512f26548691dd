// The full stop that the error box adds to a failure's message, the same on
// both sides of the layer.

#include <gtest/gtest.h>

#include <string>

#include "error_text.h"

namespace {

using namespace std::string_literals;

TEST(ErrorText, AFullStopFollowsOnlyALastCharacterAboveIt)
{
    const struct {
        const char *name;
        std::string message;
        std::string shown;
    } cases[] = {
        // clang-format off
        {"letter", "Floating point division by zero", "Floating point division by zero."},
        {"Cyrillic letter", "Ошибка", "Ошибка."},
        {"digit", "line 5", "line 5."},
        {"colon", "reason:", "reason:."},
        {"question mark", "why?", "why?."},
        {"slash, just above the full stop", "a/", "a/."},
        {"full stop", "done.", "done."},
        {"exclamation mark", "stop!", "stop!"},
        {"closing parenthesis", "(x)", "(x)"},
        {"apostrophe", "'abc' is not a valid floating point value'", "'abc' is not a valid floating point value'"},
        {"comma", "a,", "a,"},
        {"hyphen", "a-", "a-"},
        {"blank", "a ", "a "},
        {"double quote", "\"", "\""},
        {"empty", "", ""},
        // A NUL is a character like any other, not the message's end.
        {"NUL inside", "'1\0" "2' is not"s, "'1\0" "2' is not."s},
        {"NUL last", "a\0"s, "a\0"s},
        // clang-format on
    };
    for (const auto &[name, message, shown] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(forms::errorBoxText(message), shown);
    }
}

}  // namespace
