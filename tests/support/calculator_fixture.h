#pragma once

#include <QtTest>

#include "create_forms.h"
#include "form_window.h"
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
    void createWindows()
    {
        forms::Application->setDecimalSymbolSource([] { return std::string("."); });
        createForms(*forms::Application);
    }

    // The forms created and the main window shown and active. A server
    // without a window manager activates nothing by itself.
    void showMainWindow()
    {
        createWindows();
        forms::Application->showMainForm(forms::kShowDefault);
        QWidget *main = forms::Application->mainForm()->peer();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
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
        bool timedOut = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        deadline.start(kWindowDeadline);
        const int code = forms::Application->run(showCommand);
        if (timedOut)
            QTest::qFail("the loop was still running at the deadline", __FILE__, __LINE__);
        return code;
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
