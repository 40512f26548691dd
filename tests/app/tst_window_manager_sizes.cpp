// The main window under a real window manager, run once under openbox, which
// gives a window the sizes it asks for, and once under i3, a tiling one that
// gives it the size of its tile and refuses any other: whatever size the
// window manager gives, the whole window is painted, the client area in the
// window colour, and the controls stay where they stood.
#include <QtTest>

#include <QScreen>

#include "calculator_fixture.h"
#include "layer_peers.h"
#include "unit1.h"
#include "unit2.h"

namespace {

// The window's pixels as the X server holds them, at the size the window
// manager gave it.
QImage shownPixels(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

// What is not yet as it should be, empty once the window stands at the size
// the widget has and every pixel right of the controls or below them has the
// colour of the pixel at the left edge of its row (the menu bar's colour
// along the menu bar, the window colour below it). A part of the window that
// was never painted keeps whatever the server had there.
QString notPainted(forms::FormWindow *window)
{
    const QImage pixels = shownPixels(window);
    if (pixels.size() != window->size())
        return QStringLiteral("shown at %1x%2, laid out at %3x%4")
            .arg(pixels.width())
            .arg(pixels.height())
            .arg(window->width())
            .arg(window->height());
    const QSize controls = window->clientArea()->minimumSize();
    const QPoint controlsEnd = window->clientArea()->mapTo(window, QPoint(controls.width(), controls.height()));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = y < controlsEnd.y() ? controlsEnd.x() : 0; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) != pixels.pixel(0, y))
                return QStringLiteral("unpainted at %1,%2 of %3x%4")
                    .arg(x)
                    .arg(y)
                    .arg(pixels.width())
                    .arg(pixels.height());
    return {};
}

}  // namespace

class TestWindowManagerSizes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theWholeWindowIsPaintedAtEverySizeTheWindowManagerGives();

private:
    testing_support::CalculatorFixture windows;
};

void TestWindowManagerSizes::init()
{
    windows.showMainWindow();
}

void TestWindowManagerSizes::cleanup()
{
    windows.destroyWindows();
}

// As the window manager first gives it, and after the program asks for a
// larger size, which openbox gives and i3 refuses.
void TestWindowManagerSizes::theWholeWindowIsPaintedAtEverySizeTheWindowManagerGives()
{
    forms::FormWindow *window = Form1->peer();
    QWidget *field = Form1->Edit1->peer();
    const QPoint fieldPlace = field->mapTo(window, QPoint(0, 0));
    QTRY_VERIFY(window->frameGeometry() != window->geometry());  // framed
    QTRY_COMPARE(notPainted(window), QString());
    QCOMPARE(field->mapTo(window, QPoint(0, 0)), fieldPlace);

    window->resize(window->size() + QSize(200, 150));
    QTRY_COMPARE(notPainted(window), QString());
    QCOMPARE(field->mapTo(window, QPoint(0, 0)), fieldPlace);
}

CALCULATOR_TEST_MAIN(TestWindowManagerSizes)

#include "tst_window_manager_sizes.moc"
