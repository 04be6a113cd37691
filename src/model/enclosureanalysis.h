#pragma once

#include "model/bandpassbox.h"
#include "model/boxkind.h"
#include "model/boxref.h"
#include "model/enclosureresponse.h"
#include "model/passiveradiatorbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/signalchain.h"
#include "model/speaker.h"
#include "model/wiring.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <complex>
#include <vector>

// The analysis set of one design: N identical drivers in one enclosure of any of the
// three kinds, from the lumped-parameter model of a moving-coil driver in its box
// (Small, closed box 1972 and vented box 1973; Beranek & Mellow, "Acoustics").
//
// The driver: Cms = (Vas/1000)/(rho*c^2*Sd^2), Mms = 1/((2*pi*Fs)^2*Cms),
// Rms = 2*pi*Fs*Mms/Qms, and Bl, Re and Le (a plain inductance) as stored; a missing
// Bl or Qms is completed from the others as the driver editor does. The chambers are
// acoustic compliances Vb/(rho*c^2); the vented chamber's port is the acoustic mass
// that tunes it to Fb, with the loss factor QL as a leakage resistance
// QL/(2*pi*Fb*Cab) across the chamber (the bandpass box's own QL acts on its vented
// front chamber); sealed chambers are lossless. The N drivers are wired in parallel
// and share each chamber; an input power P means the amplifier voltage
// eg = sqrt(P*Re/N) (RMS). The pressure is taken at 1 m in half space from the total
// volume velocity leaving the box (cones, port and leak), radiation impedance
// neglected.
//
// In front of the drivers sit the signal chain (its H(jw) scales the amplifier's
// voltage, its room gain the pressure) and the wiring (a series resistance, the drivers
// in series, parallel or groups, dual coils, isobaric pairs; see Wiring). The input
// power still sets the amplifier's voltage as above, eg = sqrt(P*Re/N), whatever the
// wiring: N drivers in series then get eg/N each. The stored Re, Le and Bl of a driver
// with several voice coils are those of its coils in parallel, so the defaults (no
// chain, no resistance, all in parallel, side by side) give the plain circuit exactly.
//
// Everything the model needs is derived once, at construction; a curve then costs a
// few complex operations per frequency and no allocation beyond its output. The box
// is copied: later changes to the caller's box are not seen. One chart refresh:
//
//   const EnclosureAnalysis analysis(speaker, portedBox, driverCount, inputPower);
//   const auto missing = analysis.curve(EnclosureAnalysis::Quantity::Excursion,
//                                       EnclosureResponse::frequencyGrid(10, 1000), points);
//   if (missing != EnclosureAnalysis::Missing::None) ... say why the chart is empty
class EnclosureAnalysis
{
public:
    // What can be computed. The names (quantityName) are stable and meant for command
    // lines and files.
    enum class Quantity
    {
        Response,          // "response": relative level, dB, the same as EnclosureResponse
        Spl,               // "spl": dB SPL at 1 m, half space, at the input power
        Impedance,         // "impedance": |Z| in ohms seen by the amplifier
        Excursion,         // "excursion": peak cone excursion of one driver, mm
        PortVelocity,      // "port-velocity": peak air velocity in the port, m/s
        GroupDelay,        // "group-delay": -d(phase)/d(omega) of the pressure, ms,
                           // from the circuit's derivatives (no numerical differencing)
        MaxSpl,            // "max-spl": dB SPL at the maximum power
        MaxPower,          // "max-power": the largest input power, W, with a peak
                           // excursion within Xmax and at most N*Pe (and, with a port
                           // velocity limit, the port's peak air velocity within it; with
                           // passive radiators, their peak excursion within their Xmax)
        RadiatorExcursion, // "radiator-excursion": peak excursion of one passive
                           // radiator, mm
        Chain              // "chain": the level the signal chain adds, dB: its filters and
                           // equalisers, and room gain; 0 without a chain
    };
    static constexpr std::array<Quantity, 10> allQuantities = {
        Quantity::Response,          Quantity::Spl,        Quantity::Impedance, Quantity::Excursion,
        Quantity::PortVelocity,      Quantity::GroupDelay, Quantity::MaxSpl,    Quantity::MaxPower,
        Quantity::RadiatorExcursion, Quantity::Chain};

    // Why a quantity cannot be computed: the first thing lacking, in the order driver,
    // box, port, input power; a reason, not a text, for the caller to phrase. A driver
    // value counts as present when it is finite and above 0 (Le may be 0). The
    // relative response needs only Fs, Vas, Qts and a usable box; the other quantities
    // need Fs, Vas, Sd, Re, Bl or Qes, and Qms or what completes it; the maximum power
    // and SPL also Xmax and Pe.
    enum class Missing
    {
        None,
        DriverCount, // fewer than one driver
        Fs,
        Vas,
        Qts, // the relative response needs the stored Qts
        Sd,
        Re,
        BlOrQes, // neither Bl nor Qes (nor Qes from Qts and Qms)
        Qms,     // neither Qms nor Qts with Qes to complete it
        Xmax,
        Pe,
        BoxVolume,  // a chamber volume not above 0
        Tuning,     // a tuning frequency not above 0
        LossFactor, // QL not above 0
        Port,       // the sealed box has no port
        PortArea,   // the port's area is 0 (no diameter, or a slot without width)
        InputPower, // the input power is not above 0
        Wiring,     // the series-parallel groups do not divide the drivers, or the series
                    // resistance is not one a design takes
        Isobaric,   // isobaric pairs with an odd number of drivers
        Radiator    // the box has no passive radiators, or they lack Sd, Vas, Mms or Qms
    };

    EnclosureAnalysis(const Speaker &speaker, const SealedBox &box, int driverCount,
                      double inputPower = 1.0);
    EnclosureAnalysis(const Speaker &speaker, const PortedBox &box, int driverCount,
                      double inputPower = 1.0);
    EnclosureAnalysis(const Speaker &speaker, const BandPassBox &box, int driverCount,
                      double inputPower = 1.0);
    EnclosureAnalysis(const Speaker &speaker, const PassiveRadiatorBox &box, int driverCount,
                      double inputPower = 1.0);
    EnclosureAnalysis(const Speaker &speaker, BoxRef box, int driverCount, double inputPower = 1.0);

    BoxKind getKind() const { return kindOf(box); }
    int getDriverCount() const { return driverCount; }
    // Input power in W; affects SPL, excursion and port velocity only.
    double getInputPower() const { return inputPower; }
    void setInputPower(double watts);
    // With a limit (m/s peak, above 0) the maximum power of a vented box also keeps the
    // port's peak air velocity within it, as the excursion within Xmax; the velocity
    // grows with the square root of the power. 0 (the default) leaves the port out; a
    // sealed box has none.
    void setPortVelocityLimit(double metresPerSecond) { velocityLimit = metresPerSecond; }
    double getPortVelocityLimit() const { return velocityLimit; }

    // The stages in front of the amplifier; invalid stages are left out.
    void setChain(const SignalChain &chain);
    const ChainResponse &getChain() const { return chain; }
    void setWiring(const Wiring &value);
    const Wiring &getWiring() const { return wiring; }

    // Missing::None when the quantity can be computed for this design.
    Missing missingFor(Quantity quantity) const;

    // Fills points with (f, value) for every frequency (Hz) and returns Missing::None;
    // when the quantity cannot be computed, leaves points empty and says why. The
    // list is cleared, not shrunk, so a reused list allocates nothing.
    Missing curve(Quantity quantity, const std::vector<double> &frequencies,
                  QList<QPointF> &points) const;
    // One value at f (Hz); NaN when the quantity cannot be computed.
    double valueAt(Quantity quantity, double frequency) const;

    // Complex electrical impedance (ohm) the amplifier sees: the series resistance and
    // the drivers as wired; magnitude and
    // phase through std::abs and std::arg. NaN when impedance is not computable.
    std::complex<double> impedanceAt(double frequency) const;
    // Complex RMS pressure (Pa) at 1 m, half space, at the input power. NaN when SPL is
    // not computable.
    std::complex<double> pressureAt(double frequency) const;

    // The thermal limit N*Pe in W, or 0 when the driver has no Pe.
    double getThermalLimit() const;

    // "response", "spl", ... as listed with Quantity.
    static QString quantityName(Quantity quantity);
    // Reads a name written by quantityName; false (and quantity untouched) otherwise.
    static bool quantityFromName(const QString &name, Quantity *quantity);
    // A short stable token for a reason: "none", "driver-count", "fs", "vas", "qts",
    // "sd", "re", "bl-or-qes", "qms", "xmax", "pe", "box-volume", "tuning",
    // "loss-factor", "port", "port-area", "input-power", "wiring", "isobaric", "radiator".
    static QString missingName(Missing missing);

    // Air: rho*c^2 in Pa, rho in kg/m^3, the reference pressure in Pa.
    static constexpr double rhoC2 = 142062.669;
    static constexpr double rho = 1.2041;
    static constexpr double referencePressure = 2e-5;

private:
    // The circuit solved at one frequency and amplifier voltage, for one of the drivers.
    struct State
    {
        std::complex<double> velocity;    // cone velocity, m/s RMS at the voltage
        std::complex<double> portFlow;    // port volume velocity, m^3/s RMS
        std::complex<double> outFlow;     // volume velocity leaving the box, m^3/s RMS
        std::complex<double> motional;    // total mechanical impedance, N*s/m
        std::complex<double> determinant; // Ze*Zmt + k*Bl^2, k coils on one unit
        std::complex<double> coilVoltage; // V RMS across one coil
    };

    void derive();
    State solve(double omega, double voltage) const;
    // One coil's share of the amplifier's voltage (chain and series resistance).
    std::complex<double> loadImpedance(const State &state) const;
    // What the amplifier sees: the series resistance and the load.
    std::complex<double> impedance(const State &state) const;
    double spl(const State &state, double omega) const;
    double excursion(const State &state, double omega) const; // mm peak
    double groupDelay(double omega) const;                    // s
    double maxPower(const State &stateAt1W, double omega) const;
    double radiatorExcursion(const State &state, double omega) const; // mm peak
    // The radiators' acoustic impedance Rap + s*Map + 1/(s*Cap).
    std::complex<double> radiatorImpedance(std::complex<double> s) const;
    // The value of a circuit quantity, its availability checked by the caller.
    double value(Quantity quantity, double frequency) const;
    EnclosureResponse relativeResponse() const;

    // Kept for the relative response, which must stay EnclosureResponse's.
    Speaker speaker;
    BoxValue box;
    int driverCount;
    double inputPower;
    double velocityLimit = 0;
    Wiring wiring;
    ChainResponse chain;

    // Derived once by derive(); SI units.
    Missing driverMissing = Missing::None; // what the lumped model lacks from the driver
    Missing boxMissing = Missing::None;
    Missing portMissing = Missing::None;
    double n = 1;                // driver count
    double units = 1;            // moving units sharing the box: drivers, or pairs
    double coilsPerUnit = 1;     // k
    double seriesCoils = 1;      // a: coils in series on one string
    double parallelStrings = 1;  // b: strings in parallel
    double seriesResistance = 0; // ohm
    double coilRe = 0;           // one coil's, ohm
    double coilLe = 0;           // one coil's, H
    Missing wiringMissing = Missing::None;
    double re = 0;              // ohm
    double le = 0;              // H
    double bl = 0;              // T*m
    double mms = 0;             // kg
    double cms = 0;             // m/N
    double rms = 0;             // N*s/m
    double sd = 0;              // m^2
    double xmax = 0;            // m
    double pe = 0;              // W
    double rearCompliance = 0;  // sealed box, vented box or bandpass rear chamber, m^5/N
    double frontCompliance = 0; // the chamber the port tunes, m^5/N
    double portMass = 0;        // kg/m^4
    double leakConductance = 0; // m^5/(N*s)
    double portArea = 0;        // m^2, all ports together
    // Passive radiators, all N in parallel: acoustic mass kg/m^4, compliance m^5/N,
    // resistance N*s/m^5; their total area m^2 and Xmax m (0: not known).
    Missing radiatorMissing = Missing::Radiator;
    double radiatorMass = 0;
    double radiatorCompliance = 0;
    double radiatorResistance = 0;
    double radiatorArea = 0;
    double radiatorXmax = 0;
    double eg = 0;  // V RMS at the input power
    double eg1 = 0; // V RMS at 1 W
};
