// The application object's start-up rules on Qt's offscreen platform: the
// toolkit sees none of the command line, the program's start-up duties run
// where they must, and the report of a failure while the windows are
// created names the failure's real class.
#include <QtTest>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "error_box_catcher.h"
#include "failures.h"
#include "forms/t_application.h"
#include "window_guard.h"

namespace shell_test {

// A failure class of the program's own, outside the calculation's hierarchy.
class ReadFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the start-up duties saw when the application object ran them.
bool settingsEstablishedBeforeTheToolkit = false;
std::vector<std::string> decimalSymbolsHandedOver;

forms::StartupDuties recordingDuties()
{
    return {
        .iconResource = "pictures/MAINICON.ico",
        .establishFloatingPointSettings = [] { settingsEstablishedBeforeTheToolkit = !QCoreApplication::instance(); },
        .useDecimalSymbol =
            [](const std::string &symbol) {
                decimalSymbolsHandedOver.push_back(symbol);
                return std::string("|");
            },
    };
}

}  // namespace shell_test

using Failure = std::function<void()>;
Q_DECLARE_METATYPE(Failure)

class TestApplicationShell : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void toolkitSeesOnlyTheProgramsName();
    void startupDutiesRunWhereTheyMust();
    void startupFailureNamesItsClass_data();
    void startupFailureNamesItsClass();

private:
    testing_support::ModalWindowCloser closer;
};

void TestApplicationShell::cleanup()
{
    testing_support::verifyNoOtherWindowVisible();
}

// The floating-point settings come before the toolkit starts; the regional
// symbol is handed to the program, and the separator in force is the one it
// gives back, again when a source of the symbol is set.
void TestApplicationShell::startupDutiesRunWhereTheyMust()
{
    QVERIFY(shell_test::settingsEstablishedBeforeTheToolkit);
    QCOMPARE(shell_test::decimalSymbolsHandedOver.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(shell_test::decimalSymbolsHandedOver[0]), QString(QLocale::system().decimalPoint()));
    QCOMPARE(forms::Application->decimalSeparator(), std::string("|"));
    forms::Application->setDecimalSymbolSource([] { return std::string("\xD9\xAB"); });
    QCOMPARE(shell_test::decimalSymbolsHandedOver.back(), std::string("\xD9\xAB"));
}

void TestApplicationShell::toolkitSeesOnlyTheProgramsName()
{
    // main handed the application object Qt's own options, each of which
    // would change something.
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestApplicationShell::startupFailureNamesItsClass_data()
{
    QTest::addColumn<Failure>("fail");
    QTest::addColumn<QString>("report");
    QTest::newRow("conversion") << Failure([] { throw calc::EConvertError("'x' is not a valid floating point value"); })
                                << "EConvertError: 'x' is not a valid floating point value";
    QTest::newRow("division by zero") << Failure([] { throw calc::EZeroDivide("Floating point division by zero"); })
                                      << "EZeroDivide: Floating point division by zero";
    QTest::newRow("standard runtime error") << Failure([] { throw std::runtime_error("no pictures"); })
                                            << "std::runtime_error: no pictures";
    QTest::newRow("standard derived class") << Failure([] { throw std::out_of_range("index 7"); })
                                            << "std::out_of_range: index 7";
    QTest::newRow("out of memory") << Failure([] { throw std::bad_alloc(); }) << "std::bad_alloc: std::bad_alloc";
    QTest::newRow("a class of our own") << Failure([] { throw shell_test::ReadFailure("unreadable"); })
                                        << "shell_test::ReadFailure: unreadable";
}

void TestApplicationShell::startupFailureNamesItsClass()
{
    QFETCH(Failure, fail);
    QFETCH(QString, report);
    const testing_support::SeenBox box = testing_support::catchErrorBoxes([&fail] {
        try {
            fail();
        } catch (const std::exception &failure) {
            forms::Application->showStartupFailure(failure);
        }
    });
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("Application Error"));
    QCOMPARE(box.text, report);
}

int main(int argc, char *argv[])
{
    QTemporaryFile sheet;
    if (!sheet.open())
        return 1;
    sheet.write("* { background: red; }");
    sheet.flush();
    QByteArray sheetPath = sheet.fileName().toLocal8Bit();
    char reverse[] = "-reverse", title[] = "-qwindowtitle", foo[] = "Foo", style[] = "-stylesheet";
    char *options[] = {argv[0], reverse, title, foo, style, sheetPath.data(), nullptr};
    int optionCount = 6;
    forms::TApplication application(optionCount, options, shell_test::recordingDuties());
    TestApplicationShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application_shell.moc"
