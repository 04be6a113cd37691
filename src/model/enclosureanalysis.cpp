#include "model/enclosureanalysis.h"

#include "model/enclosureresponse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Complex = std::complex<double>;

constexpr double pi = 3.141592653589793;
constexpr double sqrt2 = 1.4142135623730951;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A driver or box value that the model can use: finite and above 0.
bool known(double value)
{
    return std::isfinite(value) && value > 0;
}

const char *const quantityNames[] = {"response",           "spl",         "impedance", "excursion",
                                     "port-velocity",      "group-delay", "max-spl",   "max-power",
                                     "radiator-excursion", "chain"};

const char *const missingNames[] = {
    "none",      "driver-count", "fs",          "vas",    "qts",        "sd",      "re",
    "bl-or-qes", "qms",          "xmax",        "pe",     "box-volume", "tuning",  "loss-factor",
    "port",      "port-area",    "input-power", "wiring", "isobaric",   "radiator"};

} // namespace

EnclosureAnalysis::EnclosureAnalysis(const Speaker &speaker, const SealedBox &box, int driverCount,
                                     double inputPower)
    : EnclosureAnalysis(speaker, BoxRef(box), driverCount, inputPower)
{}

EnclosureAnalysis::EnclosureAnalysis(const Speaker &speaker, const PortedBox &box, int driverCount,
                                     double inputPower)
    : EnclosureAnalysis(speaker, BoxRef(box), driverCount, inputPower)
{}

EnclosureAnalysis::EnclosureAnalysis(const Speaker &speaker, const BandPassBox &box,
                                     int driverCount, double inputPower)
    : EnclosureAnalysis(speaker, BoxRef(box), driverCount, inputPower)
{}

EnclosureAnalysis::EnclosureAnalysis(const Speaker &speaker, const PassiveRadiatorBox &box,
                                     int driverCount, double inputPower)
    : EnclosureAnalysis(speaker, BoxRef(box), driverCount, inputPower)
{}

EnclosureAnalysis::EnclosureAnalysis(const Speaker &speaker, BoxRef box, int driverCount,
                                     double inputPower)
    : speaker(speaker), box(copyOf(box)), driverCount(driverCount), inputPower(inputPower)
{
    derive();
}

void EnclosureAnalysis::setInputPower(double watts)
{
    inputPower = watts;
    eg = std::sqrt(inputPower * re / n);
}

void EnclosureAnalysis::setChain(const SignalChain &value)
{
    chain = ChainResponse(value);
}

void EnclosureAnalysis::setWiring(const Wiring &value)
{
    wiring = value;
    derive();
}

void EnclosureAnalysis::derive()
{
    n = driverCount >= 1 ? driverCount : 1; // fewer is refused by missingFor

    // The driver. Quality factors and Bl are completed as the editor does, from
    // 1/Qts = 1/Qes + 1/Qms and Bl^2 = 2*pi*Fs*Mms*Re/Qes.
    const double fs = speaker.getFs();
    const double vas = speaker.getVas();
    re = speaker.getRe();
    sd = speaker.getSd();
    bl = speaker.getBl();
    le = speaker.getLe() / 1000;
    if (!std::isfinite(le) || le < 0)
        le = 0; // an unknown inductance is left out
    xmax = speaker.getXmax() / 1000;
    pe = speaker.getPe();
    double qts = speaker.getQts();
    double qes = speaker.getQes();
    double qms = speaker.getQms();
    const double omegaS = 2 * pi * fs;
    if (!known(fs)) {
        driverMissing = Missing::Fs;
    } else if (!known(vas)) {
        driverMissing = Missing::Vas;
    } else if (!known(sd)) {
        driverMissing = Missing::Sd;
    } else if (!known(re)) {
        driverMissing = Missing::Re;
    } else {
        cms = (vas / 1000) / (rhoC2 * sd * sd);
        mms = 1 / (omegaS * omegaS * cms);
        if (!known(qes) && known(qms) && known(qts) && qms > qts)
            qes = qts * qms / (qms - qts);
        if (!known(bl) && known(qes))
            bl = std::sqrt(mms * omegaS * re / qes);
        if (!known(bl)) {
            driverMissing = Missing::BlOrQes;
        } else {
            if (!known(qes))
                qes = omegaS * mms * re / (bl * bl);
            if (!known(qms) && known(qts) && qes > qts)
                qms = qes * qts / (qes - qts);
            if (known(qms))
                rms = omegaS * mms / qms;
            else if (known(qts) && qts == qes)
                rms = 0; // no mechanical losses at all
            else
                driverMissing = Missing::Qms;
        }
    }

    // The wiring: the network of coils, and the moving units. A driver's stored Re, Le
    // and Bl are those of its coils in parallel, so each of its c coils has c*Re and c*Le.
    const Wiring::Problem wiringProblem = wiring.problem(driverCount);
    wiringMissing = wiringProblem == Wiring::Problem::None          ? Missing::None
                    : wiringProblem == Wiring::Problem::OddIsobaric ? Missing::Isobaric
                                                                    : Missing::Wiring;
    const int coils = std::clamp(speaker.getVc(), 1, 8);
    const Wiring::Network network = wiring.network(driverCount, coils);
    units = network.units;
    coilsPerUnit = network.coilsPerUnit;
    seriesCoils = network.seriesCoils;
    parallelStrings = network.parallelStrings;
    seriesResistance = wiringMissing == Missing::None ? wiring.seriesResistance : 0.0;
    coilRe = coils * re;
    coilLe = coils * le;
    if (network.massFactor != 1) {
        // An isobaric pair: two suspensions, two moving masses, two mechanical losses.
        mms *= network.massFactor;
        cms /= network.massFactor;
        rms *= network.massFactor;
    }

    // The box. Volumes in litres become compliances Vb/(rho*c^2); a vented box also
    // brings the tuning and loss factor of the chamber its port tunes, and the port.
    auto compliance = [](double litres) { return litres / 1000 / rhoC2; };
    struct Chambers
    {
        double rear;
        double front = 0;
        double tuning = 1;
        double ql = 1;
        const PortedBox *port = nullptr;
        const PassiveRadiatorBox *radiators = nullptr;
    };
    const Chambers chambers = visitBox(
        box, [&](const SealedBox &sealed) { return Chambers{compliance(sealed.getVolume())}; },
        [&](const PortedBox &ported) {
            const double chamber = compliance(ported.getBoxVolume());
            return Chambers{chamber, chamber, ported.getResFreq(), ported.getQl(), &ported};
        },
        [&](const BandPassBox &bandPass) {
            return Chambers{compliance(bandPass.getSealedVolume()),
                            compliance(bandPass.getPortedVolume()), bandPass.getPortedResFreq(),
                            bandPass.getQl(), &bandPass.getPortedChamber()};
        },
        [&](const PassiveRadiatorBox &passive) {
            const double chamber = compliance(passive.getBoxVolume());
            return Chambers{chamber, chamber, passive.tuning(), passive.getQl(), nullptr, &passive};
        });
    rearCompliance = chambers.rear;
    frontCompliance = chambers.front;
    const PortedBox *port = chambers.port;
    const PassiveRadiatorBox *radiators = chambers.radiators;
    if (!known(rearCompliance) || (port && !known(frontCompliance)))
        boxMissing = Missing::BoxVolume;
    else if (radiators && !radiators->getRadiator().isUsable())
        boxMissing = Missing::Radiator;
    else if (!known(chambers.tuning))
        boxMissing = Missing::Tuning;
    else if (!(chambers.ql > 0))
        boxMissing = Missing::LossFactor; // an infinite QL is a box without leaks
    if (port && boxMissing == Missing::None) {
        const double omegaB = 2 * pi * chambers.tuning;
        portMass = 1 / (omegaB * omegaB * frontCompliance);
        leakConductance = omegaB * frontCompliance / chambers.ql;
    }
    if (radiators && boxMissing == Missing::None) {
        const PassiveRadiator &radiator = radiators->getRadiator();
        radiatorMass = radiator.acousticMass();
        radiatorCompliance = radiator.acousticCompliance();
        radiatorResistance = radiator.acousticResistance();
        radiatorArea = radiator.getCount() * radiator.getSd();
        radiatorXmax = known(radiator.getXmax()) ? radiator.getXmax() / 1000 : 0.0;
        radiatorMissing = Missing::None;
        const double omegaB = 2 * pi * chambers.tuning;
        leakConductance = omegaB * frontCompliance / chambers.ql;
    } else {
        radiatorMissing = radiators ? boxMissing : Missing::Radiator;
    }

    // The port's total area, from centimetres: n circular ports or n slots.
    if (!port) {
        portMissing = Missing::Port;
    } else {
        const double count = port->getPortNumber();
        if (port->getSlotActivated())
            portArea = count * port->getSlotWidth() * port->getSlotHeight() / 1e4;
        else
            portArea = count * pi * port->getPortDiam() * port->getPortDiam() / 4 / 1e4;
        if (!known(portArea))
            portMissing = Missing::PortArea;
    }

    eg1 = std::sqrt(re / n);
    setInputPower(inputPower);
}

EnclosureAnalysis::Missing EnclosureAnalysis::missingFor(Quantity quantity) const
{
    // The chain stands in front of the amplifier: it needs neither driver nor box.
    if (quantity == Quantity::Chain)
        return Missing::None;
    if (driverCount < 1)
        return Missing::DriverCount;
    if (quantity == Quantity::Response) {
        // The relative response reads Fs, Vas and Qts only.
        if (!known(speaker.getFs()))
            return Missing::Fs;
        if (!known(speaker.getVas()))
            return Missing::Vas;
        if (!known(speaker.getQts()))
            return Missing::Qts;
        return boxMissing;
    }
    if (wiringMissing != Missing::None)
        return wiringMissing;
    if (driverMissing != Missing::None)
        return driverMissing;
    if (quantity == Quantity::MaxSpl || quantity == Quantity::MaxPower) {
        if (!known(xmax))
            return Missing::Xmax;
        if (!known(pe))
            return Missing::Pe;
    }
    if (boxMissing != Missing::None)
        return boxMissing;
    // A vented box's port limits the power only with an area to carry its air.
    if ((quantity == Quantity::MaxSpl || quantity == Quantity::MaxPower) && velocityLimit > 0 &&
        portMissing == Missing::PortArea)
        return portMissing;
    if (quantity == Quantity::PortVelocity && portMissing != Missing::None)
        return portMissing;
    if (quantity == Quantity::RadiatorExcursion && radiatorMissing != Missing::None)
        return radiatorMissing;
    if ((quantity == Quantity::Spl || quantity == Quantity::Excursion ||
         quantity == Quantity::PortVelocity || quantity == Quantity::RadiatorExcursion) &&
        !known(inputPower))
        return Missing::InputPower;
    return Missing::None;
}

// The circuit at s = j*omega, for one of the U moving units (all move alike), each
// driven by k coils that each get the voltage v:
//   v = Ze*i + Bl*u,  k*Bl*i = Zmt*u,  Zmt = Rms + s*Mms + 1/(s*Cms) + U*Sd^2*Za,
// so u = k*Bl*v/(Ze*Zmt + k*Bl^2) and one coil's impedance is (Ze*Zmt + k*Bl^2)/Zmt.
// Za is the acoustic impedance the cones' volume velocity U*Sd*u drives:
//   sealed    Za = 1/(s*Cb)
//   vented    Za = 1/Y,              Y  = s*Cb + 1/(s*Map) + G
//   bandpass  Za = 1/(s*Cr) + 1/Yf,  Yf = s*Cf + 1/(s*Map) + G (the front chamber)
//   passive   Za = 1/Y,              Y  = s*Cb + 1/Zp + G, Zp = Rap + s*Map + 1/(s*Cap)
// The volume velocity leaving the box is N*Sd*u*s*Cb/Y (vented and passive: what does not
// compress the chamber leaves through port and leak) or N*Sd*u*(1/(s*Map) + G)/Yf
// (bandpass: only port and leak radiate).
EnclosureAnalysis::State EnclosureAnalysis::solve(double omega, double voltage) const
{
    const Complex s(0, omega);
    const double totalSd = units * sd;
    State state;
    Complex acoustic;
    Complex outRatio = 1; // leaving volume velocity over the cones' volume velocity
    Complex portRatio = 0;
    visitBox(
        box, [&](const SealedBox &) { acoustic = 1.0 / (s * rearCompliance); },
        [&](const PortedBox &) {
            const Complex portAdmittance = 1.0 / (s * portMass);
            const Complex y = s * rearCompliance + portAdmittance + leakConductance;
            acoustic = 1.0 / y;
            outRatio = s * rearCompliance * acoustic;
            portRatio = -portAdmittance * acoustic; // the chamber's pressure drives it in
        },
        [&](const BandPassBox &) {
            const Complex portAdmittance = 1.0 / (s * portMass);
            const Complex front = 1.0 / (s * frontCompliance + portAdmittance + leakConductance);
            acoustic = 1.0 / (s * rearCompliance) + front;
            outRatio = (portAdmittance + leakConductance) * front;
            portRatio = portAdmittance * front;
        },
        [&](const PassiveRadiatorBox &) {
            const Complex radiatorAdmittance = 1.0 / radiatorImpedance(s);
            const Complex y = s * rearCompliance + radiatorAdmittance + leakConductance;
            acoustic = 1.0 / y;
            outRatio = s * rearCompliance * acoustic;
            portRatio = -radiatorAdmittance * acoustic;
        });
    const Complex electrical(coilRe, omega * coilLe);
    state.motional = Complex(rms, omega * mms - 1 / (omega * cms)) + units * sd * sd * acoustic;
    state.determinant = electrical * state.motional + coilsPerUnit * bl * bl;
    Complex drive = voltage;
    if (!chain.isElectricalIdentity())
        drive *= chain.at(omega);
    if (seriesResistance > 0) {
        const Complex load = loadImpedance(state);
        drive *= load / (seriesResistance + load);
    }
    state.coilVoltage = drive / seriesCoils;
    state.velocity = coilsPerUnit * bl * state.coilVoltage / state.determinant;
    const Complex coneFlow = totalSd * state.velocity;
    state.outFlow = coneFlow * outRatio;
    state.portFlow = coneFlow * portRatio;
    return state;
}

std::complex<double> EnclosureAnalysis::loadImpedance(const State &state) const
{
    return state.determinant * seriesCoils / (parallelStrings * state.motional);
}

std::complex<double> EnclosureAnalysis::impedance(const State &state) const
{
    const Complex load = loadImpedance(state);
    return seriesResistance > 0 ? seriesResistance + load : load;
}

double EnclosureAnalysis::spl(const State &state, double omega) const
{
    // p = j*omega*rho*U/(2*pi*r) at r = 1 m in half space, lifted by the room.
    const double pressure =
        omega * rho * std::abs(state.outFlow) / (2 * pi) * chain.pressureFactor(omega);
    return 20 * std::log10(pressure / referencePressure);
}

double EnclosureAnalysis::excursion(const State &state, double omega) const
{
    return sqrt2 * std::abs(state.velocity) / omega * 1000; // peak, mm
}

// -d(arg p)/d(omega) = -Re(d ln p/ds) at s = j*omega, from the derivatives of the
// circuit's impedances (exact, no numerical differencing). With p proportional to
// s*T(s)*H(s)*g(s)/D(s), T the leaving over the cones' volume velocity, D = Ze*Zmt +
// k*Bl^2, H the chain and g = Zl/(Rs + Zl) the divider of the series resistance Rs and
// the load Zl = (a/b)*D/Zmt, and Re(1/s) = 0 on the axis:
//   tau = Re(D'/D) - Re(T'/T) - Re(H'/H) - Re(g'/g),  g'/g = (D'/D - Zmt'/Zmt)*Rs/(Rs + Zl).
double EnclosureAnalysis::groupDelay(double omega) const
{
    const Complex s(0, omega);
    const Complex s2 = s * s;
    Complex acoustic, acousticDerivative;
    Complex outLogDerivative = 0; // T'/T
    visitBox(
        box,
        [&](const SealedBox &) {
            acoustic = 1.0 / (s * rearCompliance);
            acousticDerivative = -1.0 / (s2 * rearCompliance);
        },
        [&](const PortedBox &) {
            const Complex y = s * rearCompliance + 1.0 / (s * portMass) + leakConductance;
            const Complex yDerivative = rearCompliance - 1.0 / (s2 * portMass);
            acoustic = 1.0 / y;
            acousticDerivative = -yDerivative * acoustic * acoustic;
            outLogDerivative = 1.0 / s - yDerivative * acoustic; // T = s*Cb/Y
        },
        [&](const BandPassBox &) {
            const Complex portAdmittance = 1.0 / (s * portMass);
            const Complex y = s * frontCompliance + portAdmittance + leakConductance;
            const Complex yDerivative = frontCompliance - 1.0 / (s2 * portMass);
            const Complex front = 1.0 / y;
            acoustic = 1.0 / (s * rearCompliance) + front;
            acousticDerivative = -1.0 / (s2 * rearCompliance) - yDerivative * front * front;
            // T = (1/(s*Map) + G)/Yf
            outLogDerivative =
                -1.0 / (s2 * portMass) / (portAdmittance + leakConductance) - yDerivative * front;
        },
        [&](const PassiveRadiatorBox &) {
            const Complex zp = radiatorImpedance(s);
            const Complex zpDerivative = radiatorMass - 1.0 / (s2 * radiatorCompliance);
            const Complex y = s * rearCompliance + 1.0 / zp + leakConductance;
            const Complex yDerivative = rearCompliance - zpDerivative / (zp * zp);
            acoustic = 1.0 / y;
            acousticDerivative = -yDerivative * acoustic * acoustic;
            outLogDerivative = 1.0 / s - yDerivative * acoustic; // T = s*Cb/Y
        });
    const Complex electrical(coilRe, omega * coilLe);
    const Complex motional =
        Complex(rms, omega * mms - 1 / (omega * cms)) + units * sd * sd * acoustic;
    const Complex motionalDerivative =
        mms - 1.0 / (s2 * cms) + units * sd * sd * acousticDerivative;
    const Complex determinant = electrical * motional + coilsPerUnit * bl * bl;
    const Complex determinantDerivative = coilLe * motional + electrical * motionalDerivative;
    const Complex determinantLog = determinantDerivative / determinant;
    double delay = determinantLog.real() - outLogDerivative.real();
    if (!chain.isElectricalIdentity())
        delay -= chain.logDerivative(omega).real();
    if (seriesResistance > 0) {
        const Complex load = determinant * seriesCoils / (parallelStrings * motional);
        const Complex loadLog = determinantLog - motionalDerivative / motional;
        delay -= (loadLog * seriesResistance / (seriesResistance + load)).real();
    }
    return delay;
}

// Excursion and port velocity grow with the square root of the power, so the excursion
// limit is (Xmax/x(1 W))^2 watts and the velocity limit (vmax/v(1 W))^2; state is the
// solution at 1 W. The coils together take N*|v|^2/Re at DC, which is 1 W at 1 W in
// the plain circuit: the thermal limit is N*Pe over that.
double EnclosureAnalysis::maxPower(const State &stateAt1W, double omega) const
{
    const double peakAt1W = sqrt2 * std::abs(stateAt1W.velocity) / omega;
    const double excursionLimit = (xmax / peakAt1W) * (xmax / peakAt1W);
    const double voltageRatio = std::abs(stateAt1W.coilVoltage) / eg1;
    double limit = std::fmin(excursionLimit, n * pe / (voltageRatio * voltageRatio));
    if (velocityLimit > 0 && portMissing == Missing::None) {
        const double velocityAt1W = sqrt2 * std::abs(stateAt1W.portFlow) / portArea;
        limit = std::fmin(limit, (velocityLimit / velocityAt1W) * (velocityLimit / velocityAt1W));
    }
    if (radiatorMissing == Missing::None && radiatorXmax > 0) {
        const double radiatorAt1W = radiatorExcursion(stateAt1W, omega) / 1000;
        limit = std::fmin(limit, (radiatorXmax / radiatorAt1W) * (radiatorXmax / radiatorAt1W));
    }
    return limit;
}

double EnclosureAnalysis::radiatorExcursion(const State &state, double omega) const
{
    return sqrt2 * std::abs(state.portFlow) / (radiatorArea * omega) * 1000;
}

std::complex<double> EnclosureAnalysis::radiatorImpedance(std::complex<double> s) const
{
    return radiatorResistance + s * radiatorMass + 1.0 / (s * radiatorCompliance);
}

double EnclosureAnalysis::value(Quantity quantity, double frequency) const
{
    const double omega = 2 * pi * frequency;
    switch (quantity) {
    case Quantity::Response:
        break; // not from the circuit
    case Quantity::Spl:
        return spl(solve(omega, eg), omega);
    case Quantity::Impedance:
        return std::abs(impedance(solve(omega, eg1)));
    case Quantity::Excursion:
        return excursion(solve(omega, eg), omega);
    case Quantity::PortVelocity:
        return sqrt2 * std::abs(solve(omega, eg).portFlow) / portArea;
    case Quantity::GroupDelay:
        return groupDelay(omega) * 1000;
    case Quantity::MaxSpl: {
        const State state = solve(omega, eg1);
        return spl(state, omega) + 10 * std::log10(maxPower(state, omega));
    }
    case Quantity::MaxPower:
        return maxPower(solve(omega, eg1), omega);
    case Quantity::RadiatorExcursion:
        return radiatorExcursion(solve(omega, eg), omega);
    case Quantity::Chain:
        return chain.levelAt(omega);
    }
    return notANumber;
}

EnclosureAnalysis::Missing EnclosureAnalysis::curve(Quantity quantity,
                                                    const std::vector<double> &frequencies,
                                                    QList<QPointF> &points) const
{
    points.clear();
    const Missing missing = missingFor(quantity);
    if (missing != Missing::None)
        return missing;
    points.reserve(qsizetype(frequencies.size()));
    if (quantity == Quantity::Response) {
        const EnclosureResponse response = relativeResponse();
        for (double f : frequencies)
            points.append(QPointF(f, response.responseAt(f)));
    } else {
        for (double f : frequencies)
            points.append(QPointF(f, value(quantity, f)));
    }
    return Missing::None;
}

double EnclosureAnalysis::valueAt(Quantity quantity, double frequency) const
{
    if (missingFor(quantity) != Missing::None)
        return notANumber;
    if (quantity == Quantity::Response)
        return relativeResponse().responseAt(frequency);
    return value(quantity, frequency);
}

EnclosureResponse EnclosureAnalysis::relativeResponse() const
{
    return EnclosureResponse(speaker, BoxRef(box), driverCount);
}

std::complex<double> EnclosureAnalysis::impedanceAt(double frequency) const
{
    if (missingFor(Quantity::Impedance) != Missing::None)
        return {notANumber, notANumber};
    return impedance(solve(2 * pi * frequency, eg1));
}

std::complex<double> EnclosureAnalysis::pressureAt(double frequency) const
{
    if (missingFor(Quantity::Spl) != Missing::None)
        return {notANumber, notANumber};
    const double omega = 2 * pi * frequency;
    return Complex(0, omega) * rho * solve(omega, eg).outFlow / (2 * pi) *
           chain.pressureFactor(omega);
}

double EnclosureAnalysis::getThermalLimit() const
{
    return known(pe) && driverCount >= 1 ? n * pe : 0.0;
}

QString EnclosureAnalysis::quantityName(Quantity quantity)
{
    return QLatin1String(quantityNames[int(quantity)]);
}

bool EnclosureAnalysis::quantityFromName(const QString &name, Quantity *quantity)
{
    for (Quantity candidate : allQuantities) {
        if (name == QLatin1String(quantityNames[int(candidate)])) {
            *quantity = candidate;
            return true;
        }
    }
    return false;
}

QString EnclosureAnalysis::missingName(Missing missing)
{
    return QLatin1String(missingNames[int(missing)]);
}
