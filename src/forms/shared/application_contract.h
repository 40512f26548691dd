#pragma once

// What each backend of the layer provides to the application object, beside
// its windows (window_contract.h). Toolkit-free: the shared application
// object (t_application.cpp) is written against this alone; a backend that
// lacks a piece fails to compile (the toolkit's class) or to link (the
// functions).

#include <concepts>
#include <string>
#include <string_view>

#include "forms/t_application.h"

namespace forms {

class FormWindow;

// TApplication::Toolkit, the backend's side of the application object: built
// from the program's duties before any form exists (the floating-point
// settings established before the toolkit starts, the title formed); it
// shows the main window as the start show command asks, runs and ends the
// loop (an end asked for during a modal loop ends that one too), shows the
// error box over the active window (else over `mainWindow`) and the box
// without owner of a failure while the windows are created, and takes its
// taskbar entry away once the forms are hidden. It calls the application's
// readDecimalSeparator() when the regional settings change and terminate()
// on the session's end or a signal.
template <class Toolkit>
concept BackendApplication =
    std::constructible_from<Toolkit, TApplication &, int, char **, const StartupDuties &> &&
    requires(Toolkit &toolkit, const Toolkit &constToolkit, FormWindow &window, int showCommand,
             const std::string &text, FormWindow *mainWindow) {
        { constToolkit.title() } -> std::same_as<std::string>;
        toolkit.showMainWindow(window, showCommand);
        toolkit.runLoop();
        toolkit.endLoop();
        toolkit.formsHidden();
        toolkit.showErrorBox(text, mainWindow);
        toolkit.showStartupFailureBox(text);
    };

// The caption of the box without owner.
inline constexpr const char *kStartupFailureCaption = "Application Error";

// The regional settings' decimal symbol (UTF-8).
std::string systemDecimalSymbol();

// Hands a web address (UTF-8; withWebScheme gives it its scheme) to the
// desktop, the system's own messages about it owned by `owner` when there is
// one.
void openWithShell(const char *address, const FormWindow *owner);

// The text in lower case by the rules of the backend's toolkit or system
// (the application title's rule).
std::u16string lowerCase(std::u16string_view text);

}  // namespace forms
