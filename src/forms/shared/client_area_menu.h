#pragma once

#include "forms/form_description.h"

namespace forms {

// Whether `row` is the menu of the client area (and of every control that
// has none of its own).
bool isClientAreaMenu(const FormDescription &description, const MenuDescription &row);

}  // namespace forms
