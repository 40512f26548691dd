// The controls at a desktop scale of 1.5, where a logical pixel's edges fall
// between device pixels: every line of a frame must still reach the screen.
#include <QtTest>

#include "window/system_colours.h"
#include "controls/list_box_peer.h"
#include "window_guard.h"

class TestFractionalScale : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void listKeepsEveryLineOfItsFrame_data();
    void listKeepsEveryLineOfItsFrame();
};

void TestFractionalScale::cleanup()
{
    testing_support::verifyNoOtherWindowVisible();
}

void TestFractionalScale::listKeepsEveryLineOfItsFrame_data()
{
    QTest::addColumn<int>("top");  // in the window; an odd one falls between device pixels
    QTest::addColumn<int>("lines");
    QTest::newRow("whole device pixel, empty") << 104 << 0;
    QTest::newRow("between device pixels, empty") << 105 << 0;
    QTest::newRow("between device pixels, scrolling") << 105 << 20;
}

void TestFractionalScale::listKeepsEveryLineOfItsFrame()
{
    QFETCH(int, top);
    QFETCH(int, lines);
    QWidget window;
    window.resize(200, 260);
    forms::ListBoxPeer list(&window);
    list.setGeometry(16, top, 121, 97);
    list.setFocusPolicy(Qt::NoFocus);  // no focus frame over the lines
    for (int i = 0; i < lines; ++i)
        list.append(QStringLiteral("line"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    QCOMPARE(ratio, 1.5);
    const QColor background = shown.pixelColor(2, 2);

    // The strongest contrast with the background among the device pixels
    // within a logical pixel of an edge, across it through the list's middle.
    const auto edgeContrast = [&](QPointF edge, QPoint step) {
        double strongest = 1;
        const QPoint centre = (edge * ratio).toPoint();
        for (int i = -2; i <= 2; ++i)
            strongest = std::max(strongest, forms::contrastRatio(shown.pixelColor(centre + i * step), background));
        return strongest;
    };
    const QRectF edges = QRectF(list.geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF middle = edges.center();
    const struct {
        const char *name;
        QPointF edge;
        QPoint step;
    } sides[] = {
        {"top", {middle.x(), edges.top()}, {0, 1}},
        {"bottom", {middle.x(), edges.bottom()}, {0, 1}},
        {"left", {edges.left(), middle.y()}, {1, 0}},
    };
    for (const auto &side : sides) {
        const double contrast = edgeContrast(side.edge, side.step);
        QVERIFY2(contrast >= 1.5, qPrintable(QString("%1 %2").arg(side.name).arg(contrast)));
    }
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication application(argc, argv);
    TestFractionalScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fractional_scale.moc"
