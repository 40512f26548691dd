// Starts as the calculator does, with its two windows' descriptions, but
// with the creation failing at one step: the control numbered STEP, counted
// over both windows in their order of creation, has a kind that is none of
// the layer's. It shows the start-up failure box as main does, prints its
// caption and text and presses its OK, then counts the form windows that
// are not a form's (each one sent a resize first, as the system may send it
// any time), and exits with 1. With STEP past the last control it creates
// both windows, prints "created" and exits with 0. Either way it then says
// how many forms outlived the application object.
//   creation_failure_probe STEP
// On Windows, freed memory is filled with 0xDD, so that a window left with
// a freed object faults as soon as it hears a message, and a fault ends the
// probe with 3.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "create_forms.h"
#include "form1_description.h"
#include "form2_description.h"
#include "window/form_window.h"
#include "forms/t_form.h"

#ifdef _WIN32
#include <malloc.h>
#include <cstring>

#include "application/message_loop.h"
#include "modal_watcher.h"
#include "application/wide_text.h"

void operator delete(void *memory) noexcept
{
    if (!memory)
        return;
    std::memset(memory, 0xDD, _msize(memory));
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    operator delete(memory);
}

// A fault ends the probe at once, without the debugger Wine would start.
const auto endOnFault = SetUnhandledExceptionFilter([](EXCEPTION_POINTERS *) -> LONG {
    std::fputs("fault\n", stdout);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
});
#else
#include "error_box_catcher.h"
#endif

namespace {

// A description's copy whose control `failing` (if it has one) has no kind.
struct FailingDescription {
    FailingDescription(const forms::FormDescription &stored, std::size_t failing)
        : controls(stored.controls.begin(), stored.controls.end()), description(stored)
    {
        if (failing < controls.size())
            controls[failing].kind = static_cast<forms::ControlKind>(-1);
        description.controls = controls;
    }
    std::vector<forms::ControlDescription> controls;
    forms::FormDescription description;
};

FailingDescription *mainDescription = nullptr;
FailingDescription *aboutDescription = nullptr;

struct MainForm : forms::TForm {
    MainForm() : TForm(mainDescription->description) {}
};
struct AboutForm : forms::TForm {
    AboutForm() : TForm(aboutDescription->description) {}
};
MainForm *mainForm = nullptr;
AboutForm *aboutForm = nullptr;

#ifdef _WIN32
// Whatever the box shows, it is closed within two seconds (ModalWatcher).
void showStartupFailure(forms::TApplication &application, const std::exception &failure)
{
    const ModalWatcher watcher([] {
        HWND box = findMessageBox();
        if (!box)
            return false;
        wchar_t caption[64] = {};
        GetWindowTextW(box, caption, 64);
        std::printf("box: %s: %s\n", forms::toUtf8(caption).c_str(), forms::toUtf8(messageBoxText(box)).c_str());
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    });
    application.showStartupFailure(failure);
}

int formWindowsLeft()
{
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (forms::isFormWindow(window)) {
                SendMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
                ++*reinterpret_cast<int *>(found);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}
#else
void showStartupFailure(forms::TApplication &application, const std::exception &failure)
{
    const testing_support::SeenBox box =
        testing_support::catchErrorBoxes([&] { application.showStartupFailure(failure); });
    std::printf("box: %s: %s\n", box.title.toStdString().c_str(), box.text.toStdString().c_str());
}

int formWindowsLeft()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *form = dynamic_cast<forms::FormWindow *>(window)) {
            form->resize(300, 200);
            ++count;
        }
    return count;
}
#endif

// As main does; the forms' count and the box's lines printed.
int start(forms::TApplication &application)
{
    try {
        application.createForm(mainForm);
        application.createForm(aboutForm);
    } catch (const std::exception &failure) {
        showStartupFailure(application, failure);
        const int forms = (mainForm ? 1 : 0) + (aboutForm ? 1 : 0);
        std::printf("form windows not a form's: %d\n", formWindowsLeft() - forms);
        return 1;
    }
    std::printf("created\n");
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const auto step = static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10));
    FailingDescription main(unit1::kForm1, step);
    FailingDescription about(unit2::kForm2, step - unit1::kForm1.controls.size());
    mainDescription = &main;
    aboutDescription = &about;
    int exitCode = 0;
    {
        forms::TApplication application(argc, argv, calculatorStartupDuties());
        exitCode = start(application);
    }
    // The application object destroys the forms with itself, and says so.
    std::printf("forms after the application: %d\n", (mainForm ? 1 : 0) + (aboutForm ? 1 : 0));
    std::fflush(stdout);
    return exitCode;
}
