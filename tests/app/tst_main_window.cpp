// The main window on Qt, where Qt's own ways show: clicks as the window
// system delivers them, palettes, accessibility, the keypad, the error box's
// layout, the start show command. What the window does on either backend is
// the behaviour suite's (tests/behaviour).
#include <QtTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QDesktopServices>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "application_font.h"
#include "calculation.h"
#include "calculator_fixture.h"
#include "window/system_colours.h"
#include "error_box_catcher.h"
#include "form1_description.h"
#include "user_input.h"
#include "layer_peers.h"
#include "unit1.h"
#include "unit2.h"

using testing_support::catchErrorBoxes;
using testing_support::clickAsTheWindowSystem;
using testing_support::typeText;

namespace {

enum class Trigger { Button1, Button2 };

void fire(Trigger trigger)
{
    switch (trigger) {
    case Trigger::Button1: QTest::mouseClick(Form1->Button1->peer(), Qt::LeftButton); break;
    case Trigger::Button2: QTest::mouseClick(Form1->Button2->peer(), Qt::LeftButton); break;
    }
}

void retype(forms::EditPeer *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

void enterOperands(const QString &first, const QString &second)
{
    retype(Form1->Edit1->peer(), first);
    retype(Form1->Edit2->peer(), second);
}

forms::RadioButtonPeer *radioButton(int number)
{
    forms::RadioButtonPeer *const buttons[] = {Form1->RadioButton1->peer(), Form1->RadioButton2->peer(),
                                               Form1->RadioButton3->peer(), Form1->RadioButton4->peer()};
    return buttons[number - 1];
}

const QString kPrefix = QStringLiteral("Результат = ");

// Records the requests to open web addresses instead of opening a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

}  // namespace

Q_DECLARE_METATYPE(Trigger)

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsAndMenusAsDescribed();
    void onlyTheCheckedRadioButtonIsATabStop();
    void tabReachesOnlyTheCheckedRadioButton_data();
    void tabReachesOnlyTheCheckedRadioButton();
    void theWholeRectangleOfTheCheckBoxTakesTheClick();
    void outlinesStayVisibleUnderTheSystemPalette_data();
    void outlinesStayVisibleUnderTheSystemPalette();
    void theWindowTakesNoInputWhileTheBoxIsUp();
    void shortMessagesTakeOneLine_data();
    void shortMessagesTakeOneLine();
    void theWholeOperandIsShown_data();
    void theWholeOperandIsShown();
    void contextMenuOfTheClientArea();
    void accessibleNames();
    void theRadioButtonsAreOneNamedGroup();
    void decimalSymbolIsTheSystemLocalesByDefault();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();
    void startShowCommand();
    void desktopIdIsThePackagingOne();
    void startupFailureReport();
    void linkOpensTheAuthorsAddressOncePerClick();
    void theEndOfTheSessionEndsTheLoopWithZero();

private:
    testing_support::CalculatorFixture windows;
};

void TestMainWindow::init()
{
    windows.showMainWindow();
}

void TestMainWindow::cleanup()
{
    windows.destroyWindows();
}

// What the window's state at start is lives in the behaviour suite; here
// the controls' places and looks and the menus as Qt carries them.
void TestMainWindow::controlsAndMenusAsDescribed()
{
    QCOMPARE(Form1->ComboBox1->peer()->count(), 4);
    QCOMPARE(Form1->ComboBox1->peer()->view()->sizeHintForRow(0), 13);
    // Places below the menu bar, at the stored basis (DejaVu Sans measures 13).
    QCOMPARE(Form1->Edit1->peer()->geometry(), QRect(16, 24, 121, 21));
    QCOMPARE(Form1->Button2->peer()->geometry(), QRect(400, 16, 75, 19));
    QCOMPARE(Form1->Label1->peer()->pos(), QPoint(16, 8));
    QCOMPARE(Form1->Label2->peer()->Caption(), QStringLiteral("www.example.com"));
    QVERIFY(Form1->Label2->peer()->font().bold());
    QCOMPARE(Form1->Label2->peer()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(Form1->Label2->peer()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form1->MainMenu1->peer()->actions().size(), 2);
    QCOMPARE(Form1->N1->peer()->action()->text(), QStringLiteral("Файл"));
    QCOMPARE(Form1->N1->peer()->action()->menu()->actions(), (QList<QAction *>{Form1->N2->peer()->action(), Form1->N3->peer()->action()}));
    QCOMPARE(Form1->N4->peer()->action()->menu()->actions(), QList<QAction *>{Form1->N5->peer()->action()});
    QCOMPARE(Form1->PopupMenu1->peer()->actions(), (QList<QAction *>{Form1->N6->peer()->action(), Form1->N7->peer()->action()}));
    QVERIFY(!Form1->Button1->peer()->autoDefault() && !Form1->Button2->peer()->autoDefault());
}

// Of the group only the checked button is a tab stop, as the arrow keys move
// the check.
void TestMainWindow::onlyTheCheckedRadioButtonIsATabStop()
{
    QTest::mouseClick(Form1->RadioButton3->peer(), Qt::LeftButton);
    QTest::keyClick(Form1->RadioButton3->peer(), Qt::Key_Down);
    QVERIFY(Form1->RadioButton4->peer()->Checked());
    QCOMPARE(Form1->RadioButton4->peer()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QCOMPARE(Form1->RadioButton3->peer()->focusPolicy() & Qt::TabFocus, 0);
}

// A button of the steps below by its name there: a radio button's number, C
// for the check box, B for Button1; or the fields, E1 and E2.
QWidget *stepTarget(const QString &name)
{
    if (name == u"C")
        return Form1->CheckBox1->peer();
    if (name == u"B")
        return Form1->Button1->peer();
    if (name == u"E1")
        return Form1->Edit1->peer();
    if (name == u"E2")
        return Form1->Edit2->peer();
    return radioButton(name.toInt());
}

// Gives the focus to a button, or checks it, as one step of a user: a letter
// for the way and the button's name. L, R: a left or right click near the
// right end of the stored rectangle, past the caption; M, S: a left or right
// click in the middle, on the caption; D: a press there dragged off the
// button, which checks nothing; A: the accessibility tree's focus action;
// F: a call to setFocus; T alone: the Tab key.
void takeRadioStep(const QString &step)
{
    if (step == u"T") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return;
    }
    QWidget *button = stepTarget(step.mid(1));
    const QPoint nearRightEnd(button->width() - 3, button->height() / 2);
    switch (step.at(0).unicode()) {
    case 'L': clickAsTheWindowSystem(button, Qt::LeftButton, nearRightEnd); break;
    case 'M': clickAsTheWindowSystem(button); break;
    case 'R':
    case 'S':
        clickAsTheWindowSystem(button, Qt::RightButton, step.startsWith(u'R') ? std::optional(nearRightEnd) : std::nullopt);
        QTRY_VERIFY(Form1->PopupMenu1->peer()->isVisible());
        Form1->PopupMenu1->peer()->close();
        break;
    case 'D': {
        QWindow *window = Form1->peer()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, button->mapTo(Form1->peer(), nearRightEnd));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, Form1->Edit1->peer()->mapTo(Form1->peer(), QPoint(5, 5)));
        break;
    }
    case 'A':
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
        break;
    case 'F': button->setFocus(); break;
    default: QFAIL("unknown step");
    }
}

void TestMainWindow::tabReachesOnlyTheCheckedRadioButton_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("focused");  // after the steps, named as in them
    QTest::newRow("nothing done") << "" << 1 << "E1";
    QTest::newRow("left click past the caption checks") << "L2" << 2 << "2";
    QTest::newRow("left click in the middle checks") << "M3" << 3 << "3";
    QTest::newRow("right click checks nothing") << "R2" << 1 << "E1";
    QTest::newRow("drag off checks nothing") << "D4" << 1 << "4";
    QTest::newRow("focus action checks nothing") << "A3" << 1 << "3";
    QTest::newRow("setFocus checks nothing") << "F2" << 1 << "2";
    QTest::newRow("right click after a check") << "L4 R2" << 4 << "4";
    QTest::newRow("focus moved after a check") << "L3 A1 F2 D4" << 3 << "4";
    QTest::newRow("back to the first") << "L4 R3 L1 R2" << 1 << "1";
    QTest::newRow("right click on the checked one") << "L2 R2 D3" << 2 << "3";
    // A right click leaves the focus where it was, so Tab goes on from there.
    QTest::newRow("right click on the blank, Tab") << "R3 T" << 1 << "E2";
    QTest::newRow("right click on the caption, Tab") << "S3 T" << 1 << "E2";
    QTest::newRow("right click on the check box, Tab") << "RC T" << 1 << "E2";
    QTest::newRow("right click on a button, Tab") << "SB T" << 1 << "E2";
    QTest::newRow("right clicks after a check, Tab") << "L4 R2 SC SB T" << 4 << "C";
    QTest::newRow("left click on the check box") << "LC R3" << 1 << "C";
}

void TestMainWindow::tabReachesOnlyTheCheckedRadioButton()
{
    QFETCH(QString, steps);
    QFETCH(int, checked);
    QFETCH(QString, focused);
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        takeRadioStep(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(QApplication::focusWidget(), stepTarget(focused));
    for (int number = 1; number <= 4; ++number)
        QCOMPARE(radioButton(number)->Checked(), number == checked);
    Form1->Edit1->peer()->setFocus();
    const QList<QWidget *> expected{Form1->Edit2->peer(), Form1->Button1->peer(), radioButton(checked), Form1->CheckBox1->peer()};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestMainWindow::theWholeRectangleOfTheCheckBoxTakesTheClick()
{
    const QPoint nearRightEnd(Form1->CheckBox1->peer()->width() - 3, Form1->CheckBox1->peer()->height() / 2);
    clickAsTheWindowSystem(Form1->CheckBox1->peer(), Qt::LeftButton, nearRightEnd);
    QVERIFY(Form1->CheckBox1->peer()->Checked());
    clickAsTheWindowSystem(Form1->CheckBox1->peer(), Qt::LeftButton, nearRightEnd);
    QVERIFY(!Form1->CheckBox1->peer()->Checked());
}

// A dark palette as desktops give one: Base darker than Window, light text.
QPalette darkPalette(QColor window, QColor base)
{
    QPalette palette(window);
    const QColor text(239, 240, 241);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return palette;
}

void TestMainWindow::outlinesStayVisibleUnderTheSystemPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("whileShown");  // or before the windows are created
    const QPalette breezeDark = darkPalette(QColor(49, 54, 59), QColor(35, 38, 41));
    QTest::newRow("light") << QApplication::style()->standardPalette() << false;
    QTest::newRow("dark") << breezeDark << false;
    QTest::newRow("dark while shown") << breezeDark << true;
    QTest::newRow("dark, window as dark as base") << darkPalette(QColor(30, 30, 30), QColor(30, 30, 30)) << false;
}

void TestMainWindow::outlinesStayVisibleUnderTheSystemPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, whileShown);
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    if (whileShown) {
        // Qt announces the new palette to the windows through the loop.
        QApplication::setPalette(palette);
        QTRY_COMPARE(Form1->peer()->clientArea()->palette().color(QPalette::Window), palette.color(QPalette::Base));
    } else {
        forms::Application->destroyForms();
        QApplication::setPalette(palette);
        createForms(*forms::Application);
        forms::Application->showMainForm(forms::kShowDefault);
        QVERIFY(QTest::qWaitForWindowExposed(Form1->peer()));
    }
    Form1->Button2->peer()->setFocus();  // the focus frame of a field would hide its outline
    const QImage grab = Form1->peer()->clientArea()->grab().toImage();
    const QColor background = grab.pixelColor(3, 3);
    QCOMPARE(background, palette.color(QPalette::Base));  // the system's window colour
    QCOMPARE(Form1->Label2->peer()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The strongest contrast with the background across the first pixels
    // inside a control's edge: its frame, circle or box.
    const auto edgeContrast = [&](QWidget *control, QPoint inside, QPoint step) {
        double strongest = 1;
        for (int i = 0; i < 5; ++i)
            strongest = std::max(strongest, forms::contrastRatio(grab.pixelColor(control->pos() + inside + i * step),
                                                                 background));
        return strongest;
    };
    for (QWidget *control : std::initializer_list<QWidget *>{
             Form1->Edit2->peer(), Form1->Button1->peer(), Form1->RadioButton2->peer(), Form1->CheckBox1->peer(), Form1->ListBox1->peer(),
             Form1->ComboBox1->peer(), Form1->Button2->peer()}) {
        const double left = edgeContrast(control, QPoint(0, control->height() / 2), QPoint(1, 0));
        QVERIFY2(left >= 1.5, qPrintable(control->objectName() + " " + QString::number(left)));
    }
    const int middle = Form1->ListBox1->peer()->width() / 2;
    const double top = edgeContrast(Form1->ListBox1->peer(), QPoint(middle, 0), QPoint(0, 1));
    const double bottom = edgeContrast(Form1->ListBox1->peer(), QPoint(middle, Form1->ListBox1->peer()->height() - 1), QPoint(0, -1));
    QVERIFY2(top >= 1.5 && bottom >= 1.5, qPrintable(QString("%1 %2").arg(top).arg(bottom)));
}

void TestMainWindow::theWindowTakesNoInputWhileTheBoxIsUp()
{
    enterOperands("1", "0");
    QTest::mouseClick(Form1->RadioButton4->peer(), Qt::LeftButton);
    const testing_support::SeenBox box = catchErrorBoxes([] { fire(Trigger::Button1); }, [] {
        clickAsTheWindowSystem(Form1->RadioButton1->peer());
        clickAsTheWindowSystem(Form1->Button1->peer());
        QTest::keyClick(Form1->peer()->windowHandle(), Qt::Key_9);
    });
    QCOMPARE(box.count, 1);  // the click on Button1 opened no second box
    QVERIFY(Form1->RadioButton4->peer()->Checked());
    QCOMPARE(Form1->Edit1->peer()->Text(), QStringLiteral("1"));
    // The same click reaches the window once the box is gone.
    clickAsTheWindowSystem(Form1->RadioButton1->peer());
    QVERIFY(Form1->RadioButton1->peer()->Checked());
}

void TestMainWindow::shortMessagesTakeOneLine_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("fontPixels");
    // The first failure most users meet, an empty field, and others as short,
    // in the fonts of common desktops: a word wrap that measures the text one
    // way and lays it out another breaks such a line needlessly.
    for (const int pixels : {9, 11, 12, 13, 14, 16}) {
        QTest::addRow("empty field, %d px", pixels) << "" << "1" << 1 << pixels;
        QTest::addRow("abc, %d px", pixels) << "abc" << "1" << 1 << pixels;
        QTest::addRow("zero divide, %d px", pixels) << "1" << "0" << 4 << pixels;
    }
}

void TestMainWindow::shortMessagesTakeOneLine()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, radio);
    QFETCH(int, fontPixels);
    QTest::mouseClick(radioButton(radio), Qt::LeftButton);
    enterOperands(first, second);
    const testing_support::ApplicationFont dejaVu(fontPixels);
    const testing_support::SeenBox box = catchErrorBoxes([] { fire(Trigger::Button1); });
    QCOMPARE(box.count, 1);
    QVERIFY2(box.messageWidth >= box.oneLineWidth,
             qPrintable(QStringLiteral("%1 px wide for a line of %2 px").arg(box.messageWidth).arg(box.oneLineWidth)));
}

void TestMainWindow::theWholeOperandIsShown_data()
{
    QTest::addColumn<QString>("operand");
    QTest::addColumn<Trigger>("trigger");
    // A NUL would end a C string: the message must not stop there.
    QTest::newRow("NUL inside") << QString("1") + QChar(0) + "2" << Trigger::Button1;
    QTest::newRow("NUL at the start") << QString(QChar(0)) << Trigger::Button2;
    // Without blanks the text must break inside the word to stay on the screen.
    QTest::newRow("960 letters") << QString(960, u'W') << Trigger::Button1;
    QTest::newRow("100,000 letters and a NUL") << QString(50000, u'x') + QChar(0) + QString(49999, u'y')
                                               << Trigger::Button2;
    // A long message keeps the box on the screen.
    QTest::newRow("100,000 characters with blanks") << QStringLiteral("1234 ").repeated(20000) << Trigger::Button1;
}

void TestMainWindow::theWholeOperandIsShown()
{
    QFETCH(QString, operand);
    QFETCH(Trigger, trigger);
    Form1->Edit1->peer()->setText(operand);
    retype(Form1->Edit2->peer(), "1");
    const testing_support::SeenBox box = catchErrorBoxes([trigger] { fire(trigger); });
    QCOMPARE(box.count, 1);
    QCOMPARE(box.text, "'" + operand + "' is not a valid floating point value.");
    const QSize screen = Form1->peer()->screen()->availableSize();
    QVERIFY2(box.size.height() <= screen.height() && box.size.width() <= screen.width(),
             qPrintable(QStringLiteral("%1x%2").arg(box.size.width()).arg(box.size.height())));
}

void TestMainWindow::contextMenuOfTheClientArea()
{
    const QPoint free(200, 150);  // no control stands there
    QContextMenuEvent request(QContextMenuEvent::Mouse, free, Form1->peer()->clientArea()->mapToGlobal(free));
    QApplication::sendEvent(Form1->peer()->clientArea(), &request);
    QTRY_VERIFY(Form1->PopupMenu1->peer()->isVisible());
    QCOMPARE(Form1->PopupMenu1->peer()->pos(), Form1->peer()->clientArea()->mapToGlobal(free));
    Form1->PopupMenu1->peer()->hide();

    Form1->CheckBox1->peer()->setFocus();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), Form1->CheckBox1->peer()->mapToGlobal(QPoint()));
    QApplication::sendEvent(Form1->CheckBox1->peer(), &key);
    QTRY_VERIFY(Form1->PopupMenu1->peer()->isVisible());
    QCOMPARE(Form1->PopupMenu1->peer()->pos(), Form1->peer()->clientArea()->mapToGlobal(QPoint(0, 0)));
    Form1->PopupMenu1->peer()->hide();
}

void TestMainWindow::accessibleNames()
{
    const auto name = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QCOMPARE(name(Form1->Edit1->peer()), QStringLiteral("Первое число"));
    QCOMPARE(name(Form1->Edit2->peer()), QStringLiteral("Второе число"));
    QCOMPARE(name(Form1->ListBox1->peer()), QStringLiteral("Лог"));
    QCOMPARE(name(Form1->Button1->peer()), QStringLiteral("Посчитать"));
    QCOMPARE(name(Form1->RadioButton2->peer()), QStringLiteral("Вычесть"));
    QCOMPARE(name(Form1->CheckBox1->peer()), QStringLiteral("Вести лог"));
    const auto description = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
    };
    QCOMPARE(description(Form1->ComboBox1->peer()), QStringLiteral("Операция"));
    // The two buttons share a caption; their descriptions tell them apart.
    QCOMPARE(description(Form1->Button1->peer()), QStringLiteral("Посчитать действие, выбранное переключателем"));
    QCOMPARE(description(Form1->Button2->peer()), QStringLiteral("Посчитать действие, выбранное в списке"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Button1->peer())->role(), QAccessible::Button);
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->RadioButton1->peer())->role(), QAccessible::RadioButton);
    // A screen reader reads out a notification wherever the focus is (the
    // showing of each result is checked through AT-SPI); the link is a label.
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Label1->peer())->role(), QAccessible::Notification);
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Label2->peer())->role(), QAccessible::StaticText);
    enterOperands("2", "2");
    fire(Trigger::Button1);
    QCOMPARE(name(Form1->Label1->peer()), kPrefix + "4");
}

// The four buttons stand on the client area with nothing around them; the
// accessibility tree still shows them as one group, with its name, in the
// place of the first, each button with its own state and action.
void TestMainWindow::theRadioButtonsAreOneNamedGroup()
{
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(Form1->peer()->clientArea());
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(radioButton(1))->parent();
    QVERIFY(group);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Действие"));
    QCOMPARE(group->parent(), area);
    QCOMPARE(group->childCount(), 4);
    QRect buttons;
    for (int number = 1; number <= 4; ++number) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(radioButton(number));
        QCOMPARE(group->child(number - 1), button);
        QCOMPARE(group->indexOfChild(button), number - 1);
        QCOMPARE(button->parent(), group);
        QCOMPARE(button->role(), QAccessible::RadioButton);
        buttons |= button->rect();
    }
    QCOMPARE(group->rect(), buttons);
    QCOMPARE(group->childAt(buttons.center().x(), group->child(2)->rect().center().y()), group->child(2));

    // Among the client area's children, once, where the first button was.
    QList<QAccessibleInterface *> children;
    for (int i = 0; i < area->childCount(); ++i)
        children << area->child(i);
    QCOMPARE(children.count(group), 1);
    QCOMPARE(area->indexOfChild(group), children.indexOf(group));
    QCOMPARE(children.indexOf(group),
             children.indexOf(QAccessible::queryAccessibleInterface(Form1->Button1->peer())) + 1);
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!children.contains(QAccessible::queryAccessibleInterface(radioButton(number))));

    QAccessibleInterface *subtract = group->child(1);
    QCOMPARE(subtract->text(QAccessible::Name), QStringLiteral("Вычесть"));
    QVERIFY(subtract->state().checkable && !subtract->state().checked);
    QVERIFY(group->child(0)->state().checked);
    subtract->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(radioButton(2)->isChecked() && !radioButton(1)->isChecked());
    QVERIFY(subtract->state().checked && !group->child(0)->state().checked);
}

// By default the decimal symbol is the system locale's; a symbol of more
// than one character leaves the full stop in force.
void TestMainWindow::decimalSymbolIsTheSystemLocalesByDefault()
{
    forms::Application->setDecimalSymbolSource([] { return QString(QLocale::system().decimalPoint()).toStdString(); });
    QCOMPARE(QString::fromStdString(std::string(calc::decimalSeparator())),
             QLocale::system().decimalPoint().size() == 1 ? QLocale::system().decimalPoint() : QStringLiteral("."));
}

void TestMainWindow::keypadDecimalKeyTypesTheSeparator_data()
{
    QTest::addColumn<QString>("symbol");  // of the regional settings
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed");
    QTest::newRow("comma, keypad full stop") << "," << int(Qt::Key_Period) << true << "1,5";
    QTest::newRow("comma, keypad comma") << "," << int(Qt::Key_Comma) << true << "1,5";
    QTest::newRow("full stop, keypad comma") << "." << int(Qt::Key_Comma) << true << "1.5";
    QTest::newRow("Arabic separator") << "\u066B" << int(Qt::Key_Period) << true << "1\u066B5";
    // A symbol the calculation does not take leaves the full stop in force.
    QTest::newRow("two characters") << ",," << int(Qt::Key_Comma) << true << "1.5";
    // The main keyboard's keys type what they show.
    QTest::newRow("comma, main full stop") << "," << int(Qt::Key_Period) << false << "1.5";
}

void TestMainWindow::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(QString, symbol);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    forms::Application->setDecimalSymbolSource([symbol] { return symbol.toStdString(); });
    for (forms::EditPeer *field : {Form1->Edit1->peer(), Form1->Edit2->peer()}) {
        field->setFocus();
        typeText(field, "1");
        const QString keyText = key == Qt::Key_Period ? "." : ",";
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), keyText, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        typeText(field, "5");
        QCOMPARE(field->Text(), typed);
    }
    if (typed.contains(symbol)) {  // and the calculation takes what was typed
        fire(Trigger::Button1);
        QCOMPARE(Form1->Label1->peer()->Caption(), kPrefix + "3");
    }
}

// Wayland's app id names the desktop entry the packaging installs.
void TestMainWindow::desktopIdIsThePackagingOne()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VYCHISLON_APP_ID));
}

void TestMainWindow::startShowCommand()
{
    Form1->peer()->hide();
    forms::Application->showMainForm(forms::kShowMaximized);
    QTRY_VERIFY(Form1->peer()->windowState() & Qt::WindowMaximized);
    Form1->peer()->hide();
    Form1->peer()->setWindowState(Qt::WindowNoState);
    forms::Application->showMainForm(forms::kShowMinNoActive);
    QTRY_VERIFY(Form1->peer()->windowState() & Qt::WindowMinimized);
    Form1->peer()->hide();
    Form1->peer()->setWindowState(Qt::WindowNoState);
    forms::Application->showMainForm(forms::kShowDefault);
    QVERIFY(Form1->peer()->isVisible());
    QCOMPARE(Form1->peer()->windowState(), Qt::WindowNoState);
}

void TestMainWindow::startupFailureReport()
{
    const testing_support::SeenBox box = catchErrorBoxes(
        [] { forms::Application->showStartupFailure(calc::EConvertError("'x' is not a valid floating point value")); });
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("Application Error"));
    QCOMPARE(box.text, QStringLiteral("EConvertError: 'x' is not a valid floating point value"));
}

void TestMainWindow::linkOpensTheAuthorsAddressOncePerClick()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QTest::mouseClick(Form1->Label2->peer(), Qt::LeftButton);
    QTest::mouseClick(Form1->Label2->peer(), Qt::LeftButton);
    // A double click is two clicks: the second press comes with the double
    // click, as the toolkit delivers it.
    QWidget *link = Form1->Label2->peer();
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mousePress(link, Qt::LeftButton);
    const QPointF spot = QRectF(link->rect()).center();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, spot, link->mapToGlobal(spot), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(link, &doubleClick);
    QTest::mouseRelease(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(recorder.urls, QList<QUrl>(4, QUrl("http://www.example.com")));
    QCOMPARE(Form1->Label1->peer()->Caption(), QStringLiteral("Результат ="));
}

// The session manager's end of the session arrives as a quit: it ends the
// loop with 0, asking nothing. (The menus' Выход and the close box are the
// behaviour suite's.)
void TestMainWindow::theEndOfTheSessionEndsTheLoopWithZero()
{
    QTimer::singleShot(0, [] {
        QEvent quit(QEvent::Quit);
        QApplication::sendEvent(qApp, &quit);
        // Nothing is asked, and the window stays until the loop has ended.
        QVERIFY(Form1->peer()->isVisible());
        QVERIFY(!Form2->peer()->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    });
    QCOMPARE(windows.runTheLoop(), 0);
    QCOMPARE(forms::Application->mainForm(), nullptr);
}

CALCULATOR_TEST_MAIN(TestMainWindow)

#include "tst_main_window.moc"
