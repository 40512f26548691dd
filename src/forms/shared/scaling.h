#pragma once

#include "forms/form_description.h"

namespace forms {

// A stored rectangle scaled, by its edges.
struct ScaledEdges {
    int left;
    int top;
    int right;
    int bottom;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The scaling rule. A window's font is the stored one times the screen's
// pixels per inch over the description's; every control's edges, and the
// controls' own fonts and line heights, are the stored ones times the
// window font's measured text height over the description's.
class Scaling {
public:
    explicit Scaling(double factor) : factor_(factor) {}

    // The factor of the window's font on a screen of `pixelsPerInch`.
    static Scaling ofWindowFont(double pixelsPerInch, const FormDescription &description);
    // The factor of the controls once the window's font measures
    // `textHeight` pixels.
    static Scaling ofControls(int textHeight, const FormDescription &description);

    double factor() const { return factor_; }
    // A stored length (an edge, a font's or a line's height), rounded to the
    // nearest pixel.
    int length(int stored) const;
    // Each edge scaled on its own, so that neighbouring controls stay flush.
    ScaledEdges edges(const Bounds &stored) const;

private:
    double factor_;
};

}  // namespace forms
