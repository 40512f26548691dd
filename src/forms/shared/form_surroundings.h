#pragma once

#include <functional>
#include <string>

namespace forms {

class FormWindow;

// What a window is told of the program around it, by the application object
// as it creates the window's form: the window itself asks the application
// nothing, and can be built and tested without one.
struct FormSurroundings {
    // The program's main window, this one for the main form: closing the
    // main window ends the program (endProgram), and a window shown modally
    // is a dialog over it.
    const FormWindow *mainWindow = nullptr;
    std::function<void()> endProgram = [] {};
    // The decimal separator in force (UTF-8), which the keypad's decimal key
    // types; without one the key types what the keyboard layout gives.
    std::function<std::string()> decimalSeparator;
};

}  // namespace forms
