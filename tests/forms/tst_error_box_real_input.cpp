// The error box under a real mouse and keyboard on an X server (XTest, through
// xdotool), where a press moves the focus as the window system's click does:
// after a drag across the message or a press on its scroll bar, Enter and
// Space still press OK, and Ctrl+C copies what the drag selected.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

#include "error_box/error_box.h"
#include "error_box/message_view.h"
#include "xtest_input.h"

namespace {

using testing_support::runXdotool;

QStringList moveTo(QPoint place)
{
    return {"mousemove", QString::number(place.x()), QString::number(place.y())};
}

}  // namespace

class TestErrorBoxRealInput : public QObject {
    Q_OBJECT
private slots:
    void okStaysTheButtonTheKeysPress_data();
    void okStaysTheButtonTheKeysPress();
};

void TestErrorBoxRealInput::okStaysTheButtonTheKeysPress_data()
{
    QTest::addColumn<bool>("onTheText");  // a drag across the text, or a press on the scroll bar's track
    QTest::addColumn<QString>("key");
    QTest::newRow("text selected, Enter") << true << "Return";
    QTest::newRow("text selected, Space") << true << "space";
    QTest::newRow("scroll bar pressed, Enter") << false << "Return";
}

void TestErrorBoxRealInput::okStaysTheButtonTheKeysPress()
{
    QFETCH(bool, onTheText);
    QFETCH(QString, key);
    const QString text = "'" + QString("xyz ").repeated(20000) + "' is not a valid floating point value.";
    forms::ErrorBox box("vychislon", text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setResult(-1);
    const forms::MessageView *view = box.message();
    const QWidget *lines = view->viewport();
    const int lineHeight = view->lineHeight();

    if (onTheText) {
        // From the start of the first line to the end of the second.
        QVERIFY(runXdotool(moveTo(lines->mapToGlobal(QPoint(0, lineHeight / 2))) + QStringList{"mousedown", "1"} +
                           moveTo(lines->mapToGlobal(QPoint(lines->width() - 1, lineHeight * 3 / 2))) +
                           QStringList{"mouseup", "1"}));
        const QString selected = text.left(view->lines().starts[2]);
        QTRY_COMPARE(view->selectedText(), selected);
        QApplication::clipboard()->clear();
        QVERIFY(runXdotool({"key", "ctrl+c"}));
        QTRY_COMPARE(QApplication::clipboard()->text(), selected);
    } else {
        // Low on the track, a page down.
        const QScrollBar *bar = view->verticalScrollBar();
        QVERIFY(runXdotool(moveTo(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() * 3 / 4))) +
                           QStringList{"click", "1"}));
        QTRY_VERIFY(bar->value() > 0);
    }
    QVERIFY(runXdotool({"key", key}));
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestErrorBoxRealInput)
#include "tst_error_box_real_input.moc"
