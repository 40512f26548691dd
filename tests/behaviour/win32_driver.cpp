// The behaviour suite's driver over the Win32 side of the layer, under
// Wine: input as real window messages (calculator_windows.h: typing as
// WM_CHAR, clicks as BM_CLICK, menu items as the menus' own WM_COMMAND, keys
// posted to the focus and handled by the program's own message handling),
// read back from the windows themselves. Each case has an application
// object of its own, as the program has one for its run.

#include "driver.h"

#include <gtest/gtest.h>

#include <memory>

#include "calculator_windows.h"
#include "modal_watcher.h"
#include "forms/start_show_command.h"
#include "application/wide_text.h"
#include "application/application_toolkit.h"

namespace behaviour {
namespace {

// The key-data bit of the keys of the enhanced keyboard: the keypad's
// Enter, the arrow keys.
constexpr LPARAM kExtended = LPARAM{1} << 24;

int argc = 0;
std::unique_ptr<forms::TApplication> application;
std::unique_ptr<DecimalSymbolSetting> decimalSymbol;

template <class... Components>
HWND handleAmong(const forms::TObject &object)
{
    HWND found = nullptr;
    ((found = found ? found : [&object]() -> HWND {
        auto *component = dynamic_cast<const Components *>(&object);
        return component ? component->peer()->handle() : nullptr;
    }()), ...);
    return found;
}

HWND handleOf(const forms::TObject &object)
{
    HWND handle = handleAmong<forms::TForm, forms::TEdit, forms::TLabel, forms::TButton, forms::TRadioButton,
                              forms::TCheckBox, forms::TListBox, forms::TComboBox, forms::TImage, forms::TBitBtn>(
        object);
    EXPECT_NE(handle, nullptr) << "not a control of the suite's";
    return handle;
}

// Where typing into a control goes: a field, or the drop-down list's field.
HWND fieldOf(const forms::TObject &control)
{
    HWND handle = handleOf(control);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (dynamic_cast<const forms::TComboBox *>(&control) && GetComboBoxInfo(handle, &parts))
        return parts.hwndItem;
    return handle;
}

void typeInto(HWND field, const std::string &text)
{
    SetFocus(field);
    type(field, forms::toWide(text));
}

// The menu and position of each of the main window's items, whose commands
// the menus send as the user chooses them.
void menuPlaceOf(const forms::TMenuItem &item, HMENU &menu, int &position)
{
    const struct {
        const forms::TMenuItem *item;
        HMENU menu;
        int position;
    } places[] = {
        {Form1->N2, fileMenu(), 0},    {Form1->N3, fileMenu(), 1},    {Form1->N5, helpMenu(), 0},
        {Form1->N6, contextMenu(), 0}, {Form1->N7, contextMenu(), 1},
    };
    for (const auto &place : places) {
        if (place.item == &item) {
            menu = place.menu;
            position = place.position;
            return;
        }
    }
    ADD_FAILURE() << "not a menu item of the suite's";
}

// Every visible window of the thread but the main window and the taskbar
// entry, named by class and text.
BOOL CALLBACK noteLeftOpen(HWND window, LPARAM left)
{
    if (IsWindowVisible(window) && window != form1() && window != forms::applicationWindow()) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        *reinterpret_cast<std::string *>(left) += forms::toUtf8(name) + " \"" + forms::toUtf8(::textOf(window)) + "\" ";
        ShowWindow(window, SW_HIDE);
    }
    return TRUE;
}

}  // namespace

void openWindows()
{
    application = std::make_unique<forms::TApplication>(argc, nullptr, calculatorStartupDuties());
    createForms(*application);
    application->showMainForm(forms::kShowDefault);
    SetForegroundWindow(form1());
    pumpMessages();
}

void closeWindows()
{
    if (!application)
        return;
    std::string left;
    EnumThreadWindows(GetCurrentThreadId(), noteLeftOpen, reinterpret_cast<LPARAM>(&left));
    EXPECT_EQ(left, "") << "left open";
    decimalSymbol.reset();
    application->destroyForms();
    pumpMessages();
    quitIsQueued();
    application.reset();
}

void click(const forms::TObject &control)
{
    ::click(handleOf(control));
}

void chooseMenuItem(const forms::TMenuItem &item)
{
    HMENU menu = nullptr;
    int position = 0;
    menuPlaceOf(item, menu, position);
    ::chooseMenuItem(menu, position);
}

void focus(const forms::TObject &control)
{
    SetFocus(handleOf(control));
}

namespace {

// The virtual key and the flags of a key's WM_KEYDOWN.
std::pair<WPARAM, LPARAM> keyDownOf(Key key)
{
    switch (key) {
    case Key::Tab: return {VK_TAB, 0};
    case Key::Return: return {VK_RETURN, 0};
    case Key::Enter: return {VK_RETURN, kExtended};
    case Key::Escape: return {VK_ESCAPE, 0};
    case Key::Space: return {VK_SPACE, 0};
    case Key::Up: return {VK_UP, kExtended};
    case Key::Down: return {VK_DOWN, kExtended};
    case Key::Delete: return {VK_DELETE, kExtended};
    case Key::F4: return {VK_F4, 0};
    case Key::Backspace:
    case Key::Cut:
    case Key::Paste: break;
    }
    return {0, 0};
}

}  // namespace

void pressKey(Key key)
{
    // An edit control deletes, cuts and pastes on the characters that
    // Backspace, Ctrl+X and Ctrl+V make.
    const std::pair<Key, wchar_t> characters[] = {{Key::Backspace, L'\b'}, {Key::Cut, L'\x18'}, {Key::Paste, L'\x16'}};
    for (const auto &[made, character] : characters) {
        if (key == made) {
            SendMessageW(GetFocus(), WM_CHAR, character, 0);
            return;
        }
    }
    const auto [virtualKey, flags] = keyDownOf(key);
    PostMessageW(GetFocus(), WM_KEYDOWN, virtualKey, flags | 1);
    pumpMessages();
}

void holdKey(Key key, int repeats)
{
    constexpr LPARAM kRepeat = LPARAM{1} << 30;  // the key was down before
    const auto [virtualKey, flags] = keyDownOf(key);
    for (int pressed = 0; pressed <= repeats; ++pressed)
        PostMessageW(GetFocus(), WM_KEYDOWN, virtualKey, flags | (pressed > 0 ? kRepeat : 0) | 1);
    pumpMessages();
}

void replaceText(const forms::TEdit &field, const std::string &text)
{
    HWND handle = handleOf(field);
    SetWindowTextW(handle, L"");
    typeInto(handle, text);
}

void typeText(const forms::TObject &control, const std::string &text)
{
    typeInto(fieldOf(control), text);
}

void caretToEnd(const forms::TObject &control)
{
    HWND field = fieldOf(control);
    SetFocus(field);
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(field));
    SendMessageW(field, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void selectWholeText(const forms::TObject &control)
{
    HWND field = fieldOf(control);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

void selectItem(const forms::TComboBox &list, int index)
{
    list.peer()->setItemIndex(index);
}

// A click on the item in the open drop-down part.
void pickItem(const forms::TComboBox &list, int index)
{
    HWND combo = handleOf(list);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(GetComboBoxInfo(combo, &parts));
    SetFocus(parts.hwndItem);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    RECT item;
    SendMessageW(parts.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    const LPARAM middle = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(parts.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(parts.hwndList, WM_LBUTTONUP, 0, middle);
    pumpMessages();
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the drop-down part stayed open";
}

void closeByCloseBox(const forms::TForm &form)
{
    SendMessageW(handleOf(form), WM_CLOSE, 0, 0);
}

void placeWindow(const forms::TForm &form, Bounds frame)
{
    SetWindowPos(handleOf(form), nullptr, frame.left, frame.top, frame.width, frame.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void setDecimalSymbol(const std::string &symbol)
{
    if (!decimalSymbol)
        decimalSymbol = std::make_unique<DecimalSymbolSetting>();
    EXPECT_TRUE(decimalSymbol->set(forms::toWide(symbol).c_str())) << "the settings refused " << symbol;
}

bool hasFocus(const forms::TObject &control)
{
    HWND focus = GetFocus();
    // The drop-down list's focus is in its text field.
    return focus && (focus == handleOf(control) || GetParent(focus) == handleOf(control));
}

bool isChecked(const forms::TObject &control)
{
    return checked(handleOf(control));
}

std::string textOf(const forms::TObject &control)
{
    return forms::toUtf8(::textOf(handleOf(control)));
}

std::vector<std::string> lines(const forms::TListBox &list)
{
    std::vector<std::string> shown;
    for (const std::wstring &line : listLines(handleOf(list)))
        shown.push_back(forms::toUtf8(line));
    return shown;
}

bool hasSelectedLine(const forms::TListBox &list)
{
    return SendMessageW(handleOf(list), LB_GETCURSEL, 0, 0) != LB_ERR;
}

Bounds boundsOf(const forms::TObject &control)
{
    const RECT place = placeInForm(handleOf(control));
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

Bounds frameOf(const forms::TForm &form)
{
    RECT frame;
    GetWindowRect(handleOf(form), &frame);
    return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

int oneLineWidth(const forms::TLabel &label)
{
    HWND handle = handleOf(label);
    const std::wstring caption = ::textOf(handle);
    HDC context = GetDC(handle);
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(context, old);
    ReleaseDC(handle, context);
    return static_cast<int>(extent.cx);
}

bool isShown(const forms::TForm &form)
{
    return IsWindowVisible(handleOf(form)) != 0;
}

bool becomesActive(const forms::TForm &form)
{
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (GetActiveWindow() != handleOf(form)) {
        if (GetTickCount64() > deadline)
            return false;
        pumpMessages();
        Sleep(5);
    }
    return true;
}

bool takesInput(const forms::TForm &form)
{
    return IsWindowEnabled(handleOf(form)) != 0;
}

SeenBox errorBoxesOf(const std::function<void()> &action)
{
    const SeenErrorBox box = errorBoxOf(action);
    return {box.seen ? 1 : 0, forms::toUtf8(box.caption), forms::toUtf8(box.text),
            box.buttons,      box.stopIcon,                box.mainWindowEnabled};
}

bool whileShown(const forms::TForm &form, const std::function<void()> &open, const std::function<void()> &inside)
{
    HWND window = handleOf(form);
    bool seen = false;
    ModalWatcher watcher([&] {
        // What `inside` handles of the queue may bring the next look here.
        if (seen || !IsWindowVisible(window))
            return false;
        seen = true;
        inside();
        PostMessageW(window, WM_CLOSE, 0, 0);
        return true;
    });
    open();
    return seen;
}

std::optional<int> exitCodeAfter(const std::function<void()> &request)
{
    request();
    MSG quit;
    if (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        return static_cast<int>(quit.wParam);
    return std::nullopt;
}

}  // namespace behaviour
