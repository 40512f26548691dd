// The error display under Wine: the text a failure's message is shown with.

#include <stdexcept>
#include <string>

#include "calculator_windows.h"
#include "message_loop.h"
#include "wide_text.h"

namespace {

// A full stop follows a last character above it in the character table, and
// nothing follows one at or below it.
TEST_F(CalculatorWindows, TheErrorBoxAddsAFullStopOnlyAfterACharacterAboveIt)
{
    const struct {
        const char *message;
        const wchar_t *shown;
    } cases[] = {
        {"Done.", L"Done."},
        {"Why?", L"Why?."},
        {"a colon:", L"a colon:."},
        {"Ошибка", L"Ошибка."},
        {"2", L"2."},
        {"Stop!", L"Stop!"},
        {"(closed)", L"(closed)"},
        {"a blank ", L"a blank "},
        {"", L""},
    };
    for (const auto &[message, shown] : cases) {
        SCOPED_TRACE(message);
        const SeenErrorBox seen =
            errorBoxOf([this, message] { application_.showException(std::runtime_error(message)); });
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.caption, L"Mytool");
        EXPECT_EQ(seen.text, shown);
    }
}

// A failure while the application window handles a message goes to the
// error box and does not cross the system's code: here the regional
// settings' change, whose decimal symbol cannot be read.
TEST_F(CalculatorWindows, AFailureInTheApplicationWindowsProcedureIsShownInTheErrorBox)
{
    bool refuse = false;
    application_.setDecimalSymbolSource([&refuse] {
        if (refuse)
            throw std::runtime_error("the settings are not readable");
        return std::string(".");
    });
    refuse = true;
    const SeenErrorBox seen = errorBoxOf([] { SendMessageW(forms::applicationWindow(), WM_SETTINGCHANGE, 0, 0); });
    refuse = false;
    application_.setDecimalSymbolSource({});
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, L"the settings are not readable.");
    EXPECT_TRUE(IsWindowEnabled(form1()));
}

}  // namespace
