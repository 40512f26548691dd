// The main window from the keyboard alone: the menu bar by F10 and by a lone
// Alt, every menu command through it, Space and Ctrl+Enter on a focused
// button, Alt with a key in a field, the context-menu key while
// the client area is scrolled, and the control that a key (or a click) gives
// the focus coming into view. The whole run uses a style that switches the
// menu bar's keyboard mode off, as some desktop styles do.
#include <QtTest>

#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>

#include "calculator_fixture.h"
#include "error_box_catcher.h"
#include "layer_peers.h"
#include "unit1.h"
#include "unit2.h"
#include "user_input.h"

using testing_support::catchErrorBoxes;
using testing_support::typeText;

namespace {

// Sends synthesized key events to the main window and checks the focus, the highlighted menu
// action, the caption and the log after them. The style is installed once, before the first window
// exists; each test, and each data row, then gets a window of its own. Helpers aim a key at the
// open menu or else at the focused control, so a test gives something the focus before its first
// key. Data rows name controls by object name, which is looked up in the live window. Commands
// that run a loop of their own are driven by a timer queued beforehand.
class NoAltNavigationStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style. Naming the base keeps the run independent of
    // the desktop's own style.
    NoAltNavigationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        // QMenuBar asks for this hint before it reacts to Alt by itself. With 0 it doesn't, so
        // entering the bar by a lone Alt has to come from the program. Other hints keep Fusion's
        // answers.
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

enum class Way { F10, LoneAlt };

// An open menu takes the keys; otherwise the focused control does.
QWidget *keyTarget()
{
    // An open menu need not become the focus widget, so asking for the focus first could send the
    // key to the control behind the menu.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    // Null when nothing has the focus, and QTest cannot send a key to a null widget.
    return QApplication::focusWidget();
}

void press(Qt::Key key)
{
    // The target is looked up for each key, as the key before may have opened or closed a menu or
    // moved the focus.
    QTest::keyClick(keyTarget(), key);
}

void enterMenuBar(Way way)
{
    if (way == Way::F10) {
        press(Qt::Key_F10);
        return;
    }
    // No other key comes between press and release, which is what makes the Alt a lone one. The
    // release looks up its target again in case the press moved the focus.
    QTest::keyPress(keyTarget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(keyTarget(), Qt::Key_Alt, Qt::NoModifier);
}

QWidget *control(const QString &name)
{
    // Searches all descendants by object name and gives null for an unknown one. It needs a live
    // Form1, so call it only between init and cleanup.
    return Form1->peer()->findChild<QWidget *>(name);
}

// The caption before any calculation. A result adds a blank and a number, so a caption still equal
// to this shows that nothing was calculated.
const QString kInitialResult = QStringLiteral("Результат =");

}  // namespace

// Lets QVariant carry a Way through the test's data table. It stands outside the unnamed namespace
// because the macro specializes a Qt template.
Q_DECLARE_METATYPE(Way)

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuBarByKeyboard_data();
    void menuBarByKeyboard();
    void aHeldF10StaysInTheMenuBar();
    void calculateFromTheMenuBar();
    void aboutFromTheMenuBar();
    void exitFromTheMenuBar();
    void spaceAndCtrlEnterOnAFocusedButton_data();
    void spaceAndCtrlEnterOnAFocusedButton();
    void altWithAKeyTypesNothing_data();
    void altWithAKeyTypesNothing();
    void contextMenuKeyOnAScrolledClientArea_data();
    void contextMenuKeyOnAScrolledClientArea();
    void theControlTheKeyboardFocusesComesIntoView_data();
    void theControlTheKeyboardFocusesComesIntoView();

private:
    testing_support::CalculatorFixture windows;
};

void TestKeyboard::initTestCase()
{
    // QApplication takes ownership of the style. No test sets another, so it stays for the whole
    // run.
    QApplication::setStyle(new NoAltNavigationStyle);
}

void TestKeyboard::init()
{
    windows.showMainWindow();
}

void TestKeyboard::cleanup()
{
    // QtTest calls this after a failed test too, so a window left in an odd state doesn't reach
    // the next row.
    windows.destroyWindows();
}

void TestKeyboard::menuBarByKeyboard_data()
{
    QTest::addColumn<Way>("way");
    // Both the control that has the focus at first and the one that must get it back.
    QTest::addColumn<QString>("from");
    QTest::newRow("F10 in a field") << Way::F10 << "Edit1";
    QTest::newRow("lone Alt in a field") << Way::LoneAlt << "Edit2";
    QTest::newRow("F10 on the log") << Way::F10 << "ListBox1";
    QTest::newRow("lone Alt on a button") << Way::LoneAlt << "Button2";
}

void TestKeyboard::menuBarByKeyboard()
{
    QFETCH(Way, way);
    QFETCH(QString, from);
    QWidget *start = control(from);
    start->setFocus();
    QMenuBar *bar = Form1->MainMenu1->peer();

    enterMenuBar(way);
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), Form1->N1->peer()->action());  // highlighted, not open
    QVERIFY(!QApplication::activePopupWidget());
    press(Qt::Key_Right);
    QCOMPARE(bar->activeAction(), Form1->N4->peer()->action());
    press(Qt::Key_Left);
    QCOMPARE(bar->activeAction(), Form1->N1->peer()->action());

    // The focus is on the bar, so Return goes there and opens the highlighted menu with its first
    // item active.
    press(Qt::Key_Return);
    QCOMPARE(QApplication::activePopupWidget(), Form1->N1->peer()->action()->menu());
    QCOMPARE(Form1->N1->peer()->action()->menu()->activeAction(), Form1->N2->peer()->action());
    // From here the open menu gets the keys, through keyTarget.
    press(Qt::Key_Right);  // along the bar with the menus open
    QCOMPARE(QApplication::activePopupWidget(), Form1->N4->peer()->action()->menu());
    QCOMPARE(Form1->N4->peer()->action()->menu()->activeAction(), Form1->N5->peer()->action());

    // Esc closes the menu, then leaves the bar for the control that had the focus.
    press(Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(bar->activeAction(), Form1->N4->peer()->action());
    QCOMPARE(QApplication::focusWidget(), bar);
    press(Qt::Key_Escape);
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), start);

    // The same key again leaves too.
    enterMenuBar(way);
    QCOMPARE(QApplication::focusWidget(), bar);
    enterMenuBar(way);
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), start);
    // Walking through the menus must trigger no command.
    QCOMPARE(Form1->Label1->peer()->Caption(), kInitialResult);
}

void TestKeyboard::aHeldF10StaysInTheMenuBar()
{
    Form1->Edit1->peer()->setFocus();
    // A press and then an auto-repeat, with no release between. Were the repeat taken for a second
    // F10, it would leave the bar again, as a second separate F10 does.
    for (const bool repeated : {false, true}) {
        // Built by hand because QTest's key functions cannot mark an event as auto-repeat.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(keyTarget(), &down);
    }
    QCOMPARE(QApplication::focusWidget(), Form1->MainMenu1->peer());
    QCOMPARE(Form1->MainMenu1->peer()->activeAction(), Form1->N1->peer()->action());
}

void TestKeyboard::calculateFromTheMenuBar()
{
    Form1->Edit1->peer()->setFocus();
    typeText(Form1->Edit1->peer(), "2");
    press(Qt::Key_Tab);
    typeText(Form1->Edit2->peer(), "3");
    enterMenuBar(Way::F10);
    press(Qt::Key_Return);
    // The first Return opened the menu with this item highlighted; the second triggers it: 2 + 3 =
    // 5.
    press(Qt::Key_Return);  // Посчитать, the first item
    QCOMPARE(Form1->Label1->peer()->Caption(), QStringLiteral("Результат = 5"));
    // Tab had moved the focus to Edit2, and the command must give it back there, not to Edit1.
    QCOMPARE(QApplication::focusWidget(), Form1->Edit2->peer());
}

void TestKeyboard::aboutFromTheMenuBar()
{
    bool shown = false;
    // Queued before the keys, since the last Return comes back only when the About window closes;
    // the timer fires inside that window's loop.
    QTimer::singleShot(0, [&shown] {
        // Stored and checked later: a failing QVERIFY here would return from the lambda before the
        // close, leaving the window's loop running.
        shown = QApplication::activeModalWidget() == Form2->peer() && Form2->peer()->isVisible();
        Form2->peer()->close();
    });
    enterMenuBar(Way::LoneAlt);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Return);  // О программе, the only item
    QVERIFY(shown);
    QVERIFY(!Form2->peer()->isVisible());
}

void TestKeyboard::exitFromTheMenuBar()
{
    // A missed key leaves the loop running until the deadline ends it.
    QTimer::singleShot(0, [] {
        enterMenuBar(Way::F10);
        press(Qt::Key_Return);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // Выход
    });
    QCOMPARE(windows.runTheLoop(), 0);
}

// Enter on a focused button is in the behaviour suite (tests/behaviour).
void TestKeyboard::spaceAndCtrlEnterOnAFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");  // Вычесть is checked, the list is at Сложить
    QTest::newRow("Space on Button1") << "Button1" << Qt::Key_Space << Qt::KeyboardModifiers() << "-1";
    QTest::newRow("Ctrl+Enter presses nothing") << "Button1" << Qt::Key_Return
                                                << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void TestKeyboard::spaceAndCtrlEnterOnAFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, shown);
    Form1->RadioButton2->peer()->setChecked(true);
    Form1->Edit1->peer()->setText("2");
    Form1->Edit2->peer()->setText("3");
    control(button)->setFocus();
    const testing_support::SeenBox box =
        catchErrorBoxes([&] { QTest::keyClick(control(button), key, modifiers); });
    QCOMPARE(box.count, 0);
    QCOMPARE(Form1->Label1->peer()->Caption(), shown.isEmpty() ? kInitialResult : "Результат = " + shown);
}

void TestKeyboard::altWithAKeyTypesNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The whole field afterwards. It holds "3" before the key, so "3" means that the key typed
    // nothing.
    QTest::addColumn<QString>("text");
    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
    // What the user saw: "3", then Alt with f, ф and п, gave "3fфп".
    QTest::newRow("Alt+f") << "Edit1" << "f" << alt << "3";
    QTest::newRow("Alt+ф") << "Edit1" << "ф" << alt << "3";
    QTest::newRow("Alt+Shift+П") << "Edit1" << "П" << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << "3";
    QTest::newRow("Alt+5 in Edit2") << "Edit2" << "5" << alt << "3";
    QTest::newRow("Alt+Space") << "Edit2" << " " << alt << "3";
    // Shows that the same way of sending does type when Alt is absent, so the rows above can't
    // pass merely because no text arrives.
    QTest::newRow("without Alt it types") << "Edit1" << "f" << Qt::KeyboardModifiers() << "3f";
    // Ctrl with Alt is AltGr on the keyboards that have none.
    QTest::newRow("Ctrl+Alt types") << "Edit1" << "€" << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier)
                                    << "3€";
}

void TestKeyboard::altWithAKeyTypesNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    auto *edit = qobject_cast<forms::EditPeer *>(control(field));
    edit->setFocus();
    typeText(edit, "3");
    QTest::sendKeyEvent(QTest::Click, edit, static_cast<Qt::Key>(typed.toUpper().front().unicode()), typed, modifiers);
    QCOMPARE(edit->Text(), text);
    QCOMPARE(Form1->MainMenu1->peer()->activeAction(), nullptr);
}

void TestKeyboard::contextMenuKeyOnAScrolledClientArea_data()
{
    QTest::addColumn<QPoint>("scrolled");
    QTest::newRow("not scrolled") << QPoint(0, 0);
    QTest::newRow("scrolled down 63") << QPoint(0, 63);
    QTest::newRow("scrolled right and down") << QPoint(40, 63);
}

void TestKeyboard::contextMenuKeyOnAScrolledClientArea()
{
    QFETCH(QPoint, scrolled);
    Form1->peer()->resize(300, 200);
    auto *scrollArea = qobject_cast<QScrollArea *>(Form1->peer()->centralWidget());
    QVERIFY(scrollArea);
    // The ranges settle only as the loop lays the window out. A smaller maximum would clamp the
    // value set below, and the row would test another offset than it names.
    QTRY_VERIFY(scrollArea->verticalScrollBar()->maximum() >= scrolled.y());
    QTRY_VERIFY(scrollArea->horizontalScrollBar()->maximum() >= scrolled.x());
    scrollArea->horizontalScrollBar()->setValue(scrolled.x());
    scrollArea->verticalScrollBar()->setValue(scrolled.y());

    Form1->Button1->peer()->setFocus();
    // A keyboard request, with the button's own corner as its global position; the menu must open
    // at the client area's visible corner instead.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), Form1->Button1->peer()->mapToGlobal(QPoint()));
    QApplication::sendEvent(Form1->Button1->peer(), &key);
    QTRY_VERIFY(Form1->PopupMenu1->peer()->isVisible());
    // The client area's point that stands at the visible corner.
    QCOMPARE(Form1->PopupMenu1->peer()->pos(), Form1->peer()->clientArea()->mapToGlobal(scrolled));
    // Scrolled by (40, 63), the client area's origin lies 40 px left of and 63 px above the
    // visible corner. A menu placed at that origin would miss the corner and could leave the
    // window.
    QVERIFY(Form1->peer()->geometry().contains(Form1->PopupMenu1->peer()->pos()));
    // An open popup would go on taking the input.
    Form1->PopupMenu1->peer()->hide();
}

void TestKeyboard::theControlTheKeyboardFocusesComesIntoView_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");  // 0: a click on the control reached, near its left edge
    QTest::addColumn<QString>("to");
    QTest::newRow("Tab") << "Button1" << int(Qt::Key_Tab) << "RadioButton1";
    QTest::newRow("Shift+Tab") << "ComboBox1" << int(Qt::Key_Backtab) << "ListBox1";
    QTest::newRow("Down in the radio group") << "RadioButton1" << int(Qt::Key_Down) << "RadioButton2";
    QTest::newRow("a click on a radio button partly in view") << "Edit1" << 0 << "RadioButton3";
}

// In a window too small for its controls, but large enough for any one of
// them, the control that the keyboard gives the focus comes wholly into view;
// a click leaves the view where it was, under the pointer.
void TestKeyboard::theControlTheKeyboardFocusesComesIntoView()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Form1->peer()->resize(250, 170);
    auto *scrollArea = qobject_cast<QScrollArea *>(Form1->peer()->centralWidget());
    QTRY_VERIFY(scrollArea->horizontalScrollBar()->maximum() > 0 && scrollArea->verticalScrollBar()->maximum() > 0);
    control(from)->setFocus();
    scrollArea->horizontalScrollBar()->setValue(0);
    scrollArea->verticalScrollBar()->setValue(0);
    QWidget *reached = control(to);
    const auto shown = [&] { return QRect(reached->mapTo(scrollArea->viewport(), QPoint(0, 0)), reached->size()); };
    QVERIFY(!scrollArea->viewport()->rect().contains(shown()));
    if (key == 0)
        QTest::mouseClick(reached, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    else
        QTest::keyClick(control(from), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), reached);
    const bool scrolled =
        scrollArea->horizontalScrollBar()->value() != 0 || scrollArea->verticalScrollBar()->value() != 0;
    QCOMPARE(scrolled, key != 0);
    if (key != 0)
        QVERIFY2(scrollArea->viewport()->rect().contains(shown()),
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(to).arg(shown().x()).arg(shown().y())));
}

CALCULATOR_TEST_MAIN(TestKeyboard)

#include "tst_keyboard.moc"
