// The About window on Qt, met through "О программе": its text, picture and
// button as Qt shows them, the main window's clicks blocked meanwhile, its
// scrolling. Its place, modality, keys and result are the behaviour
// suite's (tests/behaviour).
#include <QtTest>

#include <QBitmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <cstring>
#include <link.h>

#include "calculator_fixture.h"
#include "layer_peers.h"
#include "unit1.h"
#include "unit2.h"
#include "user_input.h"

using testing_support::clickAsTheWindowSystem;

namespace {

// Runs `whileShown` inside the About window's own loop, then closes it as
// its close box does; returns what the About command returned to.
void showAbout(const std::function<void()> &whileShown)
{
    QTimer::singleShot(0, [whileShown] {
        QVERIFY(QTest::qWaitForWindowExposed(Form2->peer()));
        whileShown();
        Form2->peer()->close();
    });
    Form1->N5->peer()->action()->trigger();
}

bool imageFormatPluginLoaded()
{
    return dl_iterate_phdr([](dl_phdr_info *module, std::size_t, void *) {
        return std::strstr(module->dlpi_name, "/imageformats/") ? 1 : 0;
    }, nullptr) != 0;
}

}  // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // First, before a test reads a picture Qt's way.
    void picturesAndMenuBarLoadNoImagePlugin();
    void firstShowingAsDescribed();
    void textWrapsIntoCentredLines();
    void glyphIsTransparentWhereItsCornerColourIs();
    void mainWindowTakesNoInputMeanwhile();
    void opensShowingItsTopLeftHoweverItWasLeftScrolled();
    void applicationIconHasItsMask();
    void preparedOnlyOnceTheMainWindowHasPainted();

private:
    testing_support::CalculatorFixture windows;
};

void TestAboutWindow::init()
{
    windows.showMainWindow();
}

void TestAboutWindow::cleanup()
{
    windows.destroyWindows();
}

// Its caption, place, modality and result are the behaviour suite's; here
// what Qt carries: its parent, frame buttons, picture and button.
void TestAboutWindow::firstShowingAsDescribed()
{
    showAbout([] {
        QCOMPARE(Form2->peer()->windowHandle()->transientParent(), Form1->peer()->windowHandle());
        QVERIFY(Form2->peer()->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Form2->peer()->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!Form2->peer()->menuBar()->isVisible() || Form2->peer()->menuBar()->actions().isEmpty());
        QCOMPARE(Form2->Image1->peer()->geometry(), QRect(8, 56, 240, 180));
        QCOMPARE(Form2->Image1->peer()->pixmap().size(), QSize(240, 180));
        QCOMPARE(Form2->BitBtn1->peer()->geometry(), QRect(88, 248, 75, 25));
        QCOMPARE(Form2->BitBtn1->peer()->text(), QStringLiteral("BitBtn1"));
        QCOMPARE(Form2->BitBtn1->peer()->iconSize(), QSize(16, 16));
    });
}

void TestAboutWindow::textWrapsIntoCentredLines()
{
    showAbout([] {
        const QString text = QStringLiteral("Программа \"Вычислон\" Создатель: Тармелин");
        const QStringList lines = Form2->Label1->peer()->text().split(u'\n');
        QCOMPARE(lines.join(u' '), text);
        QVERIFY(lines.size() > 1);
        const QFontMetrics metrics(Form2->Label1->peer()->font());
        QCOMPARE(Form2->Label1->peer()->font().pixelSize(), 16);
        int widest = 0;
        for (const QString &line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= 261, qPrintable(line));
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        QCOMPARE(Form2->Label1->peer()->geometry(), QRect(0, 0, widest, metrics.height() * int(lines.size())));
        QCOMPARE(Form2->Label1->peer()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(Form2->Label1->peer()->autoFillBackground());
    });
}

void TestAboutWindow::glyphIsTransparentWhereItsCornerColourIs()
{
    const QImage glyph(QStringLiteral(":/pictures/glyph.bmp"));
    QCOMPARE(glyph.size(), QSize(32, 16));
    const QImage shown = forms::transparentGlyph(QPixmap::fromImage(glyph), 2).toImage();
    QCOMPARE(shown.size(), QSize(16, 16));
    const QRgb key = glyph.pixel(0, 15);
    int transparent = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool keyed = glyph.pixel(x, y) == key;
            QCOMPARE(qAlpha(shown.pixel(x, y)) == 0, keyed);
            transparent += keyed;
        }
    }
    QVERIFY(transparent > 0 && transparent < 256);
}

void TestAboutWindow::mainWindowTakesNoInputMeanwhile()
{
    Form1->Edit1->peer()->setText("2");
    Form1->Edit2->peer()->setText("2");
    showAbout([] {
        clickAsTheWindowSystem(Form1->Button1->peer());
        QTest::keyClick(Form1->peer()->windowHandle(), Qt::Key_Tab);
        QVERIFY(Form2->peer()->isVisible());
    });
    QCOMPARE(Form1->Label1->peer()->Caption(), QStringLiteral("Результат ="));
    clickAsTheWindowSystem(Form1->Button1->peer());  // and the same click works afterwards
    QCOMPARE(Form1->Label1->peer()->Caption(), QStringLiteral("Результат = 4"));
}

// Made smaller than its controls (as a desktop's scale that enlarges the
// fonts alone makes it) and left scrolled to the end, the window opens again
// with its text in view, though its button takes the focus.
void TestAboutWindow::opensShowingItsTopLeftHoweverItWasLeftScrolled()
{
    const auto scrollArea = [] { return qobject_cast<QScrollArea *>(Form2->peer()->centralWidget()); };
    showAbout([scrollArea] {
        Form2->peer()->resize(150, 150);
        QScrollArea *area = scrollArea();
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0 && area->horizontalScrollBar()->maximum() > 0);
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    });
    showAbout([scrollArea] {
        QScrollArea *area = scrollArea();
        QTRY_COMPARE(QApplication::focusWidget(), Form2->BitBtn1->peer());
        QVERIFY(area->verticalScrollBar()->maximum() > 0 && area->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(area->horizontalScrollBar()->value(), 0);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QCOMPARE(Form2->Label1->peer()->mapTo(area->viewport(), QPoint(0, 0)), QPoint(0, 0));
    });
}

void TestAboutWindow::applicationIconHasItsMask()
{
    // Both windows show the application's icon: 32x32 with a transparency mask.
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage image = icon.pixmap(32).toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(16, 16)), 255);
    QCOMPARE(Form1->peer()->windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(Form2->peer()->windowIcon().cacheKey(), icon.cacheKey());
}

// The start reads none of its pictures and measures none of its text; once
// the main window has painted and the loop is idle they are ready, the
// window still hidden.
void TestAboutWindow::preparedOnlyOnceTheMainWindowHasPainted()
{
    windows.destroyWindows();
    testing_support::CalculatorFixture::createWindows();
    QVERIFY(Form2->Image1->peer()->pixmap().isNull());
    QVERIFY(Form2->BitBtn1->peer()->icon().isNull());
    QVERIFY(Form2->Label1->peer()->text().isEmpty());
    QVERIFY(testing_support::CalculatorFixture::showMainWindowActive());
    QTRY_VERIFY(!Form2->Image1->peer()->pixmap().isNull());
    QVERIFY(!Form2->BitBtn1->peer()->icon().isNull());
    QVERIFY(Form2->Label1->peer()->text().contains(u'\n'));
    QVERIFY(!Form2->peer()->isVisible());
}

// Qt's image reader, asked for a picture by its name alone, loads every
// image-format plugin with its libraries; the windows' pictures and the menu
// bar's icon come without them, at start and when the About window is shown.
void TestAboutWindow::picturesAndMenuBarLoadNoImagePlugin()
{
    QVERIFY(!imageFormatPluginLoaded());
    showAbout([] { QVERIFY(!imageFormatPluginLoaded()); });
}

CALCULATOR_TEST_MAIN(TestAboutWindow)

#include "tst_about_window.moc"
