#pragma once

#include <QList>
#include <QPointF>

#include <complex>
#include <functional>
#include <vector>

class EnclosureAnalysis;

// The step and impulse responses of a transfer function known on the frequency axis, by
// an inverse discrete Fourier transform of it sampled densely: at sampleRate/N apart up
// to half the sample rate, with H(0) = 0 (every box here is a high-pass: no pressure at
// DC). The sampled spectrum is that of the impulse response repeated every N samples; the
// period doubles from minPeriod until the response has died away (its level in the third
// quarter of the period at most 1e-4 of its peak) or reaches maxPeriod. The step
// response is the impulse response integrated from the middle of the period (half a
// period before 0): the band's limit spreads a response that starts at once (a driver
// without voice coil inductance jumps) a little before 0, and its jump shows as half
// the jump at the first sample.
//
// Of a design: the pressure (Pa, 1 m, half space, through the chain) after the amplifier's
// voltage steps from 0 to the voltage of the input power, eg = sqrt(P*Re/N) across Re,
// and its derivative in Pa/ms, the impulse response.
class TimeResponse
{
public:
    using Transfer = std::function<std::complex<double>(double frequency)>;

    static constexpr double sampleRate = 65536.0; // Hz
    static constexpr double minPeriod = 0.5;      // s
    static constexpr double maxPeriod = 16.0;     // s

    // An empty response.
    TimeResponse() = default;
    explicit TimeResponse(const Transfer &transfer);
    // The design's pressure at its input power; empty when its SPL cannot be computed.
    static TimeResponse of(const EnclosureAnalysis &analysis);

    bool isEmpty() const { return impulse.empty(); }
    // A length that shows the response up to its decay, ms: the last time the step
    // response stands above 1 % of its peak (or the impulse response above 1 % of its own),
    // half again, rounded up to 1, 2 or 5 times a power of ten.
    double shownLength() const;
    // Linear between the samples; 0 after the period's first half and before 0.
    double stepAt(double milliseconds) const;
    double impulseAt(double milliseconds) const; // per ms
    // (t, value) for every time (ms).
    QList<QPointF> stepCurve(const std::vector<double> &milliseconds) const;
    QList<QPointF> impulseCurve(const std::vector<double> &milliseconds) const;
    // count times from 0 to length (ms), evenly spaced.
    static std::vector<double> timeGrid(double length, int count = 401);

    // The inverse transform of a sequence of length 2^k, in place: x[n] = (1/N) sum_k
    // X[k] e^{+2 pi i k n / N}.
    static void inverseFft(std::vector<std::complex<double>> &data);

private:
    static double interpolate(const std::vector<double> &samples, double milliseconds);

    std::vector<double> impulse; // per s, the period's first half
    std::vector<double> step;
};
