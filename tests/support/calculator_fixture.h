#pragma once

#include <QtTest>

#include <optional>

#include "create_forms.h"
#include "window/form_window.h"
#include "forms/start_show_command.h"
#include "forms/t_application.h"
#include "forms/t_form.h"
#include "window_guard.h"

namespace testing_support {

// The calculator's windows for the tests of one test class, which holds one
// of these: its init() creates them, its cleanup() destroys them after
// checking that no other window is left up, and a modal window that stays
// open past the deadline is closed as a failure throughout.
class CalculatorFixture {
public:
    // The forms created, none shown, with the full stop as the decimal symbol
    // whatever the regional settings of the run, since the tests type it.
    static void createWindows()
    {
        forms::Application->setDecimalSymbolSource([] { return std::string("."); });
        createForms(*forms::Application);
    }

    // The forms created and the main window shown and active.
    void showMainWindow()
    {
        createWindows();
        QVERIFY(showMainWindowActive());
    }

    // Shows the main window and makes it active, which a server without a
    // window manager does not do by itself; false when either takes longer
    // than Qt Test's wait.
    static bool showMainWindowActive()
    {
        forms::Application->showMainForm(forms::kShowDefault);
        QWidget *main = forms::Application->mainForm()->peer();
        if (!QTest::qWaitForWindowExposed(main))
            return false;
        main->activateWindow();
        return QTest::qWaitForWindowActive(main);
    }

    void destroyWindows()
    {
        const forms::TForm *main = forms::Application->mainForm();
        verifyNoOtherWindowVisible({main ? main->peer() : nullptr});
        forms::Application->destroyForms();
        verifyNoOtherWindowVisible();
    }

    // Runs the application's loop as main does and returns its exit code; a
    // loop that nothing ended by the deadline is ended and fails the test.
    int runTheLoop(int showCommand = forms::kShowDefault)
    {
        const std::optional<int> code = runTheLoopUntilTheDeadline(showCommand);
        if (!code)
            QTest::qFail("the loop was still running at the deadline", __FILE__, __LINE__);
        return code.value_or(1);
    }

    // The loop's exit code, or nothing when the loop was ended at the deadline.
    static std::optional<int> runTheLoopUntilTheDeadline(int showCommand = forms::kShowDefault)
    {
        bool timedOut = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        deadline.start(kWindowDeadline);
        const int code = forms::Application->run(showCommand);
        return timedOut ? std::nullopt : std::optional(code);
    }

private:
    ModalWindowCloser closer_;
};

}  // namespace testing_support

// main() for the tests of the calculator's windows: the application object as
// the program's main makes it, then the test object.
#define CALCULATOR_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                              \
    {                                                                                             \
        forms::TApplication application(argc, argv, calculatorStartupDuties());                   \
        TestObject test;                                                                          \
        return QTest::qExec(&test, argc, argv);                                                   \
    }
