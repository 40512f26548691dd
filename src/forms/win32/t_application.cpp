#include "t_application.h"

#include "application_title.h"
#include "disabled_windows.h"
#include "error_box.h"
#include "error_text.h"
#include "failure_class.h"
#include "form_window.h"
#include "message_loop.h"
#include "start_show_command.h"
#include "t_form.h"
#include "wide_text.h"

namespace forms {

TApplication *Application = nullptr;

namespace {

HWND theApplicationWindow = nullptr;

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

std::string userDecimalSymbol()
{
    wchar_t symbol[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    return toUtf8(symbol);
}

}  // namespace

HWND applicationWindow()
{
    return theApplicationWindow;
}

// The application window is never seen itself: it has no size. It owns every
// form, so that they get no taskbar entries of their own, and every error
// box; it carries the program's one taskbar entry while the main form is
// shown, and hears the system's broadcasts: the settings' change and the end
// of the session.
class TApplication::Toolkit {
public:
    Toolkit(TApplication &application, StartupDuties duties);
    ~Toolkit();
    Toolkit(const Toolkit &) = delete;
    Toolkit &operator=(const Toolkit &) = delete;

    void readDecimalSeparator() { decimalSeparator = duties.useDecimalSymbol(decimalSymbol()); }
    // The whole program down to its taskbar entry: the visible forms are
    // hidden, and come back when the entry is restored.
    void minimise(std::vector<HWND> forms, int showCommand);
    void restore();

    TApplication &application;
    StartupDuties duties;
    std::wstring title;
    HWND window = nullptr;
    std::function<std::string()> decimalSymbol = userDecimalSymbol;
    std::string decimalSeparator;
    std::vector<HWND> hiddenForms;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

TApplication::Toolkit::Toolkit(TApplication &owner, StartupDuties startupDuties)
    : application(owner), duties(std::move(startupDuties))
{
    duties.establishFloatingPointSettings();
    title = applicationTitle(programFilePath());

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
    // The icon's one image, 32 by 32, serves the taskbar's small size too,
    // scaled where it is drawn: without a small icon of its own, the class
    // would first be given a scaled copy, made at start.
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.lpszClassName = L"VychislonApplication";
    windowClass.lpfnWndProc = windowProcedure;
    RegisterClassExW(&windowClass);
    window = CreateWindowExW(0, windowClass.lpszClassName, title.c_str(),
                             WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                             GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                             nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    theApplicationWindow = window;
    // The taskbar entry's menu: restore, minimise and close only.
    HMENU menu = GetSystemMenu(window, FALSE);
    for (const UINT command : std::initializer_list<UINT>{SC_MOVE, SC_SIZE, SC_MAXIMIZE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

void TApplication::Toolkit::minimise(std::vector<HWND> forms, int showCommand)
{
    if (IsIconic(window))
        return;
    hiddenForms = std::move(forms);
    for (HWND form : hiddenForms)
        ShowWindow(form, SW_HIDE);
    ShowWindow(window, showCommand);
}

void TApplication::Toolkit::restore()
{
    ShowWindow(window, SW_RESTORE);
    for (HWND form : hiddenForms)
        if (IsWindow(form))
            ShowWindow(form, SW_SHOWNORMAL);
    if (!hiddenForms.empty() && IsWindow(hiddenForms.back()))
        SetForegroundWindow(hiddenForms.back());
    hiddenForms.clear();
}

TApplication::Toolkit::~Toolkit()
{
    theApplicationWindow = nullptr;
    DestroyWindow(window);
}

LRESULT CALLBACK TApplication::Toolkit::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *toolkit = reinterpret_cast<Toolkit *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (toolkit) {
        switch (message) {
        case WM_SETTINGCHANGE:
            toolkit->readDecimalSeparator();
            break;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                toolkit->minimise(visibleForms(), SW_MINIMIZE);
                return 0;
            }
            if ((wParam & 0xFFF0) == SC_RESTORE) {
                toolkit->restore();
                return 0;
            }
            break;
        case WM_CLOSE:
            // The taskbar entry's close closes the main form, as its close box does.
            if (TForm *main = toolkit->application.mainForm())
                main->close();
            return 0;
        case WM_ENDSESSION:
            // The system may end the process as soon as this returns.
            if (wParam) {
                toolkit->application.destroyForms();
                ExitProcess(0);
            }
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TApplication::TApplication(int &, char **, StartupDuties duties)
    : toolkit_(std::make_unique<Toolkit>(*this, std::move(duties)))
{
    Application = this;
    toolkit_->readDecimalSeparator();
}

TApplication::~TApplication()
{
    Application = nullptr;
}

std::string TApplication::title() const
{
    return toUtf8(windowText(toolkit_->window));
}

std::string TApplication::decimalSeparator() const
{
    return toolkit_->decimalSeparator;
}

void TApplication::setDecimalSymbolSource(std::function<std::string()> source)
{
    toolkit_->decimalSymbol = std::move(source);
    toolkit_->readDecimalSeparator();
}

void TApplication::showMainForm(int showCommand)
{
    HWND window = mainForm_->peer()->handle();
    // The taskbar entry: the application window is shown, at no size. It
    // comes before the main form: shown after the form's activation, it gets
    // no entry on Wine's taskbar.
    ShowWindow(toolkit_->window, SW_SHOWNOACTIVATE);
    if (showCommand == kShowMinNoActive)
        toolkit_->minimise({window}, SW_SHOWMINNOACTIVE);
    else if (showCommand == kShowMaximized)
        ShowWindow(window, SW_SHOWMAXIMIZED);
    else
        ShowWindow(window, SW_SHOW);
}

int TApplication::run(int showCommand)
{
    showMainForm(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatchToWindow(message);
    destroyForms();
    return 0;
}

void TApplication::destroyForms()
{
    for (TForm *form : forms_)
        ShowWindow(form->peer()->handle(), SW_HIDE);
    ShowWindow(toolkit_->window, SW_HIDE);
    while (!forms_.empty()) {
        delete forms_.back();
        forms_.pop_back();
    }
    mainForm_ = nullptr;
}

void TApplication::terminate()
{
    PostQuitMessage(0);
}

void TApplication::showException(const std::exception &failure)
{
    if (HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    const std::wstring text = toWide(errorBoxText(failureMessage(failure)));
    const std::wstring caption = windowText(toolkit_->window);
    HWND active = GetActiveWindow();
    {
        const DisabledWindows modality(nullptr);
        showErrorBox(toolkit_->window, active, caption, text);
    }
    if (active && IsWindow(active))
        SetActiveWindow(active);
}

void TApplication::showStartupFailure(const std::exception &failure)
{
    const std::wstring text = toWide(failureClassName(failure) + ": " + std::string(failureMessage(failure)));
    MessageBoxW(nullptr, text.c_str(), L"Application Error", MB_OK | MB_ICONERROR);
}

}  // namespace forms
