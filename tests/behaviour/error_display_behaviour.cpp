// The error display: one box captioned with the application title, its
// text the failure's message with a full stop after a last character above
// it in the character table, and nothing after one at or below it.

#include <stdexcept>

#include "calculator_behaviour.h"

namespace behaviour {
namespace {

TEST_F(CalculatorBehaviour, TheErrorBoxAddsAFullStopOnlyAfterACharacterAboveIt)
{
    const struct {
        const char *message;
        const char *shown;
    } cases[] = {
        {"Done.", "Done."},       {"Why?", "Why?."},         {"a colon:", "a colon:."},
        {"Ошибка", "Ошибка."},    {"2", "2."},               {"Stop!", "Stop!"},
        {"(closed)", "(closed)"}, {"a blank ", "a blank "}, {"", ""},
    };
    for (const auto &[message, shown] : cases) {
        SCOPED_TRACE(message);
        const SeenBox box =
            errorBoxesOf([message] { forms::Application->showException(std::runtime_error(message)); });
        ASSERT_EQ(box.count, 1);
        EXPECT_EQ(box.caption, forms::Application->title());
        EXPECT_EQ(box.text, shown);
        EXPECT_EQ(box.buttons, 1);
    }
}

}  // namespace
}  // namespace behaviour
