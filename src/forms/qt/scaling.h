#pragma once

#include <QFont>
#include <QRect>

#include "form_description.h"

namespace forms {

// The scaling rule's factor for a window's controls: the measured text
// height of the window's font over the stored one.
class Scaling {
public:
    explicit Scaling(double factor) : factor_(factor) {}

    double factor() const { return factor_; }
    // A stored length (an edge, a font's or a line's height), rounded to the
    // nearest pixel.
    int length(int stored) const;
    // Each edge scaled on its own, so that neighbouring controls stay flush.
    QRect bounds(const Bounds &stored) const;

private:
    double factor_;
};

// A described font with its pixel height multiplied by `factor`.
QFont describedFont(const FontDescription &description, double factor);

}  // namespace forms
