// The behaviour suite's driver over the Qt side of the layer: input as Qt's
// test functions deliver it to the widgets and windows, read back from the
// widgets themselves (layer_peers.h).

#include "driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "calculator_fixture.h"
#include "error_box_catcher.h"
#include "layer_peers.h"
#include "forms/t_application.h"
#include "unit1.h"
#include "unit2.h"
#include "user_input.h"
#include "window_guard.h"

namespace behaviour {
namespace {

// Closes a modal window that a case left up past the deadline, failing the case.
std::unique_ptr<testing_support::ModalWindowCloser> modalCloser;

// The widget that carries a component, whichever kind it is.
template <class... Components>
QWidget *peerAmong(const forms::TObject &object)
{
    QWidget *found = nullptr;
    ((found = found ? found : [&object]() -> QWidget * {
        auto *component = dynamic_cast<const Components *>(&object);
        return component ? component->peer() : nullptr;
    }()), ...);
    return found;
}

QWidget *widgetOf(const forms::TObject &object)
{
    QWidget *widget = peerAmong<forms::TForm, forms::TEdit, forms::TLabel, forms::TButton, forms::TRadioButton,
                                forms::TCheckBox, forms::TListBox, forms::TComboBox, forms::TImage, forms::TBitBtn>(
        object);
    EXPECT_NE(widget, nullptr) << "not a control of the suite's";
    return widget;
}

// Where typing into a control goes: a field, or the drop-down list's field.
QLineEdit *fieldOf(const forms::TObject &control)
{
    QWidget *widget = widgetOf(control);
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return list->lineEdit();
    return qobject_cast<QLineEdit *>(widget);
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

Bounds boundsOfRect(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

void openWindows()
{
    modalCloser = std::make_unique<testing_support::ModalWindowCloser>(
        testing_support::kWindowDeadline, [](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    testing_support::CalculatorFixture::createWindows();
    ASSERT_TRUE(testing_support::CalculatorFixture::showMainWindowActive());
}

void closeWindows()
{
    QStringList left;
    const forms::TForm *main = forms::Application->mainForm();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (!main || window != main->peer())) {
            left << testing_support::describeWindow(window);
            window->hide();
        }
    }
    EXPECT_TRUE(left.isEmpty()) << "left open: " << left.join(", ").toStdString();
    forms::Application->destroyForms();
    modalCloser.reset();
}

void click(const forms::TObject &control)
{
    QTest::mouseClick(widgetOf(control), Qt::LeftButton);
}

void chooseMenuItem(const forms::TMenuItem &item)
{
    item.peer()->action()->trigger();
}

void focus(const forms::TObject &control)
{
    widgetOf(control)->setFocus();
}

namespace {

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Press pressOf(Key key)
{
    switch (key) {
    case Key::Tab: return {Qt::Key_Tab};
    case Key::Return: return {Qt::Key_Return};
    case Key::Enter: return {Qt::Key_Enter, Qt::KeypadModifier};
    case Key::Escape: return {Qt::Key_Escape};
    case Key::Space: return {Qt::Key_Space};
    case Key::Up: return {Qt::Key_Up};
    case Key::Down: return {Qt::Key_Down};
    case Key::Backspace: return {Qt::Key_Backspace};
    case Key::Delete: return {Qt::Key_Delete};
    case Key::Cut: return {Qt::Key_X, Qt::ControlModifier};
    case Key::Paste: return {Qt::Key_V, Qt::ControlModifier};
    case Key::F4: return {Qt::Key_F4};
    }
    return {Qt::Key_unknown};
}

// Where the window system delivers a key: to the window, so that the
// window's shortcuts and a modal window's blocking act.
QWindow *keyboardWindow()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->window()->windowHandle() : nullptr;
}

}  // namespace

void pressKey(Key key)
{
    const Press press = pressOf(key);
    QWindow *window = keyboardWindow();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, press.key, press.modifiers);
}

void holdKey(Key key, int repeats)
{
    const Press press = pressOf(key);
    QWindow *window = keyboardWindow();
    ASSERT_NE(window, nullptr);
    const char character = QTest::keyToAscii(press.key);
    const QString text = character ? QString(QChar::fromLatin1(character)) : QString();
    for (int pressed = 0; pressed <= repeats; ++pressed)
        QTest::simulateEvent(window, true, press.key, press.modifiers, text, pressed > 0);
    QTest::simulateEvent(window, false, press.key, press.modifiers, text, false);
}

void replaceText(const forms::TEdit &field, const std::string &text)
{
    forms::EditPeer *widget = field.peer();
    widget->setFocus();
    widget->selectAll();
    QTest::keyClick(widget, Qt::Key_Backspace);
    testing_support::typeText(widget, fromUtf8(text));
}

void typeText(const forms::TObject &control, const std::string &text)
{
    QWidget *widget = widgetOf(control);
    widget->setFocus();
    testing_support::typeText(widget, fromUtf8(text));
}

void caretToEnd(const forms::TObject &control)
{
    widgetOf(control)->setFocus();
    fieldOf(control)->end(false);
}

void selectWholeText(const forms::TObject &control)
{
    widgetOf(control)->setFocus();
    fieldOf(control)->selectAll();
}

void selectItem(const forms::TComboBox &list, int index)
{
    list.peer()->setItemIndex(index);
}

// Chosen with the keyboard in the open drop-down part: the item reached and
// Enter, which picks it as a click does.
void pickItem(const forms::TComboBox &list, int index)
{
    forms::ComboBoxPeer *combo = list.peer();
    combo->setFocus();
    combo->showPopup();
    QAbstractItemView *items = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(items->window()));
    items->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    QTest::keyClick(items, Qt::Key_Return);
    EXPECT_FALSE(items->window()->isVisible()) << "the drop-down part stayed open";
}

void closeByCloseBox(const forms::TForm &form)
{
    form.peer()->close();
}

void placeWindow(const forms::TForm &form, Bounds frame)
{
    // A top-level widget moves by its frame but is resized by its inside.
    QWidget *window = form.peer();
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    window->move(frame.left, frame.top);
    window->resize(frame.width - frameExtra.width(), frame.height - frameExtra.height());
}

void setDecimalSymbol(const std::string &symbol)
{
    forms::Application->setDecimalSymbolSource([symbol] { return symbol; });
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
}

bool hasFocus(const forms::TObject &control)
{
    return QApplication::focusWidget() == widgetOf(control);
}

bool isChecked(const forms::TObject &control)
{
    auto *button = qobject_cast<QAbstractButton *>(widgetOf(control));
    EXPECT_NE(button, nullptr);
    return button && button->isChecked();
}

std::string textOf(const forms::TObject &control)
{
    QWidget *widget = widgetOf(control);
    if (auto *form = dynamic_cast<const forms::TForm *>(&control))
        return form->peer()->windowTitle().toStdString();
    if (auto *label = dynamic_cast<forms::LabelPeer *>(widget))
        return label->Caption().toStdString();
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return list->currentText().toStdString();
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->text().toStdString();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text().toStdString();
    ADD_FAILURE() << "no text to read";
    return {};
}

std::vector<std::string> lines(const forms::TListBox &list)
{
    std::vector<std::string> shown;
    for (int row = 0; row < list.peer()->count(); ++row)
        shown.push_back(list.peer()->line(row).toStdString());
    return shown;
}

bool hasSelectedLine(const forms::TListBox &list)
{
    return list.peer()->selectionModel()->hasSelection();
}

Bounds boundsOf(const forms::TObject &control)
{
    return boundsOfRect(widgetOf(control)->geometry());
}

Bounds frameOf(const forms::TForm &form)
{
    return boundsOfRect(form.peer()->frameGeometry());
}

int oneLineWidth(const forms::TLabel &label)
{
    return QFontMetrics(label.peer()->font()).horizontalAdvance(label.peer()->Caption());
}

bool isShown(const forms::TForm &form)
{
    return form.peer()->isVisible();
}

bool becomesActive(const forms::TForm &form)
{
    return QTest::qWaitFor([&form] { return QApplication::activeWindow() == form.peer(); });
}

bool takesInput(const forms::TForm &form)
{
    QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == form.peer();
}

SeenBox errorBoxesOf(const std::function<void()> &action)
{
    const testing_support::SeenBox box = testing_support::catchErrorBoxes(action);
    return {box.count,  box.title.toStdString(), box.text.toStdString(),
            box.buttons, box.hasIcon,            box.modality == Qt::NonModal};
}

bool whileShown(const forms::TForm &form, const std::function<void()> &open, const std::function<void()> &inside)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        seen = QTest::qWaitForWindowExposed(form.peer());
        if (seen)
            inside();
        form.peer()->close();
    });
    open();
    return seen;
}

std::optional<int> exitCodeAfter(const std::function<void()> &request)
{
    QTimer::singleShot(0, request);
    return testing_support::CalculatorFixture::runTheLoopUntilTheDeadline();
}

}  // namespace behaviour
