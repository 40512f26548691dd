// Real input on a real X server: clicks and keys through XTest (xdotool), as
// a user's mouse and keyboard give them, where the offscreen platform would
// hand the events straight to Qt. The accessibility tree reports only the
// style's own click area of a radio button or check box, so the clicks land
// near the right end of the stored rectangles, past the captions; the
// keypad's decimal key arrives as the X server's keyboard map makes it.
#include <QtTest>

#include <QAccessible>

#include "calculator_fixture.h"
#include "layer_peers.h"
#include "unit1.h"
#include "unit2.h"
#include "xtest_input.h"

namespace {

using testing_support::realClick;
using testing_support::runXdotool;

// The place near the right end of a control's rectangle, on the screen;
// outside the area the style and the accessibility tree give it.
QPoint nearRightEnd(QWidget *control)
{
    return control->mapToGlobal(QPoint(control->width() - 3, control->height() / 2));
}

}  // namespace

class TestRealClicks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void radioGroupTakesClicksPastTheCaptions();
    void checkBoxTakesAClickPastItsCaption();
    void keypadDecimalKeyTypesTheSeparator();

private:
    testing_support::CalculatorFixture windows;
};

void TestRealClicks::init()
{
    windows.showMainWindow();
}

void TestRealClicks::cleanup()
{
    windows.destroyWindows();
}

void TestRealClicks::radioGroupTakesClicksPastTheCaptions()
{
    const QPoint onSecond = nearRightEnd(Form1->RadioButton2->peer());
    QVERIFY(!QAccessible::queryAccessibleInterface(Form1->RadioButton2->peer())->rect().contains(onSecond));
    QVERIFY(realClick(onSecond, 1));
    QTRY_VERIFY(Form1->RadioButton2->peer()->Checked());
    QVERIFY(!Form1->RadioButton1->peer()->Checked());

    // A right click there opens the context menu, and neither moves the focus
    // nor checks anything.
    QVERIFY(realClick(nearRightEnd(Form1->RadioButton3->peer()), 3));
    QTRY_VERIFY(Form1->PopupMenu1->peer()->isVisible());
    QCOMPARE(QApplication::focusWidget(), Form1->RadioButton2->peer());
    QVERIFY(runXdotool({"key", "Escape"}));
    QTRY_VERIFY(!Form1->PopupMenu1->peer()->isVisible());
    QVERIFY(Form1->RadioButton2->peer()->Checked() && !Form1->RadioButton3->peer()->Checked());

    // Tab from the first field still reaches the group at its checked button.
    QVERIFY(realClick(Form1->Edit1->peer()->mapToGlobal(Form1->Edit1->peer()->rect().center()), 1));
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1->peer());
    QVERIFY(runXdotool({"key", "Tab", "Tab", "Tab"}));
    QTRY_COMPARE(QApplication::focusWidget(), Form1->RadioButton2->peer());
}

void TestRealClicks::checkBoxTakesAClickPastItsCaption()
{
    const QPoint place = nearRightEnd(Form1->CheckBox1->peer());
    QVERIFY(!QAccessible::queryAccessibleInterface(Form1->CheckBox1->peer())->rect().contains(place));
    QVERIFY(realClick(place, 1));
    QTRY_VERIFY(Form1->CheckBox1->peer()->Checked());
    QVERIFY(realClick(place, 1));
    QTRY_VERIFY(!Form1->CheckBox1->peer()->Checked());
}

void TestRealClicks::keypadDecimalKeyTypesTheSeparator()
{
    forms::Application->setDecimalSymbolSource([] { return std::string(","); });
    QVERIFY(realClick(Form1->Edit1->peer()->mapToGlobal(Form1->Edit1->peer()->rect().center()), 1));
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1->peer());
    QVERIFY(runXdotool({"key", "1", "KP_Decimal", "5"}));
    QTRY_COMPARE(Form1->Edit1->peer()->Text(), QStringLiteral("1,5"));
}

CALCULATOR_TEST_MAIN(TestRealClicks)

#include "tst_real_clicks.moc"
