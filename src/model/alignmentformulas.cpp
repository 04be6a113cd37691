/*
 * Evaluates the published box alignments as closed-form expressions of one driver's Fs, Vas and
 * Qts, with the driver count multiplying Vas in every volume. The functions share no state and
 * return raw doubles. AlignmentOptimizer checks the driver beforehand and refuses results that are
 * not usable boxes.
 */
#include "model/alignmentformulas.h"

#include "model/speaker.h"

#include <cmath>

// The operand order of each formula is kept as published: the stored value is the
// truncation of the exact double, and a different order can move it across a
// hundredth (the Bullock volume for Qts 0.4 is 36.959999999999994, stored as 36.95).

namespace AlignmentFormulas {

PortedAlignment bessel(const Speaker &speaker, int driverCount)
{
    const double n = driverCount;
    const double qts = speaker.getQts();
    return {8.0707 * std::pow(qts, 2.5848) * speaker.getVas() * n,
            0.3552 * std::pow(qts, -0.9649) * speaker.getFs()};
}

PortedAlignment legendre(const Speaker &speaker, int driverCount)
{
    const double n = driverCount;
    const double qts = speaker.getQts();
    return {10.728 * std::pow(qts, 2.4186) * speaker.getVas() * n,
            0.3802 * std::pow(qts, -1.0657) * speaker.getFs()};
}

PortedAlignment keeleHoge(const Speaker &speaker, int driverCount)
{
    const double n = driverCount;
    return {5.2358 * n * speaker.getVas() * std::pow(speaker.getQts(), 2.1687), speaker.getFs()};
}

PortedAlignment bullock(const Speaker &speaker, int driverCount)
{
    const double n = driverCount;
    const double qts = speaker.getQts();
    // The volume is not positive once Qts is at or below 0.136 / 4.96, about 0.027, and the tuning
    // is Fs itself.
    return {n * (speaker.getVas() * qts) * (4.96 * qts - 0.136), speaker.getFs()};
}

PortedAlignment zbinden(const Speaker &speaker, int driverCount)
{
    const double n = driverCount;
    const double qts = speaker.getQts();
    // With Qts 0.4 the volume is 0.658 × N·Vas and the tuning is 0.32 × √(6.25 + 3.38) ≈ 0.99 ×
    // Fs.
    return {n * speaker.getVas() * (2.52 * qts - 0.35),
            0.32 * std::sqrt(1 / (qts * qts) + 3.38) * speaker.getFs()};
}

PortedAlignment maxFlat(const Speaker &speaker, int driverCount)
{
    const double n = driverCount;
    const double volume = 20 * n * speaker.getVas() * std::pow(speaker.getQts(), 3.3);
    // The tuning depends on the volume just computed, so a box larger than N·Vas is tuned below
    // Fs.
    return {volume, speaker.getFs() * std::pow(n * speaker.getVas() / volume, 0.31)};
}

double sealedOptimum(const Speaker &speaker, int driverCount)
{
    const double n = driverCount;
    const double ratio = sealedTargetQ / speaker.getQts();
    // Example: Qts 0.5, Vas 50 L and one driver give a ratio of 1.414 and ratio² − 1 = 0.9994, so
    // the volume is about 50.03 L. As Qts nears 0.707 the divisor goes to zero and the volume
    // grows without bound.
    return n * speaker.getVas() / (ratio * ratio - 1);
}

double bandpassFactor(double s, double pa)
{
    // With s 0.7 and pa 0 dB, b = 1 / 1.4 ≈ 0.714. A higher gain raises b (3 dB gives about
    // 0.849), and s 0 makes it infinite.
    return 1 / (2 * std::pow(10.0, -pa / 40) * s);
}

BandPassAlignment bandpass(const Speaker &speaker, int driverCount, double s, double pa)
{
    const double n = driverCount;
    const double qts = speaker.getQts();
    const double vas = speaker.getVas();
    const double b = bandpassFactor(s, pa);
    const double ported = 2 * s * qts;
    const double ratio = b / qts;
    // Example: Qts 0.4, Vas 50 L, s 0.7, pa 0 give b ≈ 0.714, a sealed volume of 50 / (1.786² − 1)
    // ≈ 22.8 L, a ported volume of 50 × 0.56² ≈ 15.7 L, and a tuning of about 1.79 × Fs.
    return {n * vas / (ratio * ratio - 1), n * vas * (ported * ported), b * speaker.getFs() / qts};
}

} // namespace AlignmentFormulas
