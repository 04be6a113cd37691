#pragma once

#include <QStringList>

class QFont;
class QPainter;
class QRectF;

// What the report blocks of the driver and the boxes share: each is framed by a
// rounded rectangle, and its text starts a fixed inset inside the frame.
namespace ReportDrawing {

// Pixels between a frame's left edge and its text, and the same again on the right.
constexpr double inset = 13;

// The application's default font, bold or normal.
QFont font(bool bold);
// A rounded rectangle (5 px corners) around rect rounded to whole pixels, not filled.
void frame(QPainter &painter, const QRectF &rect);
// Items side by side in rect, left-aligned and vertically centred: each column is as
// wide as its text (plus the inset) and at least an equal share of the inner width,
// so long texts push the following ones to the right.
void columns(QPainter &painter, const QRectF &rect, const QStringList &items);

} // namespace ReportDrawing
