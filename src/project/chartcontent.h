#pragma once

#include "model/boxkind.h"
#include "model/enclosureanalysis.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <limits>
#include <vector>

struct Design;

// What a chart of one box shows for one quantity: the points, the limit line with its
// text, and why nothing can be drawn. The window's charts, the report (which paints those
// charts) and the command-line tool take their curves, units and titles from here.
struct ChartContent
{
    using Quantity = EnclosureAnalysis::Quantity;

    // How a unit is written: with the symbols a screen shows ("Ω"), or in plain ASCII
    // for scripts ("ohm").
    enum class Notation
    {
        Display,
        Ascii
    };

    QList<QPointF> points;
    // The value of the limit line and its text; NaN when the quantity has none.
    double limit = std::numeric_limits<double>::quiet_NaN();
    QString limitText;
    EnclosureAnalysis::Missing missing = EnclosureAnalysis::Missing::None;

    // The quantity for the design's box of this kind. The relative response is sampled
    // from low to high on the curve's grid, the analysis quantities on frequencyGrid().
    static ChartContent of(const Design &design, BoxKind kind, Quantity quantity, double low,
                           double high);

    // The level of the relative response (dB) whose frequency the response chart marks.
    static constexpr double cutoffLevel = -3.0;
    // The relative response's cutoffs, Hz: the lower sample of the first pair of points
    // where the curve rises through the level, and of the first pair after the highest
    // point where it falls through it. NaN for a crossing the points do not have.
    struct Cutoffs
    {
        double low = std::numeric_limits<double>::quiet_NaN();
        double high = std::numeric_limits<double>::quiet_NaN();
    };
    // Measured from 0 dB, the level a sealed or vented box's response reaches in its
    // passband.
    static Cutoffs cutoffsAt(const QList<QPointF> &points, double level);
    // Measured from the curve's maximum, as a bandpass box's passband lies wherever its
    // tuning and chambers put it.
    static Cutoffs cutoffsBelowPeak(const QList<QPointF> &points, double drop);

    // The frequencies of the analysis curves: the window's 201 points from 10 Hz to 1 kHz.
    static const std::vector<double> &frequencyGrid();
    // The port air velocity above which port noise is to be expected (m/s, peak).
    static constexpr double portNoiseVelocity = 17.0;

    static QString unitOf(Quantity quantity, Notation notation = Notation::Display);
    // The name of a quantity as the graph choice and the value axis give it.
    static QString titleOf(Quantity quantity);
    // Why a quantity cannot be drawn, in the window's words.
    static QString missingText(EnclosureAnalysis::Missing missing);
    // The graphs that change with the input power.
    static bool dependsOnPower(Quantity quantity);
    // Whether a kind can show the quantity at all (a sealed box has no port).
    static bool applies(BoxKind kind, Quantity quantity);
};
