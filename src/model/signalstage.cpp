/*
 * Describes one stage by its type and parameters. problem() checks those against the ranges, and
 * appendSections turns a stage into real sections in s, which ChainResponse or response() multiply
 * into H(jω). Butterworth cascades are built from one second-order section per pole pair, plus one
 * first-order section for odd orders. Linkwitz-Riley stages reuse that cascade twice. Room gain
 * yields no section and acts only through pressureFactor.
 */
#include "model/signalstage.h"

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;

bool inRange(double value, double low, double high)
{
    // NaN and infinities fail. The low bound is exclusive and the high one inclusive, so 0 fails
    // and maxFrequency passes.
    return std::isfinite(value) && value > low && value <= high;
}

// The Q of each second-order section of a Butterworth low pass of order n (poles at
// angles (2k-1)*pi/(2n) from the imaginary axis); an odd order adds (p + 1).
double butterworthQ(int order, int section)
{
    // Example: order 4 gives k = 1 and 2, with Q = 1/(2 sin(π/8)) ≈ 1.307 and 1/(2 sin(3π/8)) ≈
    // 0.541.
    return 1 / (2 * std::sin((2 * section - 1) * pi / (2 * order)));
}

using Section = SignalStage::Section;

// p^2 + p/Q + 1 at p = s/w (low pass) or p = w/s (high pass), written in s.
Section secondOrder(bool highPass, double omega, double q)
{
    // The fields run n0, n1, n2, d0, d1, d2. The high pass is s²/(s² + (ω/Q)s + ω²) and the low
    // pass is ω² over the same denominator, both with unity passband gain.
    if (highPass)
        return {0, 0, 1, omega * omega, omega / q, 1};
    return {omega * omega, 0, 0, omega * omega, omega / q, 1};
}

Section firstOrder(bool highPass, double omega)
{
    // The high pass is s/(s + ω) and the low pass ω/(s + ω); both are -3 dB at ω.
    if (highPass)
        return {0, 1, 0, omega, 1, 0};
    return {omega, 0, 0, omega, 1, 0};
}

void appendButterworth(std::vector<Section> &sections, bool highPass, int order, double omega)
{
    // Integer division: order 5 gives second-order sections for k = 1 and 2, then the first-order
    // one.
    for (int k = 1; k <= order / 2; ++k)
        sections.push_back(secondOrder(highPass, omega, butterworthQ(order, k)));
    if (order % 2)
        sections.push_back(firstOrder(highPass, omega));
}

} // namespace

SignalStage SignalStage::highPass(Family family, int order, double frequency)
{
    SignalStage stage;
    stage.type = Type::HighPass;
    stage.family = family;
    stage.order = order;
    stage.frequency = frequency;
    return stage;
}

SignalStage SignalStage::lowPass(Family family, int order, double frequency)
{
    SignalStage stage = highPass(family, order, frequency);
    stage.type = Type::LowPass;
    return stage;
}

SignalStage SignalStage::linkwitzTransform(double f0, double q0, double fp, double qp)
{
    SignalStage stage;
    stage.type = Type::LinkwitzTransform;
    stage.frequency = f0;
    stage.q = q0;
    stage.targetFrequency = fp;
    stage.targetQ = qp;
    return stage;
}

SignalStage SignalStage::peakingEq(double frequency, double q, double gainDb)
{
    SignalStage stage;
    stage.type = Type::PeakingEq;
    stage.frequency = frequency;
    stage.q = q;
    stage.gain = gainDb;
    return stage;
}

SignalStage SignalStage::roomGain(double corner, double maxGainDb)
{
    SignalStage stage;
    stage.type = Type::RoomGain;
    stage.frequency = corner;
    stage.gain = maxGainDb;
    return stage;
}

bool SignalStage::hasOrder(Family family, int order)
{
    switch (family) {
    case Family::Butterworth:
        return order >= 1 && order <= 8;
    case Family::LinkwitzRiley:
        return order == 2 || order == 4 || order == 8;
    case Family::Bessel:
        return order == 2;
    }
    return false;
}

SignalStage::Problem SignalStage::problem() const
{
    switch (type) {
    case Type::HighPass:
    case Type::LowPass:
        if (!hasOrder(family, order))
            return Problem::Order;
        return inRange(frequency, 0, maxFrequency) ? Problem::None : Problem::Frequency;
    case Type::LinkwitzTransform:
        if (!inRange(frequency, 0, maxFrequency) || !inRange(targetFrequency, 0, maxFrequency))
            return Problem::Frequency;
        return inRange(q, 0, maxQ) && inRange(targetQ, 0, maxQ) ? Problem::None : Problem::Q;
    case Type::PeakingEq:
        if (!inRange(frequency, 0, maxFrequency))
            return Problem::Frequency;
        if (!inRange(q, 0, maxQ))
            return Problem::Q;
        return std::isfinite(gain) && std::fabs(gain) <= maxEqGain ? Problem::None : Problem::Gain;
    case Type::RoomGain:
        if (!inRange(frequency, 0, maxFrequency))
            return Problem::Frequency;
        return std::isfinite(gain) && gain >= 0 && gain <= maxRoomGain ? Problem::None
                                                                       : Problem::Gain;
    }
    return Problem::None;
}

void SignalStage::appendSections(std::vector<Section> &sections) const
{
    const double omega = 2 * pi * frequency;
    const bool highPass = type == Type::HighPass;
    switch (type) {
    case Type::HighPass:
    case Type::LowPass:
        switch (family) {
        case Family::Butterworth:
            appendButterworth(sections, highPass, order, omega);
            break;
        case Family::LinkwitzRiley:
            // Example: order 4 cascades two second-order Butterworth sections with Q = 0.707. Each
            // is -3 dB at fc, which gives -6 dB together.
            appendButterworth(sections, highPass, order / 2, omega);
            appendButterworth(sections, highPass, order / 2, omega);
            break;
        case Family::Bessel: {
            // |H|^2 = 1/(x^4 + x^2 + 1) at x = w/w0 is 1/2 where x^2 = (sqrt(5) - 1)/2; the
            // high pass, H(w0/s), has its -3 dB point at w0/x instead.
            const double x = std::sqrt((std::sqrt(5.0) - 1) / 2);
            // x ≈ 0.786. A 100 Hz low pass gets a natural frequency of about 127 Hz, and a 100 Hz
            // high pass one of about 78.6 Hz.
            const double natural = highPass ? omega * x : omega / x;
            sections.push_back(secondOrder(highPass, natural, 1 / std::sqrt(3.0)));
            break;
        }
        }
        break;
    case Type::LinkwitzTransform: {
        const double omegaP = 2 * pi * targetFrequency;
        // Both leading coefficients are 1, so the gain tends to 1 far above both frequencies and
        // to (f0/fp)² at DC. Example: f0 = 40 Hz and fp = 20 Hz lift DC by 4, about +12 dB.
        sections.push_back({omega * omega, omega / q, 1, omegaP * omegaP, omegaP / targetQ, 1});
        break;
    }
    case Type::PeakingEq: {
        const double a = std::pow(10.0, gain / 40);
        // At s = jω0 the s² and ω0² terms cancel, which leaves (a/q)/(1/(a q)) = a², the gain in
        // dB since a = 10^(dB/40). Example: +6 dB gives a ≈ 1.413 and a² ≈ 1.995.
        sections.push_back({omega * omega, a * omega / q, 1, omega * omega, omega / (a * q), 1});
        break;
    }
    case Type::RoomGain:
        break;
    }
}

std::complex<double> SignalStage::response(double f) const
{
    // The sections are built anew on each call, and problem() is not consulted, so the stage is
    // evaluated exactly as given.
    std::vector<Section> sections;
    appendSections(sections);
    const std::complex<double> s(0, 2 * pi * f);
    std::complex<double> h = 1;
    for (const Section &section : sections)
        h *= (section.n2 * s * s + section.n1 * s + section.n0) /
             (section.d2 * s * s + section.d1 * s + section.d0);
    return h;
}

double SignalStage::pressureFactor(double f) const
{
    // At or above the corner the factor is 1. The negated test also returns 1 when f or the corner
    // is NaN.
    if (type != Type::RoomGain || !(f < frequency))
        return 1.0;
    // 12 dB per octave: the ratio squared, capped at the maximum.
    const double rise = (frequency / f) * (frequency / f);
    // The pressure factor uses gain/20. Example: a 40 Hz corner with a 12 dB maximum gives 2 (6
    // dB) at 28.3 Hz. At 20 Hz the rise is 4 (12.04 dB), so the cap of 3.98 is used.
    return std::fmin(rise, std::pow(10.0, gain / 20));
}

bool operator==(const SignalStage &a, const SignalStage &b)
{
    // Every field is compared, including those the type ignores, so two stages that behave alike
    // but differ in an unused field compare unequal.
    return a.type == b.type && a.family == b.family && a.order == b.order &&
           a.frequency == b.frequency && a.q == b.q && a.gain == b.gain &&
           a.targetFrequency == b.targetFrequency && a.targetQ == b.targetQ;
}
