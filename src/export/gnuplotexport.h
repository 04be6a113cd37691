#pragma once

#include "export/exportresult.h"

#include <QByteArray>
#include <QList>
#include <QPointF>

class Speaker;

// The "Curve Plot" export: a chart's points as a Gnuplot data file, computed nowhere
// else. Two comment lines, "# Ventaro plot: <vendor> <model>" and "# freq., dB.",
// then "<frequency> <level>" per point, numbers in the C locale with 6 significant
// digits, every line ended by a line feed, UTF-8.
namespace GnuplotExport {

QByteArray contents(const Speaker &speaker, const QList<QPointF> &points);
// Writes the file whole or not at all: an earlier file stays as it was on failure.
ExportResult write(const QString &path, const Speaker &speaker, const QList<QPointF> &points);

} // namespace GnuplotExport
