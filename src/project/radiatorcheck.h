#pragma once

#include <limits>

struct Design;

// What the passive-radiator box of a design should warn about, as reasons for the window
// and the command-line tool to phrase.
struct RadiatorCheck
{
    // The added mass is below 0: the radiators are too heavy already for the tuning.
    bool addedNegative = false;
    // The added mass is above the limit the user set (none when the limit is 0).
    bool addedAboveLimit = false;
    // The radiators displace less at their Xmax (N·Sd·Xmax) than the drivers at theirs.
    bool displacementShort = false;
    // The input power, W, at which the radiators first reach their Xmax at a frequency
    // from Fb/2 up, on the charts' frequencies; infinite when they never do (or their Xmax
    // is not known), NaN when the box cannot be analysed.
    double excursionLimitPower = std::numeric_limits<double>::infinity();
    // Whether the design's input power takes them past it.
    bool excursionExceeded = false;

    static RadiatorCheck of(const Design &design);
};
