// The layer's own rules, each on a small fixture: label fitting and
// wrapping, the operand field, the drop-down list's ItemIndex, the list's
// refusal, the scaling of a stored layout, the context menu and the close
// rule of a window shown modally.
#include <QtTest>

#include <QContextMenuEvent>
#include <QPainter>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <climits>

#include "controls/bit_btn_peer.h"
#include "controls/button_peer.h"
#include "controls/check_box_peer.h"
#include "controls/combo_box_peer.h"
#include "forms/components.h"
#include "forms/control_failures.h"
#include "controls/edit_peer.h"
#include "window/form_window.h"
#include "controls/label_peer.h"
#include "controls/list_box_peer.h"
#include "controls/radio_button_peer.h"
#include "window/described_font.h"
#include "forms/t_form.h"
#include "user_input.h"
#include "window_guard.h"
#include "window_rules.h"

namespace {

using forms::ControlKind;

constexpr forms::FontDescription kOwnFont{"Tahoma", 19, true};
constexpr forms::ControlDescription kControls[] = {
    {.name = "Field", .kind = ControlKind::TEdit, .bounds = {16, 24, 121, 21}, .tabOrder = 0},
    {.name = "ButtonA", .kind = ControlKind::TButton, .bounds = {16, 72, 75, 25}, .caption = "A", .tabOrder = 1},
    {.name = "Label", .kind = ControlKind::TLabel, .bounds = {5, 7, 61, 13}, .caption = "Text"},
    {.name = "OwnFont", .kind = ControlKind::TLabel, .bounds = {5, 120, 61, 13}, .caption = "Font",
     .font = &kOwnFont},
};
constexpr forms::FormDescription kPlainForm{"Fixture", {10, 20, 300, 200}, {"DejaVu Sans", 11}, kControls};
// Twice the stored font: text height 26 or so, so every edge scales.
constexpr forms::FormDescription kLargeFontForm{"Large", {10, 20, 300, 200}, {"DejaVu Sans", 22}, kControls};

template <class Component>
auto *peerOf(const forms::FormWindow &window, const char *name)
{
    return dynamic_cast<Component &>(*window.component(name)).peer();
}

// A window of the description, its components seen from the Qt side.
class Fixture : public forms::FormWindow {
public:
    explicit Fixture(const forms::FormDescription &description = kPlainForm)
        : FormWindow(description),
          field(peerOf<forms::TEdit>(*this, "Field")),
          button(peerOf<forms::TButton>(*this, "ButtonA")),
          label(peerOf<forms::TLabel>(*this, "Label")),
          ownFont(peerOf<forms::TLabel>(*this, "OwnFont"))
    {
    }
    forms::EditPeer *field;
    forms::ButtonPeer *button;
    forms::LabelPeer *label;
    forms::LabelPeer *ownFont;
};

// A model that takes no new rows, as a list refusing a line does.
class RefusingModel : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    bool insertRows(int, int, const QModelIndex & = {}) override { return false; }
};

}  // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void labelFitsItsTextOnOneLine();
    void labelWrapsAtBlanksAndCentres();
    void editHasNoLengthLimitAndSelectsAllOnTab();
    void comboCompletion_data();
    void comboCompletion();
    void comboPickAndArrows();
    void listAppendsAndReportsRefusal();
    void listCutsLongLines();
    void radioGroupTabStopIsTheCheckedButton();
    void bitBtnCentresGlyphAndCaptionFourPixelsApart();
    void scalingMultipliesEveryEdge();
    void fontsAreBuiltFromInstalledFamilies_data();
    void fontsAreBuiltFromInstalledFamilies();
    void scrollBarsWhenSmallerThanTheControls();
    void contextMenuPlaces();
    void closingAModalWindowOnlySetsTheResult();
    void surroundingsGiveTheMainWindowsCloseAndTheSeparator();
    void everyOptionalSettingOfARowIsApplied();
    void bindingANameOfAnotherWindowFails();

private:
    testing_support::ModalWindowCloser closer;
};

void TestControls::cleanup()
{
    testing_support::verifyNoOtherWindowVisible();
}

void TestControls::labelFitsItsTextOnOneLine()
{
    // Set while shown: it fits at once.
    Fixture form;
    form.show();
    const QString text = QStringLiteral("Результат = 1.23456789012345E4932 and a long tail of words");
    form.label->setCaption(text);
    const QFontMetrics metrics(form.label->font());
    QCOMPARE(form.label->pos(), QPoint(5, 7));
    QCOMPARE(form.label->size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
    QCOMPARE(form.label->Caption(), text);
    QCOMPARE(form.label->accessibleName(), text);
}

void TestControls::labelWrapsAtBlanksAndCentres()
{
    Fixture form;
    const QString text = QStringLiteral("Программа \"Вычислон\" Создатель: Тармелин");
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    form.label->setFont(font);
    form.label->setCaption(text);
    form.label->setWrapWidth(150);
    // Set before the window shows: the label measures nothing until then.
    QVERIFY(!form.label->text().contains(u'\n'));
    form.show();
    const QFontMetrics metrics(font);
    const QStringList lines = form.label->text().split(u'\n');
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(u' '), text);
    int widest = 0;
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= 150 || !line.contains(u' '), qPrintable(line));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    QCOMPARE(form.label->size(), QSize(widest, metrics.height() * int(lines.size())));
    QCOMPARE(form.label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestControls::editHasNoLengthLimitAndSelectsAllOnTab()
{
    Fixture form;
    QCOMPARE(form.field->maxLength(), INT_MAX);
    const QString huge(100000, u'7');
    form.field->setText(huge);
    QCOMPARE(form.field->Text(), huge);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.button->setFocus();
    form.field->setCursorPosition(0);
    QTest::keyClick(form.button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.field);
    QCOMPARE(form.field->selectedText(), huge);
}

void TestControls::comboCompletion_data()
{
    QTest::addColumn<QString>("keys");  // typed; "<" is Backspace, ">" is Delete
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("highlighted");
    // The field starts as "Сложить" with position 0, all of it highlighted.
    QTest::newRow("start of an item selects it") << "В" << 1 << "Вычесть" << "ычесть";
    QTest::newRow("case ignored") << "у" << 2 << "умножить" << "множить";
    QTest::newRow("more letters of the same") << "Ум" << 2 << "Умножить" << "ножить";
    QTest::newRow("whole item") << "Разделить" << 3 << "Разделить" << "";
    QTest::newRow("no match types plainly, index stays") << "Q" << 0 << "Q" << "";
    QTest::newRow("match then no match") << "ВQ" << 1 << "ВQ" << "";
    QTest::newRow("backspace leaves none selected") << "В<" << -1 << "В" << "";
    QTest::newRow("typing after backspace matches again") << "В<ы" << 1 << "Вычесть" << "честь";
    QTest::newRow("delete changes only the text") << "В>" << 1 << "В" << "";
}

void TestControls::comboCompletion()
{
    QFETCH(QString, keys);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, highlighted);
    forms::ComboBoxPeer combo;
    combo.addItems({"Сложить", "Вычесть", "Умножить", "Разделить"});
    combo.setItemIndex(0);
    combo.show();
    QVERIFY(QTest::qWaitForWindowActive(&combo));
    combo.lineEdit()->selectAll();
    // Keys go to the combo box, as the keyboard focus is there.
    QCOMPARE(QApplication::focusWidget(), &combo);
    for (const QChar key : keys) {
        if (key == u'<')
            QTest::keyClick(&combo, Qt::Key_Backspace);
        else if (key == u'>')
            QTest::keyClick(&combo, Qt::Key_Delete);
        else
            testing_support::typeText(&combo, QString(key));
    }
    QCOMPARE(combo.ItemIndex(), index);
    QCOMPARE(combo.lineEdit()->text(), text);
    QCOMPARE(combo.lineEdit()->selectedText(), highlighted);
    QCOMPARE(combo.count(), 4);  // nothing typed becomes an item
    QTest::keyClick(&combo, Qt::Key_Return);
    QCOMPARE(combo.ItemIndex(), index);  // Enter does not look the text up
    QCOMPARE(combo.count(), 4);
}

void TestControls::comboPickAndArrows()
{
    forms::ComboBoxPeer combo;
    combo.addItems({"Сложить", "Вычесть", "Умножить", "Разделить"});
    combo.setItemIndex(0);
    combo.show();
    QVERIFY(QTest::qWaitForWindowActive(&combo));
    QTest::keyClick(&combo, Qt::Key_Backspace);
    QCOMPARE(combo.ItemIndex(), -1);
    emit combo.activated(2);  // what picking from the drop-down part does
    QCOMPARE(combo.ItemIndex(), 2);
    QCOMPARE(combo.lineEdit()->text(), QStringLiteral("Умножить"));
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.ItemIndex(), 3);
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.ItemIndex(), 3);
    QTest::keyClick(&combo, Qt::Key_Up);
    QCOMPARE(combo.ItemIndex(), 2);
    QCOMPARE(combo.lineEdit()->text(), QStringLiteral("Умножить"));
}

void TestControls::listAppendsAndReportsRefusal()
{
    forms::ListBoxPeer list;
    list.append("first");
    list.append("first");
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.line(1), QStringLiteral("first"));
    QVERIFY(!list.selectionModel()->hasSelection());

    list.setModel(new RefusingModel({"kept"}, &list));
    try {
        forms::TListBox(&list).append("refused");
        QFAIL("the refusal was not reported");
    } catch (const forms::EListError &failure) {
        QCOMPARE(QString::fromStdString(failure.message()), QStringLiteral("Unable to insert a line"));
    }
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.line(0), QStringLiteral("kept"));
}

void TestControls::listCutsLongLines()
{
    forms::ListBoxPeer list;
    list.resize(121, 97);
    list.setLineHeight(13);
    for (int i = 0; i < 20; ++i)
        list.append(QString(200, u'W'));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(!list.horizontalScrollBar()->isVisible());
    QVERIFY(list.verticalScrollBar()->isVisible());
    QCOMPARE(list.sizeHintForRow(0), 13);
    QCOMPARE(list.verticalScrollBar()->value(), 0);  // a new line is not scrolled into view
}

void TestControls::radioGroupTabStopIsTheCheckedButton()
{
    QWidget parent;
    forms::RadioButtonPeer first(&parent), second(&parent);
    first.setChecked(true);
    QCOMPARE(first.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QCOMPARE(second.focusPolicy() & Qt::TabFocus, 0);
    second.setChecked(true);
    QVERIFY(!first.isChecked());
    QCOMPARE(first.focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(second.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

void TestControls::bitBtnCentresGlyphAndCaptionFourPixelsApart()
{
    // A glyph of solid red (but for its bottom-left key pixel), so that its
    // columns are told from the caption's ink.
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    glyph.setPixelColor(0, 15, Qt::green);
    forms::BitBtnPeer button;
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    button.setFont(font);
    button.setCaption("BitBtn1");
    button.setGlyph(QPixmap::fromImage(glyph), 2);
    button.resize(75, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const QImage shown = button.grab().toImage();
    const int face = qGray(shown.pixel(button.width() / 2, 3));
    int glyphLeft = -1, glyphRight = -1, inkLeft = -1, inkRight = -1;
    // Inside the bevel, whose own lines are left out.
    for (int x = 3; x < shown.width() - 3; ++x) {
        for (int y = 3; y < shown.height() - 3; ++y) {
            const QColor pixel = shown.pixelColor(x, y);
            if (pixel == QColor(Qt::red)) {
                glyphLeft = glyphLeft < 0 ? x : glyphLeft;
                glyphRight = x;
            } else if (qGray(pixel.rgb()) < face - 60) {
                inkLeft = inkLeft < 0 ? x : inkLeft;
                inkRight = x;
            }
        }
    }
    QCOMPARE(glyphRight - glyphLeft + 1, 16);
    QVERIFY(inkLeft > glyphRight);
    QCOMPARE(inkLeft - glyphRight - 1, 4);
    const int leftMargin = glyphLeft, rightMargin = shown.width() - 1 - inkRight;
    QVERIFY2(std::abs(leftMargin - rightMargin) <= 1, qPrintable(QString("%1 %2").arg(leftMargin).arg(rightMargin)));
}

void TestControls::scalingMultipliesEveryEdge()
{
    Fixture plain;
    QCOMPARE(plain.scale(), 1.0);
    QCOMPARE(plain.field->geometry(), QRect(16, 24, 121, 21));

    Fixture large(kLargeFontForm);
    QFont font("DejaVu Sans");
    font.setPixelSize(22);
    const double ratio = QFontMetrics(font).height() / 13.0;
    QVERIFY(ratio > 1.5);
    QCOMPARE(large.scale(), ratio);
    const auto edge = [ratio](int v) { return int(std::lround(v * ratio)); };
    QCOMPARE(large.field->geometry(),
             QRect(QPoint(edge(16), edge(24)), QPoint(edge(16 + 121) - 1, edge(24 + 21) - 1)));
    QCOMPARE(large.ownFont->font().pixelSize(), edge(19));
    // The window's own place and outer size are not scaled.
    QCOMPARE(large.pos(), QPoint(10, 20));
    QCOMPARE(large.size(), QSize(300, 200));
}

void TestControls::fontsAreBuiltFromInstalledFamilies_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("missing") << "MS Sans Serif";
    QTest::newRow("missing, bold") << "Tahoma";
    QTest::newRow("installed") << "DejaVu Sans";
}

// The family a font is built from is one that is installed, and the text
// is drawn in the same face as from the stored name.
void TestControls::fontsAreBuiltFromInstalledFamilies()
{
    QFETCH(QString, stored);
    Fixture form;
    const QByteArray family = stored.toUtf8();
    const QFont built = forms::describedFont({family.constData(), 13, true}, forms::Scaling(form.scale()));
    QVERIFY2(QFontDatabase::families().contains(built.family()), qPrintable(built.family()));
    QFont fromStoredName(stored);
    fromStoredName.setPixelSize(13);
    fromStoredName.setBold(true);
    QCOMPARE(QFontInfo(built).family(), QFontInfo(fromStoredName).family());
    QCOMPARE(QFontInfo(built).styleName(), QFontInfo(fromStoredName).styleName());
}

void TestControls::scrollBarsWhenSmallerThanTheControls()
{
    Fixture form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *area = form.findChild<QScrollArea *>();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    form.resize(60, 50);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
    form.resize(600, 400);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QCOMPARE(form.field->geometry(), QRect(16, 24, 121, 21));  // nothing is anchored
    // A label that grows past the window brings them back.
    form.label->setCaption(QString(300, u'W'));
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
}

void TestControls::contextMenuPlaces()
{
    Fixture form;
    QMenu menu;
    menu.addAction("Item");
    form.setContextMenu(&menu);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QPoint onButton = form.button->mapToGlobal(QPoint(5, 5));
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), onButton);
    QApplication::sendEvent(form.button, &byMouse);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), onButton);
    menu.hide();

    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(0, 0), form.button->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(form.button, &byKey);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), form.clientArea()->mapToGlobal(QPoint(0, 0)));
    menu.hide();

    // The text field keeps its own editing menu.
    QContextMenuEvent inField(QContextMenuEvent::Mouse, QPoint(5, 5), form.field->mapToGlobal(QPoint(5, 5)));
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    QApplication::sendEvent(form.field, &inField);
    QVERIFY(!menu.isVisible());
}

void TestControls::closingAModalWindowOnlySetsTheResult()
{
    Fixture form;
    QTimer::singleShot(0, &form, [&form] {
        QVERIFY(form.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &form);
        form.close();
        QVERIFY(form.isVisible());  // closing only set the result
    });
    QCOMPARE(forms::showModally(form), forms::TForm::kCancelResult);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.ModalResult(), 2);
}

// Without an application object: what the window is told is all it knows.
void TestControls::surroundingsGiveTheMainWindowsCloseAndTheSeparator()
{
    Fixture main;
    Fixture other;
    int endRequests = 0;
    const auto surroundings = [&main, &endRequests] {
        return forms::FormSurroundings{.mainWindow = &main,
                                       .endProgram = [&endRequests] { ++endRequests; },
                                       .decimalSeparator = [] { return std::string("|"); }};
    };
    main.setSurroundings(surroundings());
    other.setSurroundings(surroundings());
    main.show();
    other.show();
    other.close();
    QVERIFY(!other.isVisible());
    QCOMPARE(endRequests, 0);
    // The main window stays as it is until the loop has ended.
    main.close();
    QVERIFY(main.isVisible());
    QCOMPARE(endRequests, 1);

    main.field->setFocus();
    QTest::keyClick(main.field, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(main.field, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(main.field, Qt::Key_Period);
    QCOMPARE(main.field->text(), QStringLiteral("||."));
    // Told no separator, the keypad's key types its own character.
    other.setSurroundings({});
    QTest::keyClick(other.field, Qt::Key_Period, Qt::KeypadModifier, 0);
    QCOMPARE(other.field->text(), QStringLiteral("."));
    main.hide();
}

namespace {

constexpr forms::FontDescription kBlueFont{"DejaVu Sans", 15, false, forms::Colour::clBlue};
constexpr const char *kItems[] = {"First", "Second", "Third"};
constexpr forms::ControlDescription kOptionalRows[] = {
    {.name = "Link", .kind = ControlKind::TLabel, .bounds = {5, 5, 50, 13}, .caption = "link", .font = &kBlueFont,
     .colour = forms::Colour::clWindow, .cursor = forms::Cursor::crHandPoint},
    {.name = "Choice", .kind = ControlKind::TComboBox, .bounds = {5, 30, 100, 21}, .tabOrder = 0,
     .lineHeight = 13, .items = kItems, .itemIndex = 1, .dropDownCount = 5},
    {.name = "Option", .kind = ControlKind::TRadioButton, .bounds = {5, 60, 100, 17}, .caption = "Option",
     .tabOrder = 1, .checked = true},
    {.name = "Tick", .kind = ControlKind::TCheckBox, .bounds = {5, 80, 100, 17}, .caption = "Tick", .tabOrder = 2,
     .checked = true},
};
constexpr forms::FormDescription kOptionalForm{"Options", {10, 20, 300, 200}, {"DejaVu Sans", 11}, kOptionalRows};

// The build checks the name against the options' description, which this
// window was not made from.
class BindsAnotherWindowsName : public forms::TForm {
public:
    BindsAnotherWindowsName() : TForm(kPlainForm) { bind<forms::TComboBox>({kOptionalForm, "Choice"}); }
};

}  // namespace

// Each optional setting of a control row reaches its control: font and its
// colour, the painted background, the cursor, items, selected position,
// drop-down line count and checked state.
void TestControls::everyOptionalSettingOfARowIsApplied()
{
    forms::FormWindow form(kOptionalForm);
    auto *link = peerOf<forms::TLabel>(form, "Link");
    QCOMPARE(link->font().pixelSize(), 15);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->autoFillBackground());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    auto *choice = peerOf<forms::TComboBox>(form, "Choice");
    QCOMPARE(choice->count(), 3);
    QCOMPARE(choice->ItemIndex(), 1);
    QCOMPARE(choice->Text(), QStringLiteral("Second"));
    QCOMPARE(choice->maxVisibleItems(), 5);
    QVERIFY(peerOf<forms::TRadioButton>(form, "Option")->isChecked());
    QVERIFY(peerOf<forms::TCheckBox>(form, "Tick")->isChecked());
    // Without the optional settings: the window's font and colours, no
    // background of its own, the arrow.
    Fixture plain;
    QCOMPARE(plain.label->font(), plain.clientArea()->font());
    QVERIFY(!plain.label->autoFillBackground());
    QVERIFY(!plain.label->testAttribute(Qt::WA_SetCursor));
}

void TestControls::bindingANameOfAnotherWindowFails()
{
    QVERIFY_THROWS_EXCEPTION(std::logic_error, BindsAnotherWindowsName());
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
