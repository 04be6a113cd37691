#pragma once

#include <cstdint>
#include <limits>

// Cuts a length or volume toward zero to hundredths, through a 32-bit integer as the
// stored values always have been: 1.239 -> 1.23, -1.239 -> -1.23, never rounded up.
// Values whose hundredfold does not fit (and NaN, infinities) are kept as they are
// rather than converted, which would be undefined behaviour.
inline double truncateTo2(double value)
{
    const double scaled = value * 100.0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (!(scaled >= lowest && scaled <= highest))
        return value;
    return static_cast<std::int32_t>(scaled) / 100.0;
}
