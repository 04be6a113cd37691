#pragma once

#include "model/boxref.h"

#include <QStringList>

class EnclosureResponse;
class QFont;
class QPainter;
class QRectF;
class Speaker;

// The report's blocks of the driver and the boxes, and what they share: each is framed
// by a rounded rectangle, and its text starts a fixed inset inside the frame. Every
// block leaves the painter's font as it found it.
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

// The driver block, framed in rect: the names above, the parameters in nine columns
// below.
void speaker(QPainter &painter, const Speaker &speaker, const QRectF &rect);
// The box's values, framed, in rect: a sealed box's volume ("Volume: 50.00 L"); a
// ported box's volume, port size (slot or diameter), port length, port count and
// tuning; a bandpass box's two volumes and then its ported chamber's port and tuning,
// in a row of columns.
void box(QPainter &painter, BoxRef box, const QRectF &rect);
// The summary of the system in rect: the number of drivers, the driver's block, the
// enclosure kind and the box's block, one under the other. Lines are spaced by the
// painter's font on entry.
void system(QPainter &painter, const EnclosureResponse &response, const QRectF &rect);

} // namespace ReportDrawing
