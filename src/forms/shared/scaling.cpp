#include "scaling.h"

#include <cmath>

namespace forms {

Scaling Scaling::ofWindowFont(double pixelsPerInch, const FormDescription &description)
{
    return Scaling(pixelsPerInch / description.pixelsPerInch);
}

Scaling Scaling::ofControls(int textHeight, const FormDescription &description)
{
    return Scaling(static_cast<double>(textHeight) / description.textHeight);
}

int Scaling::length(int stored) const
{
    return static_cast<int>(std::lround(stored * factor_));
}

ScaledEdges Scaling::edges(const Bounds &stored) const
{
    return {length(stored.left), length(stored.top), length(stored.left + stored.width),
            length(stored.top + stored.height)};
}

}  // namespace forms
