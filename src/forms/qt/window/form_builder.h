#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "forms/form_description.h"
#include "forms/t_object.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace forms {

class Scaling;

struct CreatedControl {
    QWidget *widget;
    std::unique_ptr<TObject> component;  // what the window class binds
};

struct CreatedMenus {
    std::vector<std::pair<const char *, std::unique_ptr<TObject>>> components;  // by name
    QMenu *popup = nullptr;  // the context menu, if the description names one
};

// Creates the control a row describes on `clientArea`, with every setting of
// the row that its kind has: name, scaled place, caption, font, colour,
// cursor, line height, items, selected position, checked state, drop-down
// line count, wrapping, picture, accessible texts and announcing. Tab stops
// are the form's business.
CreatedControl createControl(const ControlDescription &row, QWidget *clientArea, const Scaling &scaling);

// Creates the menus of the table on `window`: the main menu as its menu bar,
// every other menu as a context menu.
CreatedMenus createMenus(const FormDescription &description, QMainWindow *window);

}  // namespace forms
