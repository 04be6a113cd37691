#pragma once

#include "export/exportresult.h"
#include "model/boxkind.h"
#include "model/enclosureanalysis.h"

#include <QRectF>
#include <QString>

#include <functional>

class QPageLayout;
class QPainter;
struct Design;

// The printed report: one landscape page with the project title, the summary of the
// system (drivers, driver parameters, enclosure kind and box), the response chart and
// the project note.
namespace Report {

// Draws the chart into a rectangle of the page (the window renders its chart widget).
using ChartPainter = std::function<void(QPainter &painter, const QRectF &target)>;

// Paints the page on a painter that is active on a paged device with the given layout
// and resolution (dots per inch). Regions, in device pixels, from the paint rectangle
// P (left x0, top y0, width Pw, height H), its left margin ml, W = Pw - 2 ml and the
// line height fh of the painter's font on entry: the title in bold, centred, at
// (x0, y0, W, H); the summary at (x0, y0 + fh, W, H/4); the chart at
// (x0, y0 + fh + H/4, W, H/2); the note at (x0, y0 + fh + 3H/4), as wide as the paint
// rectangle and down to its bottom, word-wrapped and cut off there. A chart whose graph
// depends on the input power ("graph") has the power stated in the line under it, and the
// note starts a line lower.
void paint(QPainter &painter, const QPageLayout &layout, int resolution, const Design &design,
           BoxKind kind, const ChartPainter &chart,
           EnclosureAnalysis::Quantity graph = EnclosureAnalysis::Quantity::Response);

// The PDF a PDF printer would make of the page, made in memory and written like the
// other exports: the file at path is replaced only once the whole document is on the
// disk, so a folder that cannot be written or a disk that fills up leaves an earlier
// file as it was and is told, instead of a cut-off file reported as printed.
struct PdfOptions
{
    QString creator;
    QString title;
};
ExportResult writePdf(const QString &path, const QPageLayout &layout, int resolution,
                      const PdfOptions &options, const Design &design, BoxKind kind,
                      const ChartPainter &chart,
                      EnclosureAnalysis::Quantity graph = EnclosureAnalysis::Quantity::Response);

} // namespace Report
