// The About window as the user meets it through "О программе": its place,
// text, picture and button, its modality and its coming back as it was left.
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
    void buttonAndKeysDoNothing();
    void mainWindowTakesNoInputMeanwhile();
    void comesBackWhereAndAsItWasLeft();
    void opensShowingItsTopLeftHoweverItWasLeftScrolled();
    void applicationIconHasItsMask();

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

void TestAboutWindow::firstShowingAsDescribed()
{
    QVERIFY(!Form2->peer()->isVisible());
    showAbout([] {
        QCOMPARE(Form2->peer()->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(Form2->peer()->frameGeometry(), QRect(456, 325, 280, 320));
        QCOMPARE(QApplication::activeModalWidget(), Form2->peer());
        QCOMPARE(Form2->peer()->windowHandle()->transientParent(), Form1->peer()->windowHandle());
        QVERIFY(Form2->peer()->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Form2->peer()->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!Form2->peer()->menuBar()->isVisible() || Form2->peer()->menuBar()->actions().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), Form2->BitBtn1->peer());
        QCOMPARE(Form2->Image1->peer()->geometry(), QRect(8, 56, 240, 180));
        QCOMPARE(Form2->Image1->peer()->pixmap().size(), QSize(240, 180));
        QCOMPARE(Form2->BitBtn1->peer()->geometry(), QRect(88, 248, 75, 25));
        QCOMPARE(Form2->BitBtn1->peer()->text(), QStringLiteral("BitBtn1"));
        QCOMPARE(Form2->BitBtn1->peer()->iconSize(), QSize(16, 16));
    });
    QVERIFY(!Form2->peer()->isVisible());
    QCOMPARE(Form2->ModalResult(), forms::TForm::kCancelResult);
    QTRY_COMPARE(QApplication::activeWindow(), Form1->peer());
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

void TestAboutWindow::buttonAndKeysDoNothing()
{
    showAbout([] {
        QTRY_COMPARE(QApplication::focusWidget(), Form2->BitBtn1->peer());
        QTest::mouseClick(Form2->BitBtn1->peer(), Qt::LeftButton);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape})
            QTest::keyClick(Form2->peer()->windowHandle(), key);
        QVERIFY(Form2->peer()->isVisible());
        QCOMPARE(Form2->ModalResult(), 0);
    });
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

void TestAboutWindow::comesBackWhereAndAsItWasLeft()
{
    TForm2 *const first = Form2;
    showAbout([] { Form2->peer()->setGeometry(QRect(100, 90, 350, 400)); });
    QVERIFY(!Form2->peer()->isVisible());
    QCOMPARE(Form2, first);
    showAbout([first] {
        QCOMPARE(Form2, first);
        QCOMPARE(Form2->peer()->geometry(), QRect(100, 90, 350, 400));
    });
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
