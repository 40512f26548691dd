// The two text rules of the application shell: the title from the program
// file's path, and the full stop of the error box.
#include <QtTest>

#include "application_title.h"
#include "error_text.h"

class TestShellRules : public QObject {
    Q_OBJECT
private slots:
    void title_data();
    void title();
    void fullStop_data();
    void fullStop();
};

void TestShellRules::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // A full stop in a folder name does not count.
    QTest::newRow("upper case file") << "/opt/My.Apps/MYTOOL.EXE" << "Mytool";
    QTest::newRow("lower case file") << "/usr/bin/mytool.exe" << "mytool";
    QTest::newRow("first full stop cuts") << "/x/My.Tool.exe" << "My";
    QTest::newRow("no full stop") << "/usr/bin/vychislon" << "vychislon";
    QTest::newRow("first letter kept") << "/usr/bin/vYCHISLON" << "vychislon";
    QTest::newRow("Cyrillic lowered") << "/usr/bin/ВЫЧИСЛОН" << "Вычислон";
    QTest::newRow("bare name") << "CALC" << "Calc";
    QTest::newRow("leading full stop") << "/usr/bin/.hidden" << "";
    // Only the first 255 characters of the path count.
    QTest::newRow("cut at 255") << "/" + QString(250, u'd') + "/ABCDEFGH" << "Abc";
    QTest::newRow("cut counts characters") << "/" + QString(250, u'я') + "/ЖЖЖЖЖЖЖ" << "Жжж";
}

void TestShellRules::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(forms::applicationTitle(path), title);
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

QTEST_GUILESS_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
