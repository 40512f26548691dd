#pragma once

#include <QColor>
#include <QPalette>

class QStyle;

namespace forms {

// The colours of a form's client area under whatever palette the system
// gives, light or dark. The controls stand on the system's window colour,
// which is Qt's Base role (the colour behind text), not the button face.
// Styles draw the outlines of frames, boxes and circles from the Window role,
// a shade darker, as they expect controls to stand on that colour; on a dark
// Base such a shade vanishes. So the controls that draw outlines get a Window
// role of their own, chosen by how the style really draws with it.

// The client area's palette: its Window role is the system's Base, so the
// area and every label that paints its background show that colour.
QPalette clientAreaPalette(const QPalette &system);

// The palette of the controls that draw outlines: their Window role starts as
// the system's and moves towards the text colour until the style's outline of
// an unchecked radio circle stands out from Base at kOutlineContrast or more.
QPalette outlinedControlPalette(const QPalette &system, const QStyle &style);

inline constexpr double kOutlineContrast = 2.0;

// The contrast ratio of two colours by their relative luminance in sRGB,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &first, const QColor &second);

}  // namespace forms
