// Real clicks (XTest) in a main window whose controls do not fit it: run with
// a font of 192 dots per inch, which makes them twice their stored size in a
// window of the stored outer size. A click lands on the part of a control in
// view, and the view never moves under the pointer, so no click is lost.
#include <QtTest>

#include <QScrollArea>
#include <QScrollBar>

#include "calculator_fixture.h"
#include "layer_peers.h"
#include "unit1.h"
#include "unit2.h"
#include "xtest_input.h"

namespace {

using testing_support::realClick;
using testing_support::runXdotool;

QScrollArea *scrollArea()
{
    return qobject_cast<QScrollArea *>(Form1->peer()->centralWidget());
}

QPoint scrollPositions()
{
    return {scrollArea()->horizontalScrollBar()->value(), scrollArea()->verticalScrollBar()->value()};
}

// The part of a control in view, in the view's pixels.
QRect partInView(QWidget *control)
{
    QWidget *view = scrollArea()->viewport();
    return QRect(control->mapTo(view, QPoint(0, 0)), control->size()) & view->rect();
}

// A real click near the left edge of the part of `control` in view, where a
// view scrolling back to the left under the press would take the release off
// the control; the view stays where it was.
void clickThePartInView(QWidget *control)
{
    const QRect part = partInView(control);
    QVERIFY2(!part.isEmpty(), qPrintable(control->objectName()));
    const QPoint before = scrollPositions();
    QVERIFY(realClick(scrollArea()->viewport()->mapToGlobal(QPoint(part.left() + 3, part.center().y()))));
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QCOMPARE(scrollPositions(), before);
}

}  // namespace

class TestScrolledClicks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clicksOnControlsPartlyInViewAreNotLost();

private:
    testing_support::CalculatorFixture windows;
};

void TestScrolledClicks::init()
{
    windows.showMainWindow();
}

void TestScrolledClicks::cleanup()
{
    windows.destroyWindows();
}

// 1 ÷ 3 by the mouse, where «Разделить» stands partly beyond the view: were
// the click on it to scroll it into view, «Посчитать» would move under the
// next press.
void TestScrolledClicks::clicksOnControlsPartlyInViewAreNotLost()
{
    QWidget *divide = Form1->RadioButton4->peer();
    QWidget *calculate = Form1->Button1->peer();
    QTRY_VERIFY(scrollArea()->horizontalScrollBar()->maximum() > 0 && scrollArea()->verticalScrollBar()->maximum() > 0);
    QVERIFY(partInView(divide).width() < divide->width());

    clickThePartInView(Form1->Edit1->peer());
    QVERIFY(runXdotool({"key", "1"}));
    QTRY_COMPARE(Form1->Edit1->peer()->Text(), QStringLiteral("1"));
    clickThePartInView(Form1->Edit2->peer());
    QVERIFY(runXdotool({"key", "3"}));
    QTRY_COMPARE(Form1->Edit2->peer()->Text(), QStringLiteral("3"));
    clickThePartInView(divide);
    QTRY_VERIFY(Form1->RadioButton4->peer()->Checked());
    clickThePartInView(calculate);
    QTRY_COMPARE(Form1->Label1->peer()->Caption(), QStringLiteral("Результат = 0.333333333333333"));
}

CALCULATOR_TEST_MAIN(TestScrolledClicks)

#include "tst_scrolled_clicks.moc"
