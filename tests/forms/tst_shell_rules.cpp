// The text rules of the application shell: the program file's name decoded
// under the C library's locale, the title's lowering by Qt's case rules and
// the title shown as written, and the full stop of the error box.
#include <QtTest>

#include <clocale>

#include "application_title.h"
#include "program_file.h"
#include "error_text.h"
#include "literal_title.h"

class TestShellRules : public QObject {
    Q_OBJECT
private slots:
    void fileNameUnderLocale_data();
    void fileNameUnderLocale();
    void titleLowersBeyondTheBasicPlane();
    void titleShownAsWritten_data();
    void titleShownAsWritten();
    void fullStop_data();
    void fullStop();
};

void TestShellRules::fileNameUnderLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("Latin-1 under a Latin-1 locale") << QByteArray("de_DE.ISO-8859-1") << QByteArray("\xC4RGER")
                                                    << QStringLiteral("\u00C4RGER");
    QTest::newRow("UTF-8 under a UTF-8 locale") << QByteArray("C.UTF-8") << QByteArray("\xD0\x96\xF0\x9F\x98\x80")
                                                << QStringLiteral("\u0416\U0001F600");
    // No locale (unset or not installed) leaves the C locale's ASCII; names
    // are then taken as UTF-8, as Qt takes them.
    QTest::newRow("UTF-8 under the C locale") << QByteArray("C") << QByteArray("\xD0\x96") << QStringLiteral("\u0416");
    // A byte that starts no character of the locale's set stands for itself
    // as the replacement character, and the rest still decodes.
    QTest::newRow("Latin-1 under a UTF-8 locale") << QByteArray("C.UTF-8") << QByteArray("\xC4RGER")
                                                  << QStringLiteral("\uFFFDRGER");
}

void TestShellRules::fileNameUnderLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, name);
    QFETCH(QString, decoded);
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()), "the locale is missing; LOCPATH=" + qgetenv("LOCPATH"));
    const QString seen = forms::decodedFileName(name);
    std::setlocale(LC_ALL, "C");
    QCOMPARE(seen, decoded);
}

// Qt's case rules lower characters beyond the Basic Multilingual Plane too
// (the Windows system's work unit by unit and leave them).
void TestShellRules::titleLowersBeyondTheBasicPlane()
{
    QCOMPARE(forms::applicationTitle(u"/x/\U00010400\U00010400\U00010400", u'/'),
             std::u16string(u"\U00010400\U00010428\U00010428"));
}

void TestShellRules::titleShownAsWritten_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("placeholder") << "Calc[*]";
    QTest::newRow("placeholder twice in a row") << "[*][*]";
    QTest::newRow("placeholders apart") << "[*]a[*]";
    QTest::newRow("plain") << "Вычислон";
}

void TestShellRules::titleShownAsWritten()
{
    // What Qt makes of a window title before it shows it, with the
    // "modified" mark on, which would otherwise take the placeholder's place.
    QFETCH(QString, title);
    QWidget window;
    window.setWindowTitle(forms::literalWindowTitle(title));
    window.setWindowModified(true);
    window.winId();
    QCOMPARE(window.windowHandle()->title(), title);
}

void TestShellRules::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point division by zero" << "Floating point division by zero.";
    QTest::newRow("Cyrillic letter") << "Ошибка" << "Ошибка.";
    QTest::newRow("digit") << "line 5" << "line 5.";
    QTest::newRow("colon") << "reason:" << "reason:.";
    QTest::newRow("question mark") << "why?" << "why?.";
    QTest::newRow("full stop") << "done." << "done.";
    QTest::newRow("exclamation mark") << "stop!" << "stop!";
    QTest::newRow("closing parenthesis") << "(x)" << "(x)";
    QTest::newRow("apostrophe") << "'abc' is not a valid floating point value'" << "'abc' is not a valid floating point value'";
    QTest::newRow("comma") << "a," << "a,";
    QTest::newRow("hyphen") << "a-" << "a-";
    QTest::newRow("blank") << "a " << "a ";
    QTest::newRow("double quote") << "\"" << "\"";
    QTest::newRow("slash, just above the full stop") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
    // A NUL is a character like any other, not the message's end.
    QTest::newRow("NUL inside") << QString("'1") + QChar(0) + "2' is not" << QString("'1") + QChar(0) + "2' is not.";
    QTest::newRow("NUL last") << QString("a") + QChar(0) << QString("a") + QChar(0);
}

void TestShellRules::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(forms::errorBoxText(message.toStdString())), shown);
}

QTEST_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
