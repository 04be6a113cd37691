/*
 * Checks a wiring against a driver count and reduces it to the series-by-parallel coil network and
 * moving units the analysis uses. network() treats counts below 1 as 1 and a grouping that does
 * not divide the drivers as all parallel, so it returns a network even where problem() objects.
 */
#include "model/wiring.h"

#include <cmath>

Wiring::Problem Wiring::problem(int driverCount) const
{
    if (!std::isfinite(seriesResistance) || seriesResistance < 0 ||
        seriesResistance > maxSeriesResistance)
        return Problem::Resistance;
    // Example: 6 drivers in groups of 4 leave a remainder, so Groups.
    if (layout == Layout::SeriesParallel &&
        (seriesCount < 1 || driverCount < 1 || driverCount % seriesCount != 0))
        return Problem::Groups;
    if (isIsobaric() && driverCount % 2 != 0)
        return Problem::OddIsobaric;
    return Problem::None;
}

Wiring::Network Wiring::network(int driverCount, int coilsPerDriver) const
{
    const int n = driverCount >= 1 ? driverCount : 1;
    const int c = coilsPerDriver >= 1 ? coilsPerDriver : 1;
    int inSeries = 1;
    if (layout == Layout::Series)
        inSeries = n;
    else if (layout == Layout::SeriesParallel && seriesCount >= 1 && n % seriesCount == 0)
        inSeries = seriesCount;
    const int groups = n / inSeries;
    Network result{};
    // Example: 4 drivers in groups of 2 with dual coils give a = 4, b = 2 with the coils in
    // series, or a = 2, b = 4 with them in parallel.
    if (coils == Coils::Series) {
        result.seriesCoils = inSeries * c;
        result.parallelStrings = groups;
    } else {
        result.seriesCoils = inSeries;
        result.parallelStrings = groups * c;
    }
    // An odd count with isobaric mounting stays as single drivers, mass factor 1.
    const bool paired = isIsobaric() && n % 2 == 0;
    result.units = paired ? n / 2 : n;
    result.massFactor = paired ? 2 : 1;
    result.coilsPerUnit = c * result.massFactor;
    return result;
}
