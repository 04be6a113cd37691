#pragma once

#include "model/bandpassbox.h"
#include "model/enclosureanalysis.h"
#include "model/portedbox.h"
#include "model/signalchain.h"
#include "model/speaker.h"
#include "model/wiring.h"

#include <limits>
#include <vector>

// A port that can be built for a vented box: quiet enough at the input power and short
// enough for the box, at the box's tuning and with its end correction.
//
// The search, in this order, takes the first that passes:
//  1. one, two, three, then four round ports, each of the smallest diameter in whole
//     millimetres (from 1 cm up to half the box's largest inner dimension, so that it
//     fits a wall beside the driver) whose peak air velocity stays within the limit;
//  2. one slot as wide as the box's largest inner dimension (a slot along a wall: the
//     widest slot is the shortest for its area), of the smallest equivalent diameter
//     in millimetres that is quiet enough, at least 1 cm high.
// A candidate passes when its effective length lies between shortestLength and the
// box's largest inner dimension (PortedBox::maxPortLength). For a given count the air
// velocity falls and the length grows with the diameter, so the quietest candidate of a
// count that is too long means no diameter of that count fits.
//
// The velocity is the highest of the port velocity curve over the given frequencies at
// the input power (EnclosureAnalysis). The port's own volume is not taken off the box.
class PortFit
{
public:
    enum class Outcome
    {
        Found,
        TooLoud, // even the largest port the box takes is above the velocity limit
        TooLong, // every port quiet enough is longer than the box is large inside
        Unknown  // the velocity cannot be computed (missing says why)
    };

    struct Port
    {
        unsigned int count = 1;
        // cm: the round port's diameter, or that of the round port of a slot's area.
        double diameter = 0;
        bool slot = false;
        double slotWidth = 0;                                       // cm, a slot only
        double slotHeight = 0;                                      // cm, a slot only
        double length = 0;                                          // cm, the effective length
        double velocity = std::numeric_limits<double>::quiet_NaN(); // m/s peak
    };

    struct Result
    {
        Outcome outcome = Outcome::Unknown;
        EnclosureAnalysis::Missing missing = EnclosureAnalysis::Missing::None;
        // Found: the port. TooLoud: the largest port tried (its velocity the lowest
        // reached). TooLong: the shortest of those quiet enough.
        Port port;
        double limit = 0;   // m/s peak
        double longest = 0; // cm, the longest port the box takes
        // The box's own port: its peak velocity (NaN when it cannot be computed, a port
        // without area among others) and whether it can be built as it is.
        double currentVelocity = std::numeric_limits<double>::quiet_NaN();
        bool currentBuildable = false;

        bool found() const { return outcome == Outcome::Found; }
        // Whether the box's own port is quiet enough and can be built.
        bool currentFits() const { return currentBuildable && currentVelocity <= limit; }
    };

    static constexpr unsigned int maxCount = 4;
    static constexpr double diameterStep = 0.1;       // cm
    static constexpr double smallestDiameter = 1.0;   // cm
    static constexpr double smallestSlotHeight = 1.0; // cm
    // A port is at least as long as a panel is thick.
    static constexpr double shortestLength = 2.0; // cm

    // limit in m/s peak, above 0; power in W; frequencies in Hz. The velocities are those
    // the chain in front of the amplifier and the drivers' wiring give.
    static Result fit(const Speaker &speaker, const PortedBox &box, int driverCount,
                      double inputPower, double limit, const std::vector<double> &frequencies,
                      const SignalChain &chain = SignalChain(), const Wiring &wiring = Wiring());
    static Result fit(const Speaker &speaker, const BandPassBox &box, int driverCount,
                      double inputPower, double limit, const std::vector<double> &frequencies,
                      const SignalChain &chain = SignalChain(), const Wiring &wiring = Wiring());

    // The box with the port: count, diameter and slot as given, the diameter kept for
    // later edits, and the length sized for the tuning.
    static PortedBox withPort(PortedBox box, const Port &port);
    static BandPassBox withPort(BandPassBox box, const Port &port);

    // The highest port air velocity (m/s peak) over the frequencies; NaN when it cannot be
    // computed.
    static double peakVelocity(const EnclosureAnalysis &analysis,
                               const std::vector<double> &frequencies);
};
