#pragma once

#include <string>
#include <vector>
#include <windows.h>

#include "application_contract.h"

namespace forms {

// The handle of the application window that owns every form and error box.
HWND applicationWindow();

// The Win32 side of the application object: the application window, never
// seen itself: it has no size. It owns every form, so that they get no
// taskbar entries of their own, and every error box; it carries the
// program's one taskbar entry while the main form is shown, and hears the
// system's broadcasts: the settings' change and the end of the session.
class TApplication::Toolkit {
public:
    Toolkit(TApplication &application, int argc, char **argv, const StartupDuties &duties);
    ~Toolkit();
    Toolkit(const Toolkit &) = delete;
    Toolkit &operator=(const Toolkit &) = delete;

    std::string title() const;
    void showMainWindow(FormWindow &window, int showCommand);
    void runLoop();
    void endLoop();
    // The taskbar entry goes with the forms.
    void formsHidden();
    void showErrorBox(const std::string &text, FormWindow *mainWindow);
    void showStartupFailureBox(const std::string &text);

    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The whole program down to its taskbar entry: the visible forms are
    // hidden, and come back when the entry is restored.
    void minimise(std::vector<HWND> forms, int showCommand);
    void restore();
    // The taskbar entry, which no pixel of the main form needs: shown once
    // the form's first frame is painted (the timer's message comes only when
    // no painting is left), or at once where the program is minimised first.
    void showTaskbarEntry();
    void cancelTaskbarEntry();

    TApplication &application_;
    HWND window_ = nullptr;
    std::vector<HWND> hiddenForms_;
    bool taskbarEntryPending_ = false;
};

}  // namespace forms
