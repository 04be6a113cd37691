#pragma once

#include <complex>
#include <vector>

// One stage of the signal chain in front of the amplifier: an analogue filter, a
// Linkwitz transform, a peaking EQ band or the gain of the room. A plain value.
//
// The filters are analogue prototypes at the stage's corner frequency fc:
//   Butterworth of order 1 to 8, -3 dB at fc;
//   Linkwitz-Riley of order 2, 4 or 8: a Butterworth of half the order, squared,
//     -6 dB at fc;
//   Bessel of order 2: 3/(p^2 + 3p + 3) with its frequency scaled so that it is -3 dB
//     at fc (Q = 1/sqrt(3), natural frequency fc/sqrt((sqrt(5) - 1)/2)).
// A high pass is the low pass with p = wc/s in place of p = s/wc.
// The Linkwitz transform is (s^2 + (w0/Q0)s + w0^2)/(s^2 + (wp/Qp)s + wp^2); the
// peaking EQ is the analogue prototype of the "audio EQ cookbook" peaking filter,
// (p^2 + (A/Q)p + 1)/(p^2 + p/(A*Q) + 1) with A = 10^(dB/40), p = s/w0: the gain in dB at
// w0, 0 dB far from it.
// Room gain is not electrical: it lifts the pressure only, 12 dB per octave below its
// corner up to its maximum (the asymptotes themselves, no phase), and leaves the
// voltage, the cone and the port alone.
struct SignalStage
{
    enum class Type
    {
        HighPass,
        LowPass,
        LinkwitzTransform,
        PeakingEq,
        RoomGain
    };
    enum class Family
    {
        Butterworth,
        LinkwitzRiley,
        Bessel
    };
    // Why a stage cannot be used, the first fault found; the caller phrases it.
    enum class Problem
    {
        None,
        Order,     // an order the family does not have
        Frequency, // a frequency not above 0, or above maxFrequency
        Q,         // a quality factor outside (0, maxQ]
        Gain       // a gain outside the stage's range
    };

    static constexpr double maxFrequency = 100000.0; // Hz
    static constexpr double maxQ = 100.0;
    static constexpr double maxEqGain = 30.0;   // dB, either way
    static constexpr double maxRoomGain = 40.0; // dB

    Type type = Type::HighPass;
    Family family = Family::Butterworth;
    int order = 2;
    // The corner (filters, room gain), the centre (EQ) or f0 (Linkwitz transform), Hz.
    double frequency = 20.0;
    // The EQ's Q, or Q0 of the Linkwitz transform.
    double q = 0.707;
    // The EQ's gain at its centre, or the room's largest gain, dB.
    double gain = 0.0;
    // The Linkwitz transform's target: fp in Hz and Qp.
    double targetFrequency = 20.0;
    double targetQ = 0.707;

    static SignalStage highPass(Family family, int order, double frequency);
    static SignalStage lowPass(Family family, int order, double frequency);
    static SignalStage linkwitzTransform(double f0, double q0, double fp, double qp);
    static SignalStage peakingEq(double frequency, double q, double gainDb);
    static SignalStage roomGain(double corner, double maxGainDb);

    bool isFilter() const { return type == Type::HighPass || type == Type::LowPass; }
    static bool hasOrder(Family family, int order);
    Problem problem() const;

    // A real second-order section n(s)/d(s), n(s) = n2*s^2 + n1*s + n0 (likewise d);
    // first-order sections have n2 = d2 = 0.
    struct Section
    {
        double n0, n1, n2, d0, d1, d2;
    };
    // Appends the sections whose product is the stage's H(s); none for room gain.
    void appendSections(std::vector<Section> &sections) const;
    // H(j*omega) of the stage; 1 for room gain.
    std::complex<double> response(double frequency) const;
    // The room's gain as a factor on the pressure at frequency (Hz); 1 for the rest.
    double pressureFactor(double frequency) const;

    friend bool operator==(const SignalStage &a, const SignalStage &b);
    friend bool operator!=(const SignalStage &a, const SignalStage &b) { return !(a == b); }
};
