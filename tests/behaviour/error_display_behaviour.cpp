// The error display: one box captioned with the application title, its
// text the failure's message with the full stop of the shared rule
// (tests/forms/error_text_test.cpp holds its cases), and one button.

#include <stdexcept>

#include "calculator_behaviour.h"

namespace behaviour {
namespace {

TEST_F(CalculatorBehaviour, TheErrorBoxShowsTheMessageWithItsFullStopUnderTheTitle)
{
    const struct {
        const char *message;
        const char *shown;
    } cases[] = {
        {"Ошибка", "Ошибка."},
        {"Stop!", "Stop!"},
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
