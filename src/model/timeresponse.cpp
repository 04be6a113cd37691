/*
 * Builds the step and impulse responses by sampling the transfer function on a grid sampleRate/n
 * apart, mirroring it into a real spectrum and inverting that with a radix-2 FFT, doubling the
 * period until the tail has decayed. The constructor fills the two sample vectors once; stepAt,
 * impulseAt and the curve builders only read them by linear interpolation, and shownLength picks a
 * plotting span from where they fall below 1 % of their peaks. of() is the entry point from an
 * enclosure analysis, and a non-finite transfer value leaves the response empty.
 */
#include "model/timeresponse.h"

#include "model/enclosureanalysis.h"

#include <algorithm>
#include <cmath>

namespace {

using Complex = std::complex<double>;
constexpr double pi = 3.141592653589793;

// Largest magnitude in [from, to), clipped to the vector's end; 0 for an empty range.
double peakOf(const std::vector<double> &samples, std::size_t from, std::size_t to)
{
    double peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// The last sample above fraction of the peak.
std::size_t lastAbove(const std::vector<double> &samples, double fraction)
{
    // When every sample is 0 the threshold is 0 and nothing exceeds it, so the result is 0, the
    // same as when only sample 0 stands above it.
    const double threshold = fraction * peakOf(samples, 0, samples.size());
    for (std::size_t i = samples.size(); i-- > 0;) {
        if (std::abs(samples[i]) > threshold)
            return i;
    }
    return 0;
}

} // namespace

void TimeResponse::inverseFft(std::vector<Complex> &data)
{
    // n must be a power of two for the bit reversal and the butterflies to cover every index.
    const std::size_t n = data.size();
    // Bit-reversed order, then the butterflies of radix 2 (Cooley and Tukey).
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        // j is i's bit-reversed index, incremented from the top bit down: set bits are cleared
        // until a clear one is set. With n = 8, i = 2 turns j = 4 (100) into 2 (010).
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swapping only when i < j exchanges each pair once instead of twice.
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        // The positive angle gives the e^{+2 pi i / length} roots of the inverse transform; the
        // division by n at the end completes it.
        const double angle = 2 * pi / double(length);
        const Complex unit(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            Complex w(1, 0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const Complex even = data[start + k];
                const Complex odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= unit;
            }
        }
    }
    for (Complex &x : data)
        x /= double(n);
}

TimeResponse::TimeResponse(const Transfer &transfer)
{
    std::vector<Complex> spectrum;
    // Periods 0.5, 1, 2, 4, 8 and 16 s give n = 32768 up to 1048576 samples, all powers of two.
    for (double period = minPeriod; period <= maxPeriod; period *= 2) {
        const auto n = std::size_t(std::llround(period * sampleRate));
        spectrum.assign(n, Complex(0, 0));
        bool finite = true;
        // A real response: the upper half mirrors the lower one, conjugated.
        for (std::size_t k = 1; k <= n / 2; ++k) {
            const Complex h = transfer(double(k) * sampleRate / double(n));
            // A non-finite value empties both vectors, so isEmpty() reports the failure.
            if (!std::isfinite(h.real()) || !std::isfinite(h.imag())) {
                finite = false;
                break;
            }
            spectrum[k] = h;
            // The bin at n/2 is its own mirror, so only its real part is kept.
            if (k < n / 2)
                spectrum[n - k] = std::conj(h);
            else
                spectrum[k] = h.real();
        }
        if (!finite) {
            impulse.clear();
            step.clear();
            return;
        }
        inverseFft(spectrum);
        // Samples of h(t): the sum over frequencies 1/period apart is the integral. The
        // second half of the period is the time before 0: what the band's limit spreads
        // there of a response that starts at once belongs to the step from 0 on.
        const double dt = 1 / sampleRate;
        impulse.resize(n / 2);
        step.resize(n / 2);
        // The spectrum's values are already h times dt, so the time before 0 adds straight into
        // the step.
        double sum = 0;
        for (std::size_t i = n / 2; i < n; ++i)
            sum += spectrum[i].real();
        for (std::size_t i = 0; i < n / 2; ++i) {
            // Multiplying by sampleRate turns the transform's 1/n into the bin spacing
            // sampleRate/n, so impulse holds h(t) per second.
            impulse[i] = spectrum[i].real() * sampleRate;
            // Half of the sample's own area, a trapezoid: a jump at 0 shows as half its height at
            // t = 0.
            step[i] = sum + impulse[i] * dt / 2;
            sum += impulse[i] * dt;
        }
        // Whether the response has died away by the third quarter of the period (far
        // from the ringing of a jump at 0, which the period's end holds too). The step,
        // not the impulse response, whose jump at 0 is a single tall sample.
        double tail = 0;
        // sum now holds the step at the period's midpoint; adding the samples again continues it,
        // periodically, through the third quarter.
        for (std::size_t i = n / 2; i < 3 * n / 4; ++i) {
            sum += spectrum[i].real();
            tail = std::max(tail, std::abs(sum));
        }
        // The vectors of the last pass stay; at period 16 s the next doubling would exceed
        // maxPeriod, so the loop ends there decayed or not.
        if (tail <= 1e-4 * peakOf(step, 0, step.size()) || period * 2 > maxPeriod)
            break;
    }
}

TimeResponse TimeResponse::of(const EnclosureAnalysis &analysis)
{
    if (analysis.missingFor(EnclosureAnalysis::Quantity::Spl) != EnclosureAnalysis::Missing::None)
        return TimeResponse();
    // The lambda holds analysis by reference and is used only inside the constructor.
    return TimeResponse([&analysis](double f) { return analysis.pressureAt(f); });
}

double TimeResponse::shownLength() const
{
    if (isEmpty())
        return 10.0;
    const std::size_t last = std::max(lastAbove(step, 0.01), lastAbove(impulse, 0.01));
    // Example: the last sample above 1 % at index 3277 is 50 ms, so wanted is 75 ms, the decade
    // 10, and the first of 10, 20, 50, 100 reaching it is 100 ms.
    const double wanted = std::max(1.0, 1.5 * double(last) / sampleRate * 1000);
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        // The 1e-12 slack lets a wanted of exactly 50 pick 50 despite rounding; the cap is the
        // stored first half, 16384 samples being 250 ms.
        if (factor * decade >= wanted * (1 - 1e-12))
            return std::min(factor * decade, double(impulse.size()) / sampleRate * 1000);
    }
    return 10 * decade;
}

double TimeResponse::interpolate(const std::vector<double> &samples, double milliseconds)
{
    const double position = milliseconds / 1000 * sampleRate;
    // !(position >= 0) also rejects NaN.
    if (!(position >= 0) || samples.empty() || position > double(samples.size() - 1))
        return 0.0;
    const auto i = std::size_t(position);
    if (i + 1 >= samples.size())
        return samples[i];
    const double fraction = position - double(i);
    return samples[i] + fraction * (samples[i + 1] - samples[i]);
}

double TimeResponse::stepAt(double milliseconds) const
{
    return interpolate(step, milliseconds);
}

double TimeResponse::impulseAt(double milliseconds) const
{
    // The stored samples are per second; dividing by 1000 gives per millisecond.
    return interpolate(impulse, milliseconds) / 1000;
}

QList<QPointF> TimeResponse::stepCurve(const std::vector<double> &milliseconds) const
{
    QList<QPointF> points;
    points.reserve(qsizetype(milliseconds.size()));
    for (double t : milliseconds)
        points.append(QPointF(t, stepAt(t)));
    return points;
}

QList<QPointF> TimeResponse::impulseCurve(const std::vector<double> &milliseconds) const
{
    QList<QPointF> points;
    points.reserve(qsizetype(milliseconds.size()));
    for (double t : milliseconds)
        points.append(QPointF(t, impulseAt(t)));
    return points;
}

std::vector<double> TimeResponse::timeGrid(double length, int count)
{
    std::vector<double> times;
    // At least two points, so count - 1 is never 0: length 10 and count 3 give 0, 5, 10.
    count = std::max(count, 2);
    times.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        times.push_back(length * i / (count - 1));
    return times;
}
