#include "export/keptpalette.h"

#include <array>
#include <cmath>

namespace {

// Eight colours that stay apart on white paper and on screen, also for the common forms of
// colour blindness taken together with the line styles.
constexpr std::array<QRgb, 8> baseColours = {
    0xd62728, // red
    0x2ca02c, // green
    0xff7f0e, // orange
    0x9467bd, // violet
    0x8c564b, // brown
    0xe377c2, // pink
    0x17becf, // cyan
    0x7f7f7f, // grey
};

constexpr std::array<Qt::PenStyle, 4> styles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                Qt::DashDotLine};

constexpr int styledCount = int(baseColours.size() * styles.size());

} // namespace

namespace KeptPalette {

QColor colour(int index)
{
    if (index < 0)
        index = 0;
    if (index < styledCount)
        return QColor(baseColours[std::size_t(index) % baseColours.size()]);
    // The golden angle (about 137.5°) keeps each new hue far from those before it.
    const double hue = std::fmod((index - styledCount) * 137.50776405, 360.0);
    // Two lightnesses in turn keep neighbouring hues apart as well.
    const int lightness = (index % 2) ? 95 : 135;
    return QColor::fromHsl(int(hue), 200, lightness);
}

Qt::PenStyle style(int index)
{
    if (index < 0)
        index = 0;
    return styles[std::size_t(index / int(baseColours.size())) % styles.size()];
}

QPen pen(int index)
{
    QPen pen(colour(index));
    pen.setWidthF(keptWidth);
    pen.setStyle(style(index));
    return pen;
}

} // namespace KeptPalette
