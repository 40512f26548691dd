#include "system_colours.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// How far the style's unchecked radio circle, drawn with `palette`, stands out
// from the Base colour it is drawn on: the strongest contrast of its pixels.
double circleContrast(const QStyle &style, const QPalette &palette)
{
    QStyleOptionButton option;
    option.palette = palette;
    option.state = QStyle::State_Enabled | QStyle::State_Off;
    option.rect = QRect(0, 0, style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                        style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight));
    const QColor background = palette.color(QPalette::Base);
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter);
    painter.end();
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), background));
    return strongest;
}

}  // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double one = relativeLuminance(first), other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QPalette clientAreaPalette(const QPalette &system)
{
    QPalette palette;
    for (const QPalette::ColorGroup group : kGroups)
        palette.setColor(group, QPalette::Window, system.color(group, QPalette::Base));
    return palette;
}

QPalette outlinedControlPalette(const QPalette &system, const QStyle &style)
{
    const QColor window = system.color(QPalette::Window);
    const QColor text = system.color(QPalette::Text);
    QPalette probe = system;
    constexpr int kSteps = 10;
    QColor chosen = window;
    for (int step = 0; step <= kSteps; ++step) {
        const QColor candidate = mixed(window, text, static_cast<double>(step) / kSteps);
        probe.setColor(QPalette::Window, candidate);
        if (circleContrast(style, probe) >= kOutlineContrast) {
            chosen = candidate;
            break;
        }
    }
    QPalette palette;
    palette.setColor(QPalette::Window, chosen);
    return palette;
}

}  // namespace forms
