#include <string>
#include <vector>

#include "control_widgets.h"
#include "wide_text.h"
#include "window_procedure.h"

namespace forms {

namespace {

const wchar_t *const kWidgetProperty = L"VychislonComboBox";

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

}  // namespace

ComboBoxWidget::ComboBoxWidget(HWND handle) : ControlWidget(handle)
{
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(handle, &parts);
    field_ = parts.hwndItem;
    list_ = parts.hwndList;
    SetPropW(field_, kWidgetProperty, this);
    fieldDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(field_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fieldProcedure)));
}

ComboBoxWidget::~ComboBoxWidget()
{
    if (IsWindow(field_)) {
        SetWindowLongPtrW(field_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fieldDefault_));
        RemovePropW(field_, kWidgetProperty);
    }
}

void ComboBoxWidget::setItemIndex(int index)
{
    position_.select(index, itemCount());
    // The standard control's own selection, which the open drop-down part
    // shows: an item is shown in the field too; none leaves the text.
    if (position_.index() >= 0)
        SendMessageW(handle(), CB_SETCURSEL, static_cast<WPARAM>(position_.index()), 0);
    else
        SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void ComboBoxWidget::takeListSelection()
{
    if (const auto selected = static_cast<int>(SendMessageW(handle(), CB_GETCURSEL, 0, 0)); selected >= 0)
        position_.select(selected, itemCount());
}

bool ComboBoxWidget::dropped() const
{
    return SendMessageW(handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

int ComboBoxWidget::itemCount() const
{
    return static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0));
}

// Typed characters and the keys that step through the items are taken on
// their way to the field; while the drop-down part is open, its keys are
// the standard control's, whose selection the user then moves himself.
LRESULT CALLBACK ComboBoxWidget::fieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *combo = static_cast<ComboBoxWidget *>(GetPropW(field, kWidgetProperty));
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
        if (message == WM_KEYDOWN && !combo->dropped()) {
            switch (wParam) {
            case VK_UP:
            case VK_PRIOR:
                combo->step(-1);
                return 0;
            case VK_DOWN:
            case VK_NEXT:
                combo->step(+1);
                return 0;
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

bool ComboBoxWidget::complete(wchar_t typed)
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
void ComboBoxWidget::eraseBack()
{
    CallWindowProcW(fieldDefault_, field_, WM_CHAR, VK_BACK, 0);
    position_.clear();
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void ComboBoxWidget::step(int offset)
{
    setItemIndex(position_.step(offset, itemCount()));
    SendMessageW(field_, EM_SETSEL, 0, -1);
}

}  // namespace forms
