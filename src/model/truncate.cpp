/*
 * Cuts a value to hundredths on its shortest fixed-point text, then parses the cut text back.
 */
#include "model/truncate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

double truncateTo2(double value)
{
    const double scaled = value * 100.0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Written as a negated range test so NaN, whose comparisons are all false, is returned
    // unchanged too.
    if (!(scaled >= lowest && scaled <= highest))
        return value;
    if (std::fabs(value) < 0.01)
        return 0.0;

    // Shortest round-trip form in fixed notation; below 2^31 / 100 it has at most
    // 8 integer digits and 17 significant digits in all.
    char text[64];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return static_cast<std::int32_t>(scaled) / 100.0;
    char *end = written.ptr;
    // Keeps at most two digits after the point: "36.959999999999994" becomes "36.95".
    if (char *point = static_cast<char *>(std::memchr(text, '.', size_t(end - text))))
        end = std::min(end, point + 3);
    double result = 0.0;
    std::from_chars(text, end, result);
    return result;
}
