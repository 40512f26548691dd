#include "application/application_toolkit.h"

#include "application_title.h"
#include "window/disabled_windows.h"
#include "error_box/error_box.h"
#include "window/form_window.h"
#include "application/message_loop.h"
#include "application/program_file.h"
#include "forms/start_show_command.h"
#include "forms/t_form.h"
#include "application/wide_text.h"
#include "window/window_procedure.h"

namespace forms {

namespace {

HWND theApplicationWindow = nullptr;

constexpr UINT_PTR kTaskbarEntryTimer = 1;

BOOL CALLBACK noteVisibleForm(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && isFormWindow(window))
        reinterpret_cast<std::vector<HWND> *>(found)->push_back(window);
    return TRUE;
}

std::vector<HWND> visibleForms()
{
    std::vector<HWND> forms;
    EnumThreadWindows(GetCurrentThreadId(), noteVisibleForm, reinterpret_cast<LPARAM>(&forms));
    return forms;
}

// The window of ours that had the activation last: the frontmost one that
// the application window owns and that takes input (the main form, the
// About window over it while it is shown modally, an error box over both).
HWND lastActiveOwnedWindow(HWND application)
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
        if (GetWindow(window, GW_OWNER) == application && IsWindowVisible(window) && IsWindowEnabled(window))
            return window;
    return nullptr;
}

// Wine's taskbar looks again at which windows have entries only when a
// top-level window is created or destroyed; a window shown later, without
// being activated, as the application window of a minimised start is, gets
// no entry until something else comes or goes. A window made and destroyed
// at once makes it look.
void askTheTaskbarToLookAgain()
{
    DestroyWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
}

std::wstring formedTitle()
{
    const std::wstring path = programFilePath();
    const std::u16string title = applicationTitle(std::u16string(path.begin(), path.end()), u'\\');
    return {title.begin(), title.end()};
}

}  // namespace

HWND applicationWindow()
{
    return theApplicationWindow;
}

TApplication::Toolkit::Toolkit(TApplication &application, int, char **, const StartupDuties &duties)
    : application_(application)
{
    duties.establishFloatingPointSettings();

    WNDCLASSEXW windowClass = attachedWindowClass<Toolkit>(L"VychislonApplication");
    windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
    // The icon's one image, 32 by 32, serves the taskbar's small size too,
    // scaled where it is drawn: without a small icon of its own, the class
    // would first be given a scaled copy, made at start.
    windowClass.hIconSm = windowClass.hIcon;
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, formedTitle().c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                              nullptr, windowClass.hInstance, this);
    theApplicationWindow = window_;
    // The taskbar entry's menu: restore, minimise and close only.
    HMENU menu = GetSystemMenu(window_, FALSE);
    for (const UINT command : std::initializer_list<UINT>{SC_MOVE, SC_SIZE, SC_MAXIMIZE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

TApplication::Toolkit::~Toolkit()
{
    theApplicationWindow = nullptr;
    DestroyWindow(window_);
}

std::string TApplication::Toolkit::title() const
{
    return toUtf8(windowText(window_));
}

void TApplication::Toolkit::minimise(std::vector<HWND> forms, int showCommand)
{
    showTaskbarEntry();
    if (IsIconic(window_))
        return;
    hiddenForms_ = std::move(forms);
    for (HWND form : hiddenForms_)
        ShowWindow(form, SW_HIDE);
    ShowWindow(window_, showCommand);
}

void TApplication::Toolkit::restore()
{
    ShowWindow(window_, SW_RESTORE);
    for (HWND form : hiddenForms_)
        if (IsWindow(form))
            ShowWindow(form, SW_SHOWNORMAL);
    if (!hiddenForms_.empty() && IsWindow(hiddenForms_.back()))
        SetForegroundWindow(hiddenForms_.back());
    hiddenForms_.clear();
}

LRESULT TApplication::Toolkit::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        // The timer's message comes when no painting is left; the entry waits
        // on while anything else is queued, so that the loop has been idle
        // and the finished frame has reached the screen.
        if (wParam == kTaskbarEntryTimer) {
            if (MSG queued; !PeekMessageW(&queued, nullptr, 0, 0, PM_NOREMOVE))
                showTaskbarEntry();
            return 0;
        }
        break;
    case WM_SETTINGCHANGE:
        application_.readDecimalSeparator();
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            minimise(visibleForms(), SW_MINIMIZE);
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_RESTORE) {
            restore();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // The application window itself, which has no size, takes no input:
        // activated by a click on the taskbar entry, it hands the activation
        // on. Minimised, it has nothing to hand it to until it is restored.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            if (HWND last = lastActiveOwnedWindow(window_)) {
                SetActiveWindow(last);
                return 0;
            }
        break;
    case WM_CLOSE:
        // The taskbar entry's close closes the main form, as its close box does.
        if (TForm *main = application_.mainForm())
            main->close();
        return 0;
    case WM_ENDSESSION:
        // The system may end the process as soon as this returns.
        if (wParam) {
            application_.destroyForms();
            ExitProcess(0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TApplication::Toolkit::showMainWindow(FormWindow &form, int showCommand)
{
    HWND window = form.handle();
    taskbarEntryPending_ = true;
    if (showCommand == kShowMinNoActive) {
        minimise({window}, SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(window, showCommand == kShowMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    SetTimer(window_, kTaskbarEntryTimer, USER_TIMER_MINIMUM, nullptr);
}

// The application window is shown, at no size, without the activation,
// which stays with the form; the taskbar is then asked to look again: shown
// after the form, it would get no entry until some window came or went.
void TApplication::Toolkit::showTaskbarEntry()
{
    if (!taskbarEntryPending_)
        return;
    cancelTaskbarEntry();
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    askTheTaskbarToLookAgain();
}

void TApplication::Toolkit::cancelTaskbarEntry()
{
    taskbarEntryPending_ = false;
    KillTimer(window_, kTaskbarEntryTimer);
}

void TApplication::Toolkit::runLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatchToWindow(message);
}

void TApplication::Toolkit::endLoop()
{
    PostQuitMessage(0);
}

void TApplication::Toolkit::formsHidden()
{
    cancelTaskbarEntry();
    ShowWindow(window_, SW_HIDE);
}

void TApplication::Toolkit::showErrorBox(const std::string &text, FormWindow *)
{
    if (HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    HWND active = GetActiveWindow();
    {
        const DisabledWindows modality(nullptr);
        forms::showErrorBox(window_, active, windowText(window_), toWide(text));
    }
    if (active && IsWindow(active))
        SetActiveWindow(active);
}

void TApplication::Toolkit::showStartupFailureBox(const std::string &text)
{
    MessageBoxW(nullptr, toWide(text).c_str(), toWide(kStartupFailureCaption).c_str(), MB_OK | MB_ICONERROR);
}

std::string systemDecimalSymbol()
{
    wchar_t symbol[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    return toUtf8(symbol);
}

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide characters are UTF-16 units");

// By the system's rules, one UTF-16 unit at a time.
std::u16string lowerCase(std::u16string_view text)
{
    std::wstring lowered(text.begin(), text.end());
    if (!lowered.empty())
        CharLowerBuffW(lowered.data(), static_cast<DWORD>(lowered.size()));
    return {lowered.begin(), lowered.end()};
}

}  // namespace forms
