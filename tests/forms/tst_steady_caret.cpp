// The operand field's caret while its text is long: drawn and still, so that
// a focused field holding a huge paste is not repainted (and its whole text
// laid out again) twice a second; blinking again once the text is short; and
// the field's clicks unchanged by it. The field holds blanks only, so the
// caret is its one dark stroke.
#include <QtTest>

#include <QStyleHints>

#include "edit_widget.h"
#include "paint_counter.h"
#include "steady_caret.h"
#include "window_guard.h"

namespace {

// A blink tick every 50 ms keeps the waits short.
constexpr int kFlashMs = 100;
constexpr int kTicksWatched = 6;
const QString kShortText(2, u' ');
const QString kLongText(forms::SteadyCaret::kLongText * 2, u' ');

// Whether the field, painted now, shows its caret: dark pixels inside the frame.
bool caretDrawn(QWidget &field)
{
    const QImage image = field.grab().toImage();
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

// The paints the field gets on its own while it waits for a few blink ticks,
// once the paint that the last change asked for is over.
int paintsWhileWaiting(QWidget &field)
{
    QCoreApplication::processEvents();
    PaintCounter counter;
    field.installEventFilter(&counter);
    QTest::qWait(kTicksWatched * kFlashMs / 2);
    field.removeEventFilter(&counter);
    return counter.paints;
}

}  // namespace

class TestSteadyCaret : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(kFlashMs); }

    void init()
    {
        field_ = std::make_unique<forms::EditWidget>();
        field_->resize(200, 30);
        field_->setText(kShortText);
        field_->show();
        field_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field_.get()));
        field_->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(field_->hasFocus(), 5000);
    }

    void cleanup()
    {
        field_.reset();
        testing_support::verifyNoOtherWindowVisible();
    }

    // The text grows long while the caret is in the dark half of a blink:
    // the caret comes back and stays, and nothing repaints the field.
    void longTextHoldsTheCaretDrawn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!caretDrawn(*field_), 5000);
        field_->setText(kLongText);
        QVERIFY(caretDrawn(*field_));
        QCOMPARE(paintsWhileWaiting(*field_), 0);
        QVERIFY(caretDrawn(*field_));
    }

    // The caret goes dark and comes back by itself.
    void shortTextBlinksAgain()
    {
        field_->setText(kLongText);
        QCOMPARE(paintsWhileWaiting(*field_), 0);
        field_->setText(kShortText);
        QTRY_VERIFY_WITH_TIMEOUT(!caretDrawn(*field_), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(caretDrawn(*field_), 5000);
    }

    // A click after a double click has timed out places the caret; were the
    // triple-click timer among the swallowed ticks it would select the whole text.
    void clickAfterDoubleClickPlacesTheCaret()
    {
        field_->setText(kLongText);
        const QPoint spot = field_->rect().center();
        QTest::mouseDClick(field_.get(), Qt::LeftButton, {}, spot);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + kFlashMs);
        QTest::mouseClick(field_.get(), Qt::LeftButton, {}, spot);
        QVERIFY(!field_->hasSelectedText());
    }

private:
    std::unique_ptr<forms::EditWidget> field_;
};

QTEST_MAIN(TestSteadyCaret)
#include "tst_steady_caret.moc"
