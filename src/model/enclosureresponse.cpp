#include "model/enclosureresponse.h"

#include "model/bandpassbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"

#include <cmath>
#include <complex>

EnclosureResponse::EnclosureResponse(const Speaker &speaker, const SealedBox &box, int driverCount)
    : EnclosureResponse(speaker, BoxRef(box), driverCount)
{}

EnclosureResponse::EnclosureResponse(const Speaker &speaker, const PortedBox &box, int driverCount)
    : EnclosureResponse(speaker, BoxRef(box), driverCount)
{}

EnclosureResponse::EnclosureResponse(const Speaker &speaker, const BandPassBox &box,
                                     int driverCount)
    : EnclosureResponse(speaker, BoxRef(box), driverCount)
{}

EnclosureResponse::EnclosureResponse(const Speaker &speaker, const PassiveRadiatorBox &box,
                                     int driverCount)
    : EnclosureResponse(speaker, BoxRef(box), driverCount)
{}

EnclosureResponse::EnclosureResponse(const Speaker &speaker, BoxRef box, int driverCount)
    : speaker(speaker), box(box), driverCount(driverCount)
{}

double EnclosureResponse::responseAt(double frequency) const
{
    return visitBox(box, [this, frequency](const auto &typed) { return level(typed, frequency); });
}

// N drivers in one box act as one driver with N times the Vas.

double EnclosureResponse::level(const SealedBox &sealed, double f) const
{
    const double n = driverCount;
    const double a = std::sqrt(1 + n * speaker.getVas() / sealed.getVolume());
    const double fc = speaker.getFs() * a;
    const double qtc = speaker.getQts() * a;
    const double y = (f / fc) * (f / fc);
    return 10 * std::log10(y * y / ((y - 1) * (y - 1) + y / (qtc * qtc)));
}

// Fourth-order high-pass of the vented box with leakage losses QL (Small 1973): the
// loss enters C as h/QL, from the same circuit that gives the h/(QL*Qts) of B.
double EnclosureResponse::level(const PortedBox &ported, double f) const
{
    const double n = driverCount;
    const double fs = speaker.getFs();
    const double qts = speaker.getQts();
    const double ql = ported.getQl();
    const double x = (f / fs) * (f / fs);
    const double h = ported.getResFreq() / fs;
    const double alpha = n * speaker.getVas() / ported.getBoxVolume();
    const double a = 1 / qts + h / ql;
    const double b = 1 + alpha + h * h + h / (ql * qts);
    const double c = h * h / qts + h / ql;
    const double x2 = x * x;
    const double re = x2 - b * x + h * h;
    const double im = a * x - c;
    return 10 * std::log10(x2 * x2 / (re * re + x * im * im));
}

double EnclosureResponse::level(const BandPassBox &bandPass, double f) const
{
    const double n = driverCount;
    const double fs = speaker.getFs();
    const double qts = speaker.getQts();
    const double ql = bandPass.getQl();
    const double w = f / fs;
    const double h = bandPass.getPortedResFreq() / fs;
    const double alphaR = n * speaker.getVas() / bandPass.getSealedVolume();
    const double alphaF = n * speaker.getVas() / bandPass.getPortedVolume();
    const double b1 = 1 / qts + h / ql;
    const double b2 = 1 + alphaR + alphaF + h * h + h / (qts * ql);
    const double b3 = h * h / qts + h * (1 + alphaR) / ql;
    const double b4 = h * h * (1 + alphaR);
    const double w2 = w * w;
    const double re = w2 * w2 - b2 * w2 + b4;
    const double im = b3 * w - b1 * w2 * w;
    return 20 * std::log10(w2 * h * h / std::sqrt(re * re + im * im));
}

// The vented box's circuit with the port replaced by the radiators' branch, in units
// where the drivers' acoustic compliance and their resonance are 1 (s = j*f/Fs): the
// drivers 1/Qts + s + 1/s, the chamber 1/alpha, the radiators Rap + s*Map + 1/(s*Cap)
// with Cap = N*Vas(radiator)/(N*Vas), Map*Cap = (Fs/Fp)^2 at the radiators' resonance
// Fp with their added mass, and Rap*Cap = (Fs/Fsp)/Qms at their free-air resonance Fsp
// without it; the leak h/(QL*alpha) with h = Fb/Fs. The level is that of the volume
// velocity leaving the box, s*Cb/Y of the cones', against its value far above.
double EnclosureResponse::level(const PassiveRadiatorBox &passive, double f) const
{
    using Complex = std::complex<double>;
    const PassiveRadiator &radiator = passive.getRadiator();
    const double fs = speaker.getFs();
    const double drivers = driverCount * speaker.getVas();
    const double chamber = passive.getBoxVolume() / drivers;
    const double cap = radiator.getCount() * radiator.getVas() / drivers;
    const double fp = radiator.resonance();
    const double map = (fs / fp) * (fs / fp) / cap;
    PassiveRadiator bare = radiator;
    bare.setAddedMass(0);
    const double rap = fs / bare.resonance() / radiator.getQms() / cap;
    const double leak = passive.tuning() / fs * chamber / passive.getQl();
    const Complex s(0, f / fs);
    const Complex y = s * chamber + 1.0 / (rap + s * map + 1.0 / (s * cap)) + leak;
    const Complex cone = 1.0 / speaker.getQts() + s + 1.0 / s + 1.0 / y;
    return 20 * std::log10(std::abs(s * (s * chamber / y) / cone));
}

std::vector<double> EnclosureResponse::frequencyGrid(double lower, double upper)
{
    std::vector<double> grid;
    if (!(lower > 0) || !(upper > lower) || !std::isfinite(upper))
        return grid;
    for (double f = lower; f < upper; f *= gridStep)
        grid.push_back(f);
    return grid;
}

QList<QPointF> EnclosureResponse::sample(double lower, double upper) const
{
    const std::vector<double> grid = frequencyGrid(lower, upper);
    QList<QPointF> points;
    points.reserve(qsizetype(grid.size()));
    for (double f : grid)
        points.append(QPointF(f, responseAt(f)));
    return points;
}
