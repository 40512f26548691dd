#include "t_application.h"

#include "application_title.h"
#include "disabled_windows.h"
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

// The application window is never seen; it owns every form, so that they get
// no taskbar entries of their own, and every error box. It hears the
// system's broadcasts: the settings' change and the end of the session.
class TApplication::Toolkit {
public:
    Toolkit(TApplication &application, StartupDuties duties);
    ~Toolkit();
    Toolkit(const Toolkit &) = delete;
    Toolkit &operator=(const Toolkit &) = delete;

    void readDecimalSeparator() { decimalSeparator = duties.useDecimalSymbol(decimalSymbol()); }

    TApplication &application;
    StartupDuties duties;
    std::wstring title;
    HWND window = nullptr;
    std::function<std::string()> decimalSymbol = userDecimalSymbol;
    std::string decimalSeparator;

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
    windowClass.lpszClassName = L"VychislonApplication";
    windowClass.lpfnWndProc = windowProcedure;
    RegisterClassExW(&windowClass);
    window = CreateWindowExW(0, windowClass.lpszClassName, title.c_str(),
                             WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                             GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                             nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    theApplicationWindow = window;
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
    if (showCommand == kShowMinNoActive)
        ShowWindow(window, SW_SHOWMINNOACTIVE);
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
        MessageBoxW(toolkit_->window, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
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
