#include "window/system_colours.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>
#include <cmath>

namespace forms {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// x^(1/5) by Newton's steps from 1, which approach it from above for x in [0, 1].
constexpr double fifthRoot(double x)
{
    double root = 1;
    for (int step = 0; step < 60 && root > 0; ++step) {
        const double fourth = root * root * root * root;
        root -= (fourth * root - x) / (5 * fourth);
    }
    return root;
}

// The sRGB transfer function undone for each 8-bit channel value, computed by
// the compiler: the contrast check looks at every pixel of a circle several
// times while the windows are built.
constexpr std::array<double, 256> kLinearChannel = [] {
    std::array<double, 256> linear{};
    for (std::size_t value = 0; value < linear.size(); ++value) {
        const double channel = static_cast<double>(value) / 255;
        const double base = (channel + 0.055) / 1.055;  // to the power 2.4: squared, times the fifth root of the square
        linear[value] = channel <= 0.04045 ? channel / 12.92 : base * base * fifthRoot(base * base);
    }
    return linear;
}();

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](int channel) { return kLinearChannel[static_cast<std::size_t>(channel)]; };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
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
