#pragma once

#include "form_description.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace forms {

class Scaling;

// Creates the control a row describes on `clientArea`, with every setting of
// the row that its kind has: name, scaled place, caption, font, colour,
// cursor, line height, items, selected position, checked state, drop-down
// line count, wrapping, picture and accessible texts. Tab stops are the
// form's business.
QWidget *createControl(const ControlDescription &row, QWidget *clientArea, const Scaling &scaling);

// Creates the menus of the table on `window`: the main menu as its menu bar,
// every other menu as a context menu. Returns the menu named `popupMenu`,
// or nullptr.
QMenu *createMenus(const FormDescription &description, QMainWindow *window);

}  // namespace forms
