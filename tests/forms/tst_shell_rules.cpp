// The text rules of the application shell: the program file's name decoded
// under the C library's locale, the title's lowering by Qt's case rules and
// the title shown as written.
#include <QtTest>

#include <clocale>

#include "application_title.h"
#include "application/program_file.h"
#include "application/literal_title.h"

class TestShellRules : public QObject {
    Q_OBJECT
private slots:
    void fileNameUnderLocale_data();
    void fileNameUnderLocale();
    void titleLowersBeyondTheBasicPlane();
    void titleShownAsWritten_data();
    void titleShownAsWritten();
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

QTEST_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
