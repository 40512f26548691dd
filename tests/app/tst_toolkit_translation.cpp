// Qt's own texts follow the user's language: the operand fields' standard
// editing menu reads in Russian under Russian settings and keeps Qt's English
// under others. The run's own settings are Russian (set where the test is
// added), which the start of the program must pick up by itself.
#include <QtTest>

#include <QMenu>

#include "calculator_fixture.h"
#include "application/toolkit_translation.h"
#include "layer_peers.h"
#include "unit1.h"

namespace {

// The visible texts of Edit1's editing menu, without access-key marks and
// shortcuts.
QStringList editingMenuOfEdit1()
{
    std::unique_ptr<QMenu> menu(Form1->Edit1->peer()->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts;
}

// As Debian's qt6-translations-l10n words them.
const QStringList kRussian = {QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"),
                              QStringLiteral("Вырезать"), QStringLiteral("Копировать"),
                              QStringLiteral("Вставить"), QStringLiteral("Удалить"),
                              QStringLiteral("Выделить всё")};
const QStringList kQtDefault = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};

}  // namespace

class TestToolkitTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: it reads what the start of the program loaded.
    void startsInTheUsersLanguage();
    void followsTheLanguage_data();
    void followsTheLanguage();

private:
    testing_support::CalculatorFixture windows;
};

void TestToolkitTranslation::initTestCase()
{
    // Without Russian settings the first test would prove nothing.
    QCOMPARE(QLocale::system().uiLanguages().value(0), QStringLiteral("ru-RU"));
}

void TestToolkitTranslation::init()
{
    windows.createWindows();
}

void TestToolkitTranslation::cleanup()
{
    windows.destroyWindows();
}

void TestToolkitTranslation::startsInTheUsersLanguage()
{
    QCOMPARE(editingMenuOfEdit1(), kRussian);
}

void TestToolkitTranslation::followsTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Russian") << "ru_RU" << kRussian;
    // The language counts, not the country.
    QTest::newRow("Russian in Ukraine") << "ru_UA" << kRussian;
    QTest::newRow("C") << "C" << kQtDefault;
    QTest::newRow("US English") << "en_US" << kQtDefault;
    // Back from a translation to none.
    QTest::newRow("Russian, then C") << "ru_RU|C" << kQtDefault;
}

void TestToolkitTranslation::followsTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    for (const QString &name : locale.split(QLatin1Char('|')))
        forms::loadToolkitTranslation(QLocale(name));
    QCOMPARE(editingMenuOfEdit1(), texts);
}

CALCULATOR_TEST_MAIN(TestToolkitTranslation)

#include "tst_toolkit_translation.moc"
