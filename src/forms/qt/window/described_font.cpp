#include "window/described_font.h"

#include "window/installed_font_family.h"

namespace forms {

QFont describedFont(const FontDescription &description, const Scaling &scaling)
{
    QFont font(installedFontFamily(description.family));
    font.setPixelSize(scaling.length(description.pixelHeight));
    font.setBold(description.bold);
    return font;
}

QRect scaledRect(const Scaling &scaling, const Bounds &stored)
{
    const ScaledEdges edges = scaling.edges(stored);
    return {edges.left, edges.top, edges.width(), edges.height()};
}

}  // namespace forms
