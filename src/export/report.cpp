/*
 * Lays out the one-page report on a painter from top to bottom: the title, the system summary, the
 * chart the caller draws, then a column of notes whose top (noteTop) moves down by the height of
 * each line it draws. The local helpers supply the note lines for the signal chain, the wiring and
 * the port fit, and BuildReport supplies the build lines. writePdf paints into a QPdfWriter that
 * writes to an in-memory buffer, and hands the bytes to TextFile::write only after painting has
 * ended without failure.
 */
#include "export/report.h"

#include "export/buildreport.h"
#include "export/reportdrawing.h"
#include "export/textfile.h"
#include "model/enclosureresponse.h"
#include "project/chartcontent.h"
#include "project/design.h"
#include "project/stagetext.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <cmath>
#include <optional>

namespace {

void paintSummary(QPainter &painter, const QRectF &rect, const Design &design, BoxKind kind)
{
    // The lambda's auto parameter lets one body serve each box type that visit hands it; the
    // summary is drawn from the driver, that box and the number of drivers.
    design.visit(kind, [&](const auto &box) {
        ReportDrawing::system(painter, EnclosureResponse(design.speaker, box, design.driverCount),
                              rect);
    });
}

// The vented box's port against the port velocity limit, one line under the chart: its
// peak air velocity and whether it fits, or the port that does. Nothing when the velocity
// cannot be computed.
QString portFitLine(const Design &design, BoxKind kind)
{
    const std::optional<PortFit::Result> fit = design.portFit(kind);
    // With no fit, or a velocity that is NaN, the chart gets no port line; otherwise the line ends
    // in one of three ways.
    if (!fit || std::isnan(fit->currentVelocity))
        return QString();
    // Velocities and sizes use one decimal, so 17.26 is shown as "17.3".
    const auto number = [](double value) { return QString::number(value, 'f', 1); };
    QString line = QObject::tr("Port air velocity: %1 m/s peak at %2 W (limit %3 m/s).")
                       .arg(number(fit->currentVelocity), QString::number(design.inputPower),
                            QString::number(fit->limit));
    if (fit->currentFits())
        return line + QLatin1Char(' ') + QObject::tr("The port fits the box.");
    if (!fit->found())
        return line + QLatin1Char(' ') + QObject::tr("No port that can be built fits the box.");
    const PortFit::Port &port = fit->port;
    const QString size = port.slot
                             ? QObject::tr("a slot of %1 x %2 cm")
                                   .arg(number(port.slotWidth), number(port.slotHeight))
                             : QObject::tr("%1 x %2 cm").arg(port.count).arg(number(port.diameter));
    return line + QLatin1Char(' ') +
           QObject::tr("A port that fits the box: %1, %2 cm long.").arg(size, number(port.length));
}

// The signal chain in front of the amplifier, its largest boost, and the wiring when it
// is not the plain one: a line each, none for a plain design.
QStringList chainLines(const Design &design, BoxKind kind)
{
    const auto number = [](double value) { return QString::number(value, 'g', 3); };
    QStringList lines;
    const SignalChain &chain = design.chain(kind);
    if (!chain.isEmpty()) {
        QStringList stages;
        for (const SignalStage &stage : chain.stages)
            stages << StageText::describe(stage);
        lines << QObject::tr("Signal chain: %1.").arg(stages.join(QLatin1String("; ")));
        // The boost is searched over the charts' frequency grid, and its line appears only when
        // the boost is above 0 dB.
        const SignalChain::Boost boost = chain.maxBoost(ChartContent::frequencyGrid());
        if (boost.decibels > 0)
            lines << QObject::tr("Largest boost: %1 dB at %2 Hz, %3 W from the amplifier.")
                         .arg(number(boost.decibels), number(boost.frequency),
                              number(design.inputPower * std::pow(10.0, boost.decibels / 10)));
    }
    if (design.wiring != Wiring())
        lines << QObject::tr("Wiring: %1.")
                     .arg(StageText::describe(design.wiring, design.driverCount));
    return lines;
}

} // namespace

namespace Report {

void paint(QPainter &painter, const QPageLayout &layout, int resolution, const Design &design,
           BoxKind kind, const ChartPainter &chart, EnclosureAnalysis::Quantity graph)
{
    // The rectangle is in device pixels at the given resolution, so every region below scales with
    // it.
    const QRect paintRect = layout.paintRectPixels(resolution);
    const double x0 = paintRect.x();
    const double y0 = paintRect.y();
    const double pw = paintRect.width();
    const double h = paintRect.height();
    const double w = pw - 2 * layout.marginsPixels(resolution).left();
    // fh is measured with the painter's font on entry, before the bold title font is set, and all
    // the offsets below use it.
    const double fh = painter.fontMetrics().height();

    QPen pen;
    // A cosmetic pen keeps its width in device pixels whatever the painter's transformation is.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setFont(ReportDrawing::font(true));
    painter.drawText(QRectF(x0, y0, w, h), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     design.properties.getTitle());

    paintSummary(painter, QRectF(x0, y0 + fh, w, h / 4), design, kind);
    // An empty ChartPainter leaves the chart's half of the page blank.
    if (chart)
        chart(painter, QRectF(x0, y0 + fh + h / 4, w, h / 2));

    // The painter's origin is the paint rectangle's corner: the note ends at its right
    // and bottom edges rather than running into the page margins.
    painter.setFont(ReportDrawing::font(false));
    double noteTop = y0 + fh + 3 * h / 4;
    if (ChartContent::dependsOnPower(graph)) {
        painter.drawText(
            QRectF(x0, noteTop, w, h - noteTop), Qt::AlignHCenter | Qt::AlignTop,
            QObject::tr("Input power: %1 W").arg(QString::number(design.inputPower, 'g', 6)));
        // The step uses the note font's line height, not fh.
        noteTop += painter.fontMetrics().height();
    }
    for (const QString &line : chainLines(design, kind)) {
        painter.drawText(QRectF(x0, noteTop, pw - x0, fh), Qt::AlignLeft | Qt::AlignTop, line);
        noteTop += fh;
    }
    const QString port = portFitLine(design, kind);
    if (!port.isEmpty()) {
        painter.drawText(QRectF(x0, noteTop, pw - x0, fh), Qt::AlignLeft | Qt::AlignTop, port);
        // The extra half line sets the port line apart from the build lines.
        noteTop += 1.5 * fh;
    }
    for (const QString &line : BuildReport::lines(design, kind)) {
        const QRectF area(x0, noteTop, pw - x0, h - noteTop);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        painter.drawText(area, flags, line);
        // Build lines may wrap, so the top moves down by the height the same area and flags take:
        // a line that wraps onto two rows pushes the next line down two rows.
        noteTop += painter.boundingRect(area, flags, line).height();
    }
    // Half a line of space separates the note from the lines above it.
    noteTop += 0.5 * fh;
    painter.drawText(QRectF(x0, noteTop, pw - x0, h - noteTop),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, design.properties.getNote());
}

ExportResult writePdf(const QString &path, const QPageLayout &layout, int resolution,
                      const PdfOptions &options, const Design &design, BoxKind kind,
                      const ChartPainter &chart, EnclosureAnalysis::Quantity graph)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(options.creator);
        writer.setTitle(options.title);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        QPainter painter;
        // On failure, nothing has reached the disk yet, because the file is written only at the
        // end.
        if (!painter.begin(&writer))
            return ExportResult::failure(ExportResult::Problem::PrintFailed, path);
        // The writer's own layout and resolution are passed on, as the writer holds them once it
        // has applied the ones it was given.
        paint(painter, writer.pageLayout(), writer.resolution(), design, kind, chart, graph);
        if (!painter.end())
            return ExportResult::failure(ExportResult::Problem::PrintFailed, path);
    }
    pdf.close();
    // Only a complete document is handed to TextFile::write, which also reports a write failure as
    // an ExportResult.
    return TextFile::write(path, pdf.data());
}

} // namespace Report
