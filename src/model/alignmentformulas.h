#pragma once

class Speaker;

// The published box alignments as plain formulas, before any truncation. Every rule
// treats N identical drivers as one driver with N times the Vas. Volumes in litres,
// frequencies in Hz. Nothing is validated: zero or out-of-range parameters give
// zero, negative, infinite or NaN results, which the caller has to check.
namespace AlignmentFormulas {

struct PortedAlignment
{
    double volume;
    double resFreq;
};

struct BandPassAlignment
{
    double sealedVolume;
    double portedVolume;
    double resFreq;
};

PortedAlignment bessel(const Speaker &speaker, int driverCount);
PortedAlignment legendre(const Speaker &speaker, int driverCount);
PortedAlignment keeleHoge(const Speaker &speaker, int driverCount);
PortedAlignment bullock(const Speaker &speaker, int driverCount);
PortedAlignment zbinden(const Speaker &speaker, int driverCount);
PortedAlignment maxFlat(const Speaker &speaker, int driverCount);

// Sealed volume that brings the system's total Q to 0.707.
double sealedOptimum(const Speaker &speaker, int driverCount);

// Fourth-order bandpass from the ripple parameter s (0.7 for a flat passband) and the
// passband gain pa in dB.
BandPassAlignment bandpass(const Speaker &speaker, int driverCount, double s, double pa);
// The factor b of the bandpass design; the sealed chamber needs Qts below it.
double bandpassFactor(double s, double pa);

// Qts below which the Zbinden volume N*Vas*(2.52*Qts - 0.35) is not positive.
constexpr double zbindenMinimumQts = 0.35 / 2.52;
// Total Q of the sealed optimum; a driver at or above it cannot reach it.
constexpr double sealedTargetQ = 0.707;

} // namespace AlignmentFormulas
