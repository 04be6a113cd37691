#pragma once

#include "model/boxkind.h"
#include "model/enclosureanalysis.h"
#include "model/unitsystem.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <limits>
#include <optional>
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

    // Whether the relative response includes the box's signal chain (its filters and
    // equalisers, and room gain); the other quantities always do.
    enum class Chain
    {
        Left,
        Included
    };

    // The quantity for the design's box of this kind, sampled from low to high (Hz) on the
    // grid of the curves.
    static ChartContent of(const Design &design, BoxKind kind, Quantity quantity, double low,
                           double high, Chain chain = Chain::Left);

    // The -3 dB points of a relative response, on its samples: the level they lie at and
    // the lower sample of the pair the curve passes it between (1 Hz, left of every axis,
    // where it never does). A high-pass box's low point is 3 dB below its level far above
    // resonance (0 dB), and it has no high point; a passband's two points lie on both sides
    // of its highest level, 3 dB (drop) below it, whatever the gain of its alignment.
    static constexpr double cutoffLevel = -3.0;
    struct Cutoffs
    {
        double level;
        double low = 1.0;
        double high = 1.0;
    };
    static Cutoffs cutoffsOf(const QList<QPointF> &points, double drop, bool passband);

    // A value axis's range: low to high widened to whole steps of 1, 2 or 5 times a power
    // of ten, about five of them, and the number of ticks.
    static void niceRange(double low, double high, double *niceLow, double *niceHigh, int *ticks);

    // The frequencies of the analysis curves: the window's 201 points from 10 Hz to 1 kHz.
    static const std::vector<double> &frequencyGrid();
    // The charts' frequency ranges, Hz: the usual one and the wider one a user may choose.
    static constexpr double lowFrequency = 10.0;
    static constexpr double highFrequency = 1000.0;
    static constexpr double wideLowFrequency = 5.0;
    static constexpr double wideHighFrequency = 2000.0;

    // The points, the limit and the units follow the shown unit system (Units::current()):
    // the excursion and the port air velocity are the quantities it changes.
    static std::optional<Units::Measure> measureOf(Quantity quantity);
    // A model value of the quantity (mm, m/s) in the shown units.
    static double shownValue(Quantity quantity, double value);
    static void toShown(Quantity quantity, QList<QPointF> &points);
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
