#include "scaling.h"

#include <cmath>

#include "installed_font_family.h"

namespace forms {

int Scaling::length(int stored) const
{
    return static_cast<int>(std::lround(stored * factor_));
}

QRect Scaling::bounds(const Bounds &stored) const
{
    const int left = length(stored.left), top = length(stored.top);
    return {left, top, length(stored.left + stored.width) - left, length(stored.top + stored.height) - top};
}

QFont describedFont(const FontDescription &description, double factor)
{
    QFont font(installedFontFamily(description.family));
    font.setPixelSize(Scaling(factor).length(description.pixelHeight));
    font.setBold(description.bold);
    return font;
}

}  // namespace forms
