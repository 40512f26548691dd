#pragma once

// What the behaviour suite does to the calculator's windows and reads back
// from them, as a user would, in the layer's own terms (its forms and
// components, texts in UTF-8). Each backend has its own driver behind these
// declarations (qt_driver.cpp, win32_driver.cpp), so that one table of cases
// holds both to the same behaviour. Every wait has a deadline, and a modal
// window that a case leaves open is closed by the driver and fails the case.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/components.h"
#include "forms/t_form.h"

namespace behaviour {

// Cut and Paste are the keyboard's Ctrl+X and Ctrl+V; F4 opens and closes
// the drop-down list's drop-down part.
enum class Key { Tab, Return, Enter, Escape, Space, Up, Down, Backspace, Delete, Cut, Paste, F4 };

// A rectangle in pixels: a control's in its window's client area, a
// window's frame on the screen.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Bounds &bounds)
{
    return out << bounds.left << ", " << bounds.top << ", " << bounds.width << "x" << bounds.height;
}

// Both windows created and the main one shown and active, with the full
// stop as the decimal symbol whatever the settings of the run.
void openWindows();
// Destroys them, failing the case when a window other than the main one was
// left up; also after the loop has ended and destroyed them itself.
void closeWindows();

// Input, each to the window that has the focus unless it names a control.
void click(const forms::TObject &control);
void chooseMenuItem(const forms::TMenuItem &item);
void focus(const forms::TObject &control);
void pressKey(Key key);
// The key held down: pressed, then repeated `repeats` times as the keyboard
// repeats a held key.
void holdKey(Key key, int repeats);
// Gives the field the focus, deletes its text and types `text` key by key.
void replaceText(const forms::TEdit &field, const std::string &text);
// Types at the caret of a field or of the drop-down list's field.
void typeText(const forms::TObject &control, const std::string &text);
void caretToEnd(const forms::TObject &control);
void selectWholeText(const forms::TObject &control);
void selectItem(const forms::TComboBox &list, int index);
// Opens the drop-down part and picks item `index` from it, as the user does.
void pickItem(const forms::TComboBox &list, int index);
void closeByCloseBox(const forms::TForm &form);
// The window's frame moved and resized.
void placeWindow(const forms::TForm &form, Bounds frame);
// The regional settings' decimal symbol, its change announced as the
// system announces one.
void setDecimalSymbol(const std::string &symbol);

// Reading back.
bool hasFocus(const forms::TObject &control);
bool isChecked(const forms::TObject &control);
// A field's, a label's, the drop-down list's shown text, or a window's caption.
std::string textOf(const forms::TObject &control);
std::vector<std::string> lines(const forms::TListBox &list);
bool hasSelectedLine(const forms::TListBox &list);
Bounds boundsOf(const forms::TObject &control);
Bounds frameOf(const forms::TForm &form);
// How wide the label's caption is on one line in the label's font.
int oneLineWidth(const forms::TLabel &label);
bool isShown(const forms::TForm &form);
// Whether the window is the active one, waiting for it up to a deadline.
bool becomesActive(const forms::TForm &form);
// False while a modal window keeps the user's input from it.
bool takesInput(const forms::TForm &form);

// What the error boxes an action opened showed: the first one read, and
// each closed with its button.
struct SeenBox {
    int count = 0;
    std::string caption;
    std::string text;
    int buttons = 0;
    bool icon = false;              // the stop icon, where the backend can tell
    bool mainWindowTakesInput = true;  // while it was up
};
SeenBox errorBoxesOf(const std::function<void()> &action);

// Runs `open`, which shows `form` modally; once the form is shown, runs
// `whileShown` inside its loop, then closes it by its close box. Returns
// whether the form was seen.
bool whileShown(const forms::TForm &form, const std::function<void()> &open,
                const std::function<void()> &whileShown);

// The application loop's exit code once `request` asked the program to end,
// or nothing when it did not end.
std::optional<int> exitCodeAfter(const std::function<void()> &request);

}  // namespace behaviour
