// The error display under Wine: a failure in the application window's own
// procedure. (The box's caption and text are the behaviour suite's.)

#include <stdexcept>
#include <string>

#include "calculator_windows.h"
#include "application/message_loop.h"
#include "application/wide_text.h"
#include "application/application_toolkit.h"

namespace {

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
