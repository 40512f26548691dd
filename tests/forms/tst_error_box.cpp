// The error box on the screen of its owner (the offscreen platform's screens,
// set by the test's configuration): it stays inside the available area for
// messages of any length, with or without blanks, shows every character of
// them, keeps short ones on one line, and copies the whole message.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "application_font.h"
#include "error_box/error_box.h"
#include "error_box/message_view.h"
#include "window_guard.h"

namespace {

QString conversionMessage(const QString &operand)
{
    return "'" + operand + "' is not a valid floating point value.";
}

// An operand of the given length made by repeating a pattern.
QString repeated(const QString &pattern, qsizetype length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

// What a line shows, the blanks and the line end it stops at left out.
QString inkOf(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == u' ' || line[end - 1] == u'\n'))
        --end;
    return line.left(end);
}

// The view's lines as drawn into a viewport wider than the box gave it,
// at one image pixel a logical one; the view is put back after.
QImage drawnUnclipped(forms::MessageView *view)
{
    const QSize given = view->size();
    view->resize(given.width() + 200, given.height());
    QImage image = view->viewport()->grab().toImage().scaled(view->viewport()->size());
    view->resize(given);
    return image;
}

// The rightmost column of the band of rows that holds a pixel unlike the
// background; -1 for none.
int rightmostInk(const QImage &image, int top, int height)
{
    const QRgb background = image.pixel(image.width() - 1, top);
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = top; y < top + height && y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return x;
    return -1;
}

}  // namespace

class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void staysOnTheScreenAndShowsEveryCharacter_data();
    void staysOnTheScreenAndShowsEveryCharacter();
    void shortMessagesTakeOneLine_data();
    void shortMessagesTakeOneLine();
    void copiesTheWholeMessage();
    void copiesWhatTheMouseSelected();
    void hasTheFrameOfAMessageBox();
    void keysScrollTheMessage_data();
    void keysScrollTheMessage();
    void keysStillPressOkOrClose_data();
    void keysStillPressOkOrClose();
};

void TestErrorBox::cleanup()
{
    testing_support::verifyNoOtherWindowVisible();
}

void TestErrorBox::staysOnTheScreenAndShowsEveryCharacter_data()
{
    QTest::addColumn<QString>("operand");
    QTest::addColumn<bool>("blanks");
    for (const qsizetype length : {1, 10, 100, 121, 171, 300, 960, 1000, 10000, 100000, 1000000}) {
        QTest::addRow("%lld with blanks", qlonglong(length)) << repeated("1234 ", length) << true;
        // Wide and narrow letters, without a single break opportunity.
        QTest::addRow("%lld without blanks", qlonglong(length)) << repeated("WMiil1.0abc", length) << false;
    }
    // Characters that must not be parted: pairs of UTF-16 halves and letters
    // with combining marks; and line ends inside the operand.
    QTest::newRow("emoji without blanks") << repeated(QString::fromUtf8("\U0001F600\U0001D400"), 20000) << false;
    QTest::newRow("combining marks") << repeated(QString::fromUtf8("e\u0301a\u0308"), 20000) << false;
    QTest::newRow("line feeds") << repeated("ab\ncd\n\n", 20000) << false;
}

void TestErrorBox::staysOnTheScreenAndShowsEveryCharacter()
{
    QFETCH(QString, operand);
    QFETCH(bool, blanks);
    const QString text = conversionMessage(operand);
    // The owner stands on the last screen, which need not be the first.
    QScreen *screen = QGuiApplication::screens().last();
    QWidget owner;
    owner.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(20, 20), QSize(200, 100)));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QCOMPARE(owner.screen(), screen);
    forms::ErrorBox box("vychislon", text, &owner);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QCOMPARE(box.screen(), screen);
    const QRect available = screen->availableGeometry();
    QVERIFY2(available.contains(box.frameGeometry()),
             qPrintable(QStringLiteral("box %1x%2 at %3,%4 on %5x%6")
                            .arg(box.frameGeometry().width())
                            .arg(box.frameGeometry().height())
                            .arg(box.frameGeometry().x())
                            .arg(box.frameGeometry().y())
                            .arg(available.width())
                            .arg(available.height())));

    const forms::MessageView *view = box.message();
    const forms::MessageLines &lines = view->lines();
    QCOMPARE(view->text(), text);
    QCOMPARE(lines.starts.front(), 0);
    // Every line is drawn whole inside the view: its ink is no wider than it.
    QFont drawn = view->font();
    const QFontMetricsF metrics(drawn);
    const qreal width = view->viewport()->width();
    for (qsizetype line = 0; line < lines.count(); ++line) {
        const qsizetype start = lines.starts[size_t(line)];
        const qsizetype end = lines.lineEnd(line, text.size());
        QVERIFY2(end > start, qPrintable(QStringLiteral("line %1 is empty").arg(line)));
        QVERIFY2(!text[start].isLowSurrogate() && !text[start].isMark(),
                 qPrintable(QStringLiteral("line %1 parts a character from what belongs to it").arg(line)));
        const QString shown = text.mid(start, end - start);
        QVERIFY2(metrics.horizontalAdvance(inkOf(shown)) <= width,
                 qPrintable(QStringLiteral("line %1 (%2) is wider than %3").arg(line).arg(shown).arg(width)));
        // Words this short are never cut: every line but the last ends at a blank.
        if (blanks && line + 1 < lines.count())
            QVERIFY2(shown.endsWith(u' '), qPrintable(QStringLiteral("line %1 (%2) cuts a word").arg(line).arg(shown)));
    }
    // The lines in sight as they are drawn, in a view made wider so that
    // nothing is clipped: no ink reaches past the width they were given.
    const int lineHeight = view->lineHeight();
    const QImage picture = drawnUnclipped(box.message());
    for (int line = 0; line < picture.height() / lineHeight && line < lines.count(); ++line) {
        const int inkRight = rightmostInk(picture, line * lineHeight, lineHeight);
        QVERIFY2(inkRight < width, qPrintable(QStringLiteral("line %1 (%2) is drawn to x = %3 in a view %4 wide")
                                                  .arg(line)
                                                  .arg(text.mid(lines.starts[size_t(line)], 80))
                                                  .arg(inkRight)
                                                  .arg(width)));
    }
    // The view's height holds whole lines, and scrolling reaches the last.
    QCOMPARE(view->viewport()->height() % lineHeight, 0);
    const int visible = view->viewport()->height() / lineHeight;
    QVERIFY(visible >= 1);
    QCOMPARE(qsizetype(view->verticalScrollBar()->maximum()) + visible, std::max<qsizetype>(lines.count(), visible));
    box.close();
}

void TestErrorBox::shortMessagesTakeOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    for (const int pixels : {9, 11, 12, 13, 14, 16}) {
        // The first failure most users meet: an empty field.
        QTest::addRow("empty operand, %d px", pixels) << conversionMessage("") << pixels;
        QTest::addRow("abc, %d px", pixels) << conversionMessage("abc") << pixels;
        QTest::addRow("division by zero, %d px", pixels) << "Floating point division by zero." << pixels;
        QTest::addRow("invalid operation, %d px", pixels) << "Invalid floating point operation." << pixels;
        QTest::addRow("twenty digits, %d px", pixels) << conversionMessage("12345678901234567890") << pixels;
    }
}

void TestErrorBox::shortMessagesTakeOneLine()
{
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    const testing_support::ApplicationFont dejaVu(fontPixels);
    forms::ErrorBox box("vychislon", text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.message()->font().pixelSize(), fontPixels);
    QCOMPARE(box.message()->lines().count(), 1);
    QCOMPARE(box.message()->viewport()->height(), box.message()->lineHeight());
    QVERIFY(QFontMetricsF(box.message()->font()).horizontalAdvance(text) <= box.message()->viewport()->width());
    box.close();
}

void TestErrorBox::copiesTheWholeMessage()
{
    // A NUL and no blank in a long operand: neither may cut the copy short.
    const QString text = conversionMessage(repeated(QString("12") + QChar(0) + "ab", 100000));
    forms::ErrorBox box("vychislon", text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), box.findChild<QPushButton *>());

    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);

    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.message()->selectedText(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
    box.close();
}

void TestErrorBox::copiesWhatTheMouseSelected()
{
    const QString text = conversionMessage(repeated("xyz", 5000));
    forms::ErrorBox box("vychislon", text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    forms::MessageView *view = box.message();
    QVERIFY(view->lines().count() > 2);

    // From the start of the first line to the end of the second.
    const int lineHeight = view->lineHeight();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(0, lineHeight / 2));
    QTest::mouseMove(view->viewport(), QPoint(view->viewport()->width() - 1, lineHeight * 3 / 2));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(view->viewport()->width() - 1, lineHeight * 3 / 2));
    QCOMPARE(view->selectedText(), text.left(view->lines().starts[2]));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text.left(view->lines().starts[2]));
    box.close();
}

void TestErrorBox::hasTheFrameOfAMessageBox()
{
    QWidget owner;
    forms::ErrorBox box("vychislon", conversionMessage("abc"), &owner);
    const Qt::WindowFlags flags = box.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QCOMPARE(flags & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QCOMPARE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint |
                      Qt::WindowFullscreenButtonHint),
             Qt::WindowFlags());
    // What the window system is told, once the box is a window there.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowHandle()->flags(), flags);
    box.close();
}

// A key with its modifiers, as written in the tables: "PgDown", "Ctrl+End".
void pressKey(QWidget *widget, const QString &key)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

void TestErrorBox::keysScrollTheMessage_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("firstLineShown");  // "page" for one page step, "last" for the maximum
    QTest::newRow("down") << "Down" << "1";
    QTest::newRow("down, down, up") << "Down Down Up" << "1";
    QTest::newRow("page down") << "PgDown" << "page";
    QTest::newRow("page down, page up") << "PgDown PgDown PgUp" << "page";
    QTest::newRow("to the end") << "Ctrl+End" << "last";
    QTest::newRow("to the end and back") << "Ctrl+End Ctrl+Home" << "0";
    QTest::newRow("up at the top") << "Up PgUp" << "0";
}

// A megabyte's message with the OK button focused, as the box comes up.
void TestErrorBox::keysScrollTheMessage()
{
    QFETCH(QString, keys);
    QFETCH(QString, firstLineShown);
    forms::ErrorBox box("vychislon", conversionMessage(repeated("WMiil1.0abc", 1000000)), nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QPushButton *ok = box.findChild<QPushButton *>();
    QCOMPARE(QApplication::focusWidget(), ok);
    const QScrollBar *lines = box.message()->verticalScrollBar();
    QVERIFY(lines->pageStep() > 1 && lines->maximum() > 3 * lines->pageStep());

    for (const QString &key : keys.split(u' '))
        pressKey(ok, key);
    const int expected = firstLineShown == u"page" ? lines->pageStep()
                         : firstLineShown == u"last" ? lines->maximum()
                                                     : firstLineShown.toInt();
    QCOMPARE(lines->value(), expected);
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(box.isVisible());

    // The same keys after a click in the text, which leaves the focus on OK.
    QTest::mouseClick(box.message()->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ok);
    pressKey(ok, "Ctrl+Home");
    for (const QString &key : keys.split(u' '))
        pressKey(ok, key);
    QCOMPARE(lines->value(), expected);
    box.close();
}

void TestErrorBox::keysStillPressOkOrClose_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << "Return" << int(QDialog::Accepted);
    QTest::newRow("Space") << "Space" << int(QDialog::Accepted);
    QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected);
}

void TestErrorBox::keysStillPressOkOrClose()
{
    QFETCH(QString, key);
    QFETCH(int, result);
    forms::ErrorBox box("vychislon", conversionMessage(repeated("xyz", 100000)), nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setResult(-1);
    pressKey(QApplication::focusWidget(), "PgDown");
    pressKey(QApplication::focusWidget(), key);
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(box.result(), result);
}

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"
