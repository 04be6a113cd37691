#pragma once

#include <QColor>
#include <QPen>

// The colours of the kept designs' curves, on the window's charts and in the report. The
// first entries are strong colours that differ in hue and lightness and none of them is
// the blue of the design's own curve; later entries repeat them dashed, dotted and
// dash-dotted, and beyond that the hue turns by the golden angle, so that even many kept
// designs stay apart. The design's own curve stays the thickest line.
namespace KeptPalette {

QColor colour(int index);
Qt::PenStyle style(int index);
// The pen of a kept curve: thinner than the design's own curve.
QPen pen(int index);
// The width of the design's own curve while kept curves are shown beside it.
constexpr qreal currentWidth = 3.0;
constexpr qreal keptWidth = 1.5;

} // namespace KeptPalette
