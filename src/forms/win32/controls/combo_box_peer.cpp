#include <string>
#include <utility>
#include <vector>

#include "controls/combo_box_peer.h"
#include "application/wide_text.h"
#include "window/window_procedure.h"

namespace forms {

namespace {

const wchar_t *const kPeerProperty = L"VychislonComboBox";

std::u16string utf16(std::wstring_view text)
{
    return {text.begin(), text.end()};
}

std::wstring upper(std::u16string_view text)
{
    std::wstring upper(text.begin(), text.end());
    if (!upper.empty())
        CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    return upper;
}

std::wstring itemText(HWND list, int item)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(item), 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

WNDPROC subclass(HWND window, WNDPROC procedure, void *peer)
{
    SetPropW(window, kPeerProperty, peer);
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

ComboBoxPeer::ComboBoxPeer(HWND handle) : ControlPeer(handle)
{
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(handle, &parts);
    field_ = parts.hwndItem;
    list_ = parts.hwndList;
    fieldDefault_ = subclass(field_, fieldProcedure, this);
    listDefault_ = subclass(list_, listProcedure, this);
    controlDefault_ = subclass(handle, controlProcedure, this);
}

ComboBoxPeer::~ComboBoxPeer()
{
    for (const auto &[window, original] :
         {std::pair{field_, fieldDefault_}, std::pair{list_, listDefault_}, std::pair{handle(), controlDefault_}}) {
        if (IsWindow(window)) {
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            RemovePropW(window, kPeerProperty);
        }
    }
}

void ComboBoxPeer::setItemIndex(int index)
{
    position_.select(index, itemCount());
    // The standard control's own selection, which the open drop-down part
    // shows: an item is shown in the field too; none leaves the text.
    if (position_.index() >= 0)
        SendMessageW(handle(), CB_SETCURSEL, static_cast<WPARAM>(position_.index()), 0);
    else
        SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

bool ComboBoxPeer::dropped() const
{
    return IsWindowVisible(list_) != 0;
}

int ComboBoxPeer::itemCount() const
{
    return static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0));
}

// Typed characters and the keys that step through the items are taken on
// their way to the field; while the drop-down part is open, its keys are
// the standard control's.
LRESULT CALLBACK ComboBoxPeer::fieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *combo = static_cast<ComboBoxPeer *>(GetPropW(field, kPeerProperty));
    return catchingFailures([&]() -> LRESULT {
        if (message == WM_CHAR) {
            const auto typed = static_cast<wchar_t>(wParam);
            if (typed == VK_BACK) {
                combo->eraseBack();
                return 0;
            }
            if (combo->complete(typed))
                return 0;
        }
        // The open drop-down part's arrows, with nothing highlighted, go to
        // its first item, not on from the last one highlighted.
        if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && combo->dropped() &&
            SendMessageW(combo->list_, LB_GETCURSEL, 0, 0) < 0) {
            SendMessageW(combo->list_, LB_SETCURSEL, 0, 0);
            return 0;
        }
        if (message == WM_KEYDOWN && !combo->dropped()) {
            switch (wParam) {
            case VK_UP:
            case VK_PRIOR: combo->step(-1); return 0;
            case VK_DOWN:
            case VK_NEXT: combo->step(+1); return 0;
            default: break;
            }
        }
        // The standard control turns the wheel into Up and Down; the wheel
        // scrolls the window instead, as over any one-line field.
        if (message == WM_MOUSEWHEEL && !combo->dropped())
            return SendMessageW(GetParent(combo->handle()), message, wParam, lParam);
        return CallWindowProcW(combo->fieldDefault_, field, message, wParam, lParam);
    });
}

// The standard control, opening its drop-down part, selects the first item
// that the field's text begins and shows it in the field. Once the part is
// shown, the field gets its text back and the part highlights the position.
LRESULT CALLBACK ComboBoxPeer::listProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *combo = static_cast<ComboBoxPeer *>(GetPropW(list, kPeerProperty));
    return catchingFailures([&]() -> LRESULT {
        const LRESULT result = CallWindowProcW(combo->listDefault_, list, message, wParam, lParam);
        if (message == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS *>(lParam)->flags & SWP_SHOWWINDOW))
            combo->showAsBeforeOpening();
        return result;
    });
}

// The button of the drop-down part, released after it opened the part,
// selects and shows the item that the field's text begins once more.
LRESULT CALLBACK ComboBoxPeer::controlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *combo = static_cast<ComboBoxPeer *>(GetPropW(control, kPeerProperty));
    return catchingFailures([&]() -> LRESULT {
        const bool releasedOpen = message == WM_LBUTTONUP && combo->dropped();
        const LRESULT result = CallWindowProcW(combo->controlDefault_, control, message, wParam, lParam);
        if (releasedOpen && combo->dropped())
            combo->showAsBeforeOpening();
        return result;
    });
}

void ComboBoxPeer::showAsBeforeOpening()
{
    if (windowText(field_) != textBeforeOpening_)
        SetWindowTextW(field_, textBeforeOpening_.c_str());
    SendMessageW(field_, EM_SETSEL, highlightBeforeOpening_[0], static_cast<LPARAM>(highlightBeforeOpening_[1]));
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(position_.index()), 0);
}

// The drop-down part closing with an item picked (a click on it, Enter)
// selects it; closing without (Esc, F4, the focus gone) leaves the field
// and the position as the opening found them, whatever was highlighted on
// the way. The control says so also when the focus leaves it closed.
void ComboBoxPeer::notified(WORD code)
{
    switch (code) {
    case CBN_DROPDOWN:
        textBeforeOpening_ = windowText(field_);
        SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&highlightBeforeOpening_[0]),
                     reinterpret_cast<LPARAM>(&highlightBeforeOpening_[1]));
        break;
    case CBN_SELENDOK:
    case CBN_SELENDCANCEL:
        if (!dropped())
            break;
        if (const auto highlighted = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
            code == CBN_SELENDOK && highlighted >= 0)
            setItemIndex(highlighted);
        else
            showAsBeforeOpening();
        break;
    default: break;
    }
}

bool ComboBoxPeer::complete(wchar_t typed)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::u16string text = utf16(windowText(field_));
    std::vector<std::u16string> items;
    for (int item = 0; item < itemCount(); ++item)
        items.push_back(utf16(itemText(list_, item)));
    const auto sameLetters = [](std::u16string_view first, std::u16string_view second) {
        return upper(first) == upper(second);
    };
    const std::optional<Completion> completion =
        position_.type(items, {text, start, end}, std::u16string(1, static_cast<char16_t>(typed)), sameLetters);
    if (!completion)
        return false;
    const std::wstring shown(completion->text.begin(), completion->text.end());
    SetWindowTextW(field_, shown.c_str());
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(completion->item), 0);
    SendMessageW(field_, EM_SETSEL, completion->typedLength, static_cast<LPARAM>(shown.size()));
    return true;
}

// Backspace takes the highlighted part, or else the character before the
// caret, as in any text field, and leaves no item selected; the list's own
// selection is cleared, since the drop-down list's would clear the text too.
void ComboBoxPeer::eraseBack()
{
    CallWindowProcW(fieldDefault_, field_, WM_CHAR, VK_BACK, 0);
    position_.clear();
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void ComboBoxPeer::step(int offset)
{
    setItemIndex(position_.step(offset, itemCount()));
    SendMessageW(field_, EM_SETSEL, 0, -1);
}

}  // namespace forms
