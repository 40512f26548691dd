#include "calculator_windows.h"

#include "application/message_loop.h"
#include "modal_watcher.h"
#include "application/program_file.h"
#include "forms/start_show_command.h"
#include "application/wide_text.h"
#include "application/application_toolkit.h"

const bool dpiAware = SetProcessDPIAware() != 0;

HWND form1()
{
    return Form1->peer()->handle();
}

void type(HWND control, const std::wstring &text)
{
    for (wchar_t character : text)
        SendMessageW(control, WM_CHAR, character, 0);
}

void click(HWND button)
{
    SendMessageW(button, BM_CLICK, 0, 0);
}

std::wstring besideThisProgram(const wchar_t *name)
{
    const std::wstring path = forms::programFilePath();
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

std::wstring textOf(HWND window)
{
    return forms::windowText(window);
}

bool checked(HWND button)
{
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void pumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        forms::dispatchToWindow(message);
    }
}

bool pumpMessagesUntil(const std::function<bool()> &done)
{
    const ULONGLONG deadline = GetTickCount64() + 5000;
    for (ULONGLONG now = GetTickCount64(); !done(); now = GetTickCount64()) {
        if (now >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        pumpMessages();
    }
    return true;
}

bool quitIsQueued()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

void chooseMenuItem(HMENU menu, int position)
{
    SendMessageW(form1(), WM_COMMAND, GetMenuItemID(menu, position), 0);
}

HMENU fileMenu()
{
    return GetSubMenu(GetMenu(form1()), 0);
}

HMENU helpMenu()
{
    return GetSubMenu(GetMenu(form1()), 1);
}

HMENU contextMenu()
{
    return Form1->PopupMenu1->peer()->menu();
}

void enterOperands(const std::wstring &first, const std::wstring &second)
{
    SetWindowTextW(handleOf(Form1->Edit1), first.c_str());
    SetWindowTextW(handleOf(Form1->Edit2), second.c_str());
}

std::vector<std::wstring> listLines(HWND list)
{
    std::vector<std::wstring> lines;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT line = 0; line < count; ++line) {
        const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()))));
        lines.push_back(text);
    }
    return lines;
}

bool hasStyle(HWND window, LONG style)
{
    return (GetWindowLongW(window, GWL_STYLE) & style) != 0;
}

void resizeWindow(HWND window, int width, int height)
{
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT placeInForm(HWND control)
{
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&place), 2);
    return place;
}

namespace {

// The system's box shows its whole text; the text of the program's own box
// must fit its window or scroll far enough.
bool wholeTextShown(HWND text)
{
    wchar_t className[32] = {};
    GetClassNameW(text, className, 32);
    if (lstrcmpW(className, L"Static") == 0)
        return true;
    HDC context = GetDC(text);
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    RECT client;
    GetClientRect(text, &client);
    RECT needed = client;
    const std::wstring shown = textOf(text);
    DrawTextW(context, shown.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    SelectObject(context, old);
    ReleaseDC(text, context);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    const bool scrolls = (GetWindowLongW(text, GWL_STYLE) & WS_VSCROLL) && GetScrollInfo(text, SB_VERT, &bar);
    return needed.bottom <= (scrolls ? bar.nMax + 1 : client.bottom);
}

// Counts the box's buttons and looks for the stop icon among its pictures.
BOOL CALLBACK noteBoxPart(HWND part, LPARAM seenBox)
{
    auto &seen = *reinterpret_cast<SeenErrorBox *>(seenBox);
    wchar_t className[32] = {};
    GetClassNameW(part, className, 32);
    const LONG style = GetWindowLongW(part, GWL_STYLE);
    if (lstrcmpiW(className, L"Button") == 0 && IsWindowVisible(part))
        ++seen.buttons;
    if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
        reinterpret_cast<HICON>(SendMessageW(part, STM_GETICON, 0, 0)) == LoadIconW(nullptr, IDI_ERROR))
        seen.stopIcon = true;
    return TRUE;
}

}  // namespace

SeenErrorBox errorBoxOf(const std::function<void()> &command)
{
    SeenErrorBox seen;
    ModalWatcher watcher([&seen] {
        HWND box = findMessageBox();
        if (!box)
            return false;
        seen.seen = true;
        seen.caption = textOf(box);
        seen.text = messageBoxText(box);
        seen.button = textOf(GetDlgItem(box, IDOK));
        seen.textShown = wholeTextShown(GetDlgItem(box, 0xFFFF));
        GetWindowRect(box, &seen.place);
        EnumChildWindows(box, noteBoxPart, reinterpret_cast<LPARAM>(&seen));
        seen.mainWindowEnabled = IsWindowEnabled(form1()) != 0;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    });
    command();
    return seen;
}

namespace {

void announceSettingsChange()
{
    SendMessageW(forms::applicationWindow(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
}

}  // namespace

DecimalSymbolSetting::DecimalSymbolSetting()
{
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 8);
}

DecimalSymbolSetting::~DecimalSymbolSetting()
{
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_);
    announceSettingsChange();
}

bool DecimalSymbolSetting::set(const wchar_t *symbol)
{
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol))
        return false;
    announceSettingsChange();
    return true;
}

void CalculatorWindows::SetUp()
{
    createForms(application_);
    application_.showMainForm(forms::kShowDefault);
    SetForegroundWindow(form1());
    pumpMessages();
}

void CalculatorWindows::TearDown()
{
    application_.destroyForms();
    pumpMessages();
    quitIsQueued();
}
