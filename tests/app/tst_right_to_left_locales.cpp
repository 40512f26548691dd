// Under the settings of a right-to-left language (the run's own, Hebrew or
// Arabic, set where the test is added) the windows keep their left-to-right
// layout: «Файл» first in the menu bar, the boxes of the radio buttons and of
// the check box left of their captions, the drop-down's arrow at the right,
// the error box's icon left of its text; while Qt's own texts still come in
// the user's language.
#include <QtTest>

#include <QComboBox>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <clocale>
#include <stdexcept>

#include "calculator_fixture.h"
#include "error_box_catcher.h"
#include "layer_peers.h"
#include "unit1.h"

namespace {

// The script of the language that the run's settings name.
QChar::Script expectedScript()
{
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    return language == QLatin1String("he") ? QChar::Script_Hebrew : QChar::Script_Arabic;
}

bool isWrittenIn(const QString &text, QChar::Script script)
{
    return std::any_of(text.begin(), text.end(), [script](QChar c) { return c.script() == script; });
}

// Where a check box's or radio button's box stands against the widget's
// middle, as its style draws it.
bool indicatorIsLeft(QAbstractButton *button, QStyle::SubElement indicator)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect box = button->style()->subElementRect(indicator, &option, button);
    return box.isValid() && box.center().x() < button->width() / 2;
}

}  // namespace

class TestRightToLeftLocales : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void qtTextsAreTranslated();
    void menuBarReadsLeftToRight();
    void boxesStandLeftOfTheirCaptions();
    void dropDownArrowStaysRight();
    void errorBoxIconStandsLeft();

private:
    testing_support::CalculatorFixture windows;
};

void TestRightToLeftLocales::initTestCase()
{
    // The locale is made for the run (LOCPATH); without it the C library
    // would fall back to C and the run would prove less than it says.
    const char *locale = std::setlocale(LC_ALL, nullptr);
    QVERIFY2(locale && QByteArray(locale) == qgetenv("LC_ALL"), locale);
    QCOMPARE(QLocale::system().textDirection(), Qt::RightToLeft);
}

void TestRightToLeftLocales::init()
{
    windows.showMainWindow();
}

void TestRightToLeftLocales::cleanup()
{
    windows.destroyWindows();
}

void TestRightToLeftLocales::qtTextsAreTranslated()
{
    std::unique_ptr<QMenu> menu(Form1->Edit1->peer()->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    QVERIFY2(std::all_of(texts.begin(), texts.end(), [](const QString &text) { return isWrittenIn(text, expectedScript()); }),
             qPrintable(texts.join(QLatin1String(" | "))));
}

void TestRightToLeftLocales::menuBarReadsLeftToRight()
{
    auto *bar = Form1->peer()->findChild<QMenuBar *>();
    QVERIFY(bar);
    const QRect file = bar->actionGeometry(Form1->N1->peer()->action());
    const QRect help = bar->actionGeometry(Form1->N4->peer()->action());
    QVERIFY2(file.right() < help.left(), qPrintable(QStringLiteral("«Файл» at %1, «Помощь» at %2").arg(file.x()).arg(help.x())));
    QVERIFY2(file.left() < bar->width() / 2, qPrintable(QString::number(file.left())));
}

void TestRightToLeftLocales::boxesStandLeftOfTheirCaptions()
{
    QAbstractButton *const radios[] = {Form1->RadioButton1->peer(), Form1->RadioButton2->peer(), Form1->RadioButton3->peer(),
                                       Form1->RadioButton4->peer()};
    for (QAbstractButton *radio : radios)
        QVERIFY2(indicatorIsLeft(radio, QStyle::SE_RadioButtonIndicator), qPrintable(radio->text()));
    QVERIFY(indicatorIsLeft(Form1->CheckBox1->peer(), QStyle::SE_CheckBoxIndicator));
}

void TestRightToLeftLocales::dropDownArrowStaysRight()
{
    QComboBox *combo = Form1->ComboBox1->peer();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    QVERIFY2(arrow.isValid() && arrow.center().x() > combo->width() / 2, qPrintable(QString::number(arrow.x())));
}

void TestRightToLeftLocales::errorBoxIconStandsLeft()
{
    int iconRight = -1, textLeft = -1;
    const testing_support::SeenBox seen = testing_support::catchErrorBoxes(
        [] { forms::Application->showException(std::runtime_error("Floating point division by zero")); },
        [&] {
            QWidget *box = QApplication::activeModalWidget();
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (!label->pixmap().isNull())
                    iconRight = label->mapTo(box, QPoint(label->width(), 0)).x();
            const auto *message = box->findChild<QWidget *>("message");
            textLeft = message->mapTo(box, QPoint(0, 0)).x();
        });
    QCOMPARE(seen.count, 1);
    QVERIFY(iconRight >= 0);
    QVERIFY2(iconRight <= textLeft, qPrintable(QStringLiteral("icon ends at %1, text starts at %2").arg(iconRight).arg(textLeft)));
}

CALCULATOR_TEST_MAIN(TestRightToLeftLocales)

#include "tst_right_to_left_locales.moc"
