#pragma once

#include "export/exportresult.h"
#include "model/enclosureanalysis.h"
#include "model/signalchain.h"
#include "model/wiring.h"

#include <QByteArray>
#include <QList>
#include <QPointF>

class Speaker;

// The "Curve Plot" export: a chart's points as a Gnuplot data file, computed nowhere
// else. For the relative response two comment lines, "# Ventaro plot: <vendor> <model>"
// and "# freq., dB."; for another graph a line between them names it as the command-line
// tool does, with the input power it was drawn for where it depends on it ("# spl at
// 10 W input"), and the second names its unit ("# freq., ohm."). Then "<frequency>
// <value>" per point, numbers in the C locale with 6 significant digits, every line ended
// by a line feed, UTF-8.
namespace GnuplotExport {

// The curve of a kept design, written as a column of its own.
struct Column
{
    QString name;
    QList<QPointF> points;
};

struct Graph
{
    EnclosureAnalysis::Quantity quantity = EnclosureAnalysis::Quantity::Response;
    // W; only graphs that depend on it name it.
    double inputPower = 0;
    // With kept designs, a comment line "# columns: freq. "<design>" "<kept>"..." names
    // the columns after the units' line, and each row holds a value per kept design after
    // the design's own, on the same frequencies: NaN (which Gnuplot leaves out) where a
    // curve has no point.
    QList<Column> kept;
    // What stands in front of the drivers, named in the header of the graphs of the
    // analysis (the relative response has neither).
    SignalChain chain;
    Wiring wiring;
    int driverCount = 1;
};

QByteArray contents(const Speaker &speaker, const QList<QPointF> &points,
                    const Graph &graph = Graph());
// Writes the file whole or not at all: an earlier file stays as it was on failure.
ExportResult write(const QString &path, const Speaker &speaker, const QList<QPointF> &points,
                   const Graph &graph = Graph());

} // namespace GnuplotExport
