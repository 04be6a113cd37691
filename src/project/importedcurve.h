#pragma once

#include "model/curvefilereader.h"
#include "model/enclosureanalysis.h"

#include <QList>
#include <QPointF>
#include <QString>

// A curve read from an FRD or ZMA file and kept for comparison beside the kept designs:
// its points themselves (the project keeps them, not the file's path), drawn on the SPL
// graph (FRD) or the impedance graph (ZMA), lifted by an offset in dB to lay a
// measurement at another distance or voltage over the simulation.
struct ImportedCurve
{
    using Kind = CurveFileReader::Kind;
    using Point = CurveFileReader::Point;

    // The most points a project keeps of one curve: 192 per octave over the audio band,
    // and a project of fifty of them still far below the project reader's size limit.
    static constexpr int maxPoints = 2500;
    // The offsets a user may give, dB either way.
    static constexpr double maxOffset = 60.0;

    Kind kind = Kind::Frd;
    QList<Point> points;
    bool hasPhase = false;
    double offset = 0.0; // dB
    QString fileName;    // the file it came from, without its folder: for the user only

    // The graph it belongs on.
    EnclosureAnalysis::Quantity quantity() const;
    // Its points (frequency, value with the offset) between low and high (Hz) on a graph of
    // this quantity; nothing on any other graph.
    QList<QPointF> shown(EnclosureAnalysis::Quantity graph, double low, double high) const;
    // At most count points, spread evenly over the logarithm of the frequency: the first
    // and the last kept, and every point kept of a curve no longer than count.
    static QList<Point> thinned(const QList<Point> &points, int count = maxPoints);
    // The points as the rows of a ZMA or FRD file without its comments, and back (false
    // for rows that would not read).
    QByteArray rows() const;
    bool readRows(const QByteArray &text);

    bool operator==(const ImportedCurve &other) const;
};
