#include <string>

#include "control_widgets.h"
#include "wide_text.h"
#include "window_procedure.h"

namespace forms {

namespace {

const wchar_t *const kWidgetProperty = L"VychislonComboBox";

std::wstring upper(std::wstring text)
{
    if (!text.empty())
        CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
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
            if (typed != VK_TAB && typed != VK_ESCAPE && combo->complete(typed))
                return 0;
        }
        return CallWindowProcW(combo->fieldDefault_, field, message, wParam, lParam);
    });
}

// The text up to the highlighted part (all of it when nothing is
// highlighted) with the typed character: when an item begins with that,
// letter case aside, the first such item is selected, and the field shows
// the typed text and the rest of the item's, the rest highlighted.
bool ComboBoxWidget::complete(wchar_t typed)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = windowText(field_);
    const std::wstring typedText = (start != end ? text.substr(0, start) : text) + typed;
    const std::wstring wanted = upper(typedText);
    const int count = static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0));
    for (int item = 0; item < count; ++item) {
        const std::wstring candidate = itemText(list_, item);
        if (upper(candidate.substr(0, wanted.size())) != wanted)
            continue;
        const std::wstring shown = typedText + candidate.substr(typedText.size());
        SetWindowTextW(field_, shown.c_str());
        SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
        SendMessageW(field_, EM_SETSEL, typedText.size(), static_cast<LPARAM>(shown.size()));
        return true;
    }
    return false;
}

// Backspace takes the highlighted part, or else the character before the
// caret, as in any text field, and leaves no item selected; the list's own
// selection is cleared, since the drop-down list's would clear the text too.
void ComboBoxWidget::eraseBack()
{
    CallWindowProcW(fieldDefault_, field_, WM_CHAR, VK_BACK, 0);
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

}  // namespace forms
