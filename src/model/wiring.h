#pragma once

// How the N drivers of a design meet the amplifier: the series resistance in front of
// them (the amplifier's output resistance and the cable's), how they are wired, how
// the two coils of a dual voice coil driver are joined, and whether they are mounted
// side by side or in isobaric pairs. The default is the plain design: no resistance,
// all in parallel, side by side. A plain value.
//
// By symmetry every coil carries the same current and every cone moves alike, so the
// network reduces to `a` coils in series on each of `b` parallel strings: the load is
// (a/b) times one coil's impedance, and each coil gets 1/a of the voltage across it.
// An isobaric pair is one moving unit of the same Sd, Fs and Qts with half the Vas and
// twice the moving mass (two suspensions, two coils), so it drives its box as one
// driver of its own Vas in twice the volume.
struct Wiring
{
    enum class Layout
    {
        Parallel,
        Series,
        SeriesParallel // groups of `seriesCount` in series, the groups in parallel
    };
    enum class Coils
    {
        Parallel,
        Series
    };
    enum class Mounting
    {
        SideBySide,
        Compound,
        Clamshell,
        PushPull
    };
    // Why a wiring does not fit the driver count; the caller phrases it.
    enum class Problem
    {
        None,
        Groups,      // the groups do not divide the drivers evenly
        OddIsobaric, // isobaric pairs with an odd number of drivers
        Resistance   // a series resistance below 0 or not finite
    };

    static constexpr double maxSeriesResistance = 100.0; // ohm

    double seriesResistance = 0; // ohm
    Layout layout = Layout::Parallel;
    int seriesCount = 2; // drivers in series per group, SeriesParallel only
    Coils coils = Coils::Parallel;
    Mounting mounting = Mounting::SideBySide;

    bool isIsobaric() const { return mounting != Mounting::SideBySide; }
    Problem problem(int driverCount) const;

    // For N drivers of `coilsPerDriver` coils each (checked by problem()).
    struct Network
    {
        int seriesCoils;     // a: coils in series on one string
        int parallelStrings; // b
        int units;           // moving units sharing the box (drivers or pairs)
        int coilsPerUnit;    // coils driving one unit
        int massFactor;      // a unit's mass (and stiffness) over one driver's
    };
    Network network(int driverCount, int coilsPerDriver) const;

    friend bool operator==(const Wiring &a, const Wiring &b)
    {
        return a.seriesResistance == b.seriesResistance && a.layout == b.layout &&
               (a.layout != Layout::SeriesParallel || a.seriesCount == b.seriesCount) &&
               a.coils == b.coils && a.mounting == b.mounting;
    }
    friend bool operator!=(const Wiring &a, const Wiring &b) { return !(a == b); }
};
