// The operand field's caret while its text is long: drawn and still, so that
// a focused field holding a huge paste is not repainted (and its whole text
// laid out again) twice a second; blinking again once the text is short; and
// the field's clicks unchanged by it. The field holds blanks only, so the
// caret is its one dark stroke. The test delivers the timers' ticks itself,
// each to the object whose timer it is, through that object's filters as the
// toolkit would; the toolkit's own blink ticks come every half hour only.
#include <QtTest>

#include <QAbstractEventDispatcher>
#include <QStyleHints>

#include "controls/edit_peer.h"
#include "paint_counter.h"
#include "controls/steady_caret.h"
#include "window_guard.h"

namespace {

constexpr int kFlashMs = 3'600'000;  // a blink is two ticks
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

// A tick of the one timer `receiver` runs, and the paints it asks for.
void tick(QObject *receiver)
{
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(receiver);
    QCOMPARE(timers.size(), 1);
    QTimerEvent event(timers.front().timerId);
    QCoreApplication::sendEvent(receiver, &event);
    QCoreApplication::processEvents();
}

void blink(QLineEdit &field)
{
    QObject *control = forms::caretControl(&field);
    QVERIFY(control);
    tick(control);
}

// The paints the field gets from a few blink ticks, once the paint that the
// last change asked for is over.
int paintsOverBlinks(QLineEdit &field)
{
    QCoreApplication::processEvents();
    PaintCounter counter;
    field.installEventFilter(&counter);
    for (int i = 0; i < kTicksWatched; ++i)
        blink(field);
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
        field_ = std::make_unique<forms::EditPeer>();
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
        QVERIFY(caretDrawn(*field_));
        blink(*field_);
        QVERIFY(!caretDrawn(*field_));
        field_->setText(kLongText);
        QVERIFY(caretDrawn(*field_));
        QCOMPARE(paintsOverBlinks(*field_), 0);
        QVERIFY(caretDrawn(*field_));
    }

    // The caret goes dark and comes back at the blink's ticks.
    void shortTextBlinksAgain()
    {
        field_->setText(kLongText);
        QCOMPARE(paintsOverBlinks(*field_), 0);
        field_->setText(kShortText);
        blink(*field_);
        QVERIFY(!caretDrawn(*field_));
        blink(*field_);
        QVERIFY(caretDrawn(*field_));
    }

    // A click after a double click has timed out places the caret; were the
    // triple-click timer's tick (the field's one timer) among the swallowed
    // ones it would select the whole text.
    void clickAfterDoubleClickPlacesTheCaret()
    {
        field_->setText(kLongText);
        const QPoint spot = field_->rect().center();
        QTest::mouseDClick(field_.get(), Qt::LeftButton, {}, spot);
        tick(field_.get());
        QTest::mouseClick(field_.get(), Qt::LeftButton, {}, spot);
        QVERIFY(!field_->hasSelectedText());
    }

private:
    std::unique_ptr<forms::EditPeer> field_;
};

QTEST_MAIN(TestSteadyCaret)
#include "tst_steady_caret.moc"
