#pragma once

#include <QFont>
#include <QRect>

#include "forms/form_description.h"
#include "scaling.h"

namespace forms {

// A described font with its pixel height scaled.
QFont describedFont(const FontDescription &description, const Scaling &scaling);

// A stored rectangle at its scaled edges.
QRect scaledRect(const Scaling &scaling, const Bounds &stored);

}  // namespace forms
