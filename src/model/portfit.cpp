#include "model/portfit.h"

#include <cmath>
#include <utility>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

template <typename VentedBox>
VentedBox boxWithPort(VentedBox box, const PortFit::Port &port)
{
    box.setPortNumber(port.count);
    box.setPortDiam(port.diameter);
    box.setSlotActivated(port.slot);
    if (port.slot)
        box.setSlotWidth(port.slotWidth);
    box.setKeepDiam(true);
    box.updatePortLen();
    return box;
}

// Diameters are searched as whole steps: step k is k * diameterStep cm.
double diameterOf(long step)
{
    return double(step) / std::lround(1 / PortFit::diameterStep);
}

template <typename VentedBox>
class Search
{
public:
    Search(const Speaker &speaker, const VentedBox &box, int driverCount, double power,
           double limit, const std::vector<double> &frequencies, const SignalChain &chain,
           const Wiring &wiring)
        : speaker(speaker), box(box), driverCount(driverCount), power(power), limit(limit),
          frequencies(frequencies), chain(chain), wiring(wiring), longest(box.maxPortLength())
    {}

    // The box with a port as the design drives it: through its chain, by its wiring.
    EnclosureAnalysis analysisOf(const VentedBox &vented) const
    {
        EnclosureAnalysis analysis(speaker, vented, driverCount, power);
        analysis.setWiring(wiring);
        analysis.setChain(chain);
        return analysis;
    }

    PortFit::Result run()
    {
        PortFit::Result result;
        result.limit = limit;
        result.longest = longest;
        const EnclosureAnalysis current = analysisOf(box);
        result.currentVelocity = PortFit::peakVelocity(current, frequencies);
        result.currentBuildable = box.portProblem() == PortProblem::None;

        // Whether the velocity can be computed at all: with a port of some area.
        const VentedBox probe = boxWithPort(box, {1, 10.0});
        result.missing = analysisOf(probe).missingFor(EnclosureAnalysis::Quantity::PortVelocity);
        if (result.missing != EnclosureAnalysis::Missing::None || !std::isfinite(longest)) {
            result.outcome = PortFit::Outcome::Unknown;
            return result;
        }

        const long largest = long(std::floor(longest / 2 / PortFit::diameterStep + 1e-9));
        for (unsigned int count = 1; count <= PortFit::maxCount; ++count) {
            if (tryCandidates(
                    [&](long step, bool velocity) {
                        return evaluate(count, step, false, 0, velocity);
                    },
                    largest, result))
                return result;
        }
        // One slot along a wall, as wide as the box is large inside, in whole millimetres.
        const double width =
            std::floor(longest / PortFit::diameterStep + 1e-9) * PortFit::diameterStep;
        if (width > 0) {
            const auto slot = [&](long step, bool velocity) {
                PortFit::Port port = evaluate(1, step, true, width, velocity);
                // Too low a slot, or one higher than half the box, is not offered.
                if (port.slotHeight < PortFit::smallestSlotHeight || port.slotHeight > longest / 2)
                    port.length = notANumber;
                return port;
            };
            // The largest round port of the slot's area that is no higher than half the
            // box: h = pi*d^2/(4*w) <= longest/2.
            const long slotLargest = long(std::floor(
                std::sqrt(2 * width * longest / 3.141592653589793) / PortFit::diameterStep + 1e-9));
            if (tryCandidates(slot, slotLargest, result))
                return result;
        }
        result.outcome = quietFound ? PortFit::Outcome::TooLong : PortFit::Outcome::TooLoud;
        result.port = quietFound ? shortestQuiet : largestTried;
        return result;
    }

private:
    // The candidate's geometry, and its velocity unless only its length is wanted.
    PortFit::Port evaluate(unsigned int count, long step, bool slot, double width,
                           bool velocity = true) const
    {
        PortFit::Port port;
        port.count = count;
        port.diameter = diameterOf(step);
        port.slot = slot;
        port.slotWidth = slot ? width : 0;
        const VentedBox candidate = boxWithPort(box, port);
        port.slotHeight = slot ? candidate.getSlotHeight() : 0;
        port.length = candidate.getEffectivePortLen();
        if (velocity)
            port.velocity = PortFit::peakVelocity(analysisOf(candidate), frequencies);
        return port;
    }

    bool quiet(const PortFit::Port &port) const { return port.velocity <= limit; }

    // The candidates of one count (or the slot) from the smallest diameter to step
    // largest: the smallest quiet one, made longer when it is too short. True, with the
    // result filled in, when it fits.
    template <typename Evaluate>
    bool tryCandidates(Evaluate candidate, long largest, PortFit::Result &result)
    {
        const long smallest = std::lround(PortFit::smallestDiameter / PortFit::diameterStep);
        if (largest < smallest)
            return false;
        const PortFit::Port widest = candidate(largest, true);
        if (std::isnan(largestTried.velocity) || widest.velocity < largestTried.velocity)
            largestTried = widest;
        if (!quiet(widest))
            return false;
        // The velocity falls as the diameter grows: the smallest quiet step by bisection.
        long low = smallest, high = largest; // high is quiet
        while (low < high) {
            const long middle = low + (high - low) / 2;
            if (quiet(candidate(middle, true)))
                high = middle;
            else
                low = middle + 1;
        }
        // The length grows with the diameter: a port too short is made wider until it is
        // long enough; the first long enough is the shortest that can fit.
        for (long step = high; step <= largest; ++step) {
            if (const PortFit::Port port = candidate(step, false);
                std::isnan(port.length) || port.length < PortFit::shortestLength)
                continue;
            const PortFit::Port port = candidate(step, true);
            if (!quietFound || port.length < shortestQuiet.length)
                shortestQuiet = port;
            quietFound = true;
            if (!(port.length <= longest))
                return false;
            result.outcome = PortFit::Outcome::Found;
            result.port = port;
            return true;
        }
        return false;
    }

    const Speaker &speaker;
    const VentedBox &box;
    const int driverCount;
    const double power;
    const double limit;
    const std::vector<double> &frequencies;
    const SignalChain &chain;
    const Wiring &wiring;
    const double longest;
    bool quietFound = false;
    PortFit::Port shortestQuiet;
    PortFit::Port largestTried{0, 0, false, 0, 0, 0, notANumber};
};

} // namespace

PortFit::Result PortFit::fit(const Speaker &speaker, const PortedBox &box, int driverCount,
                             double inputPower, double limit,
                             const std::vector<double> &frequencies, const SignalChain &chain,
                             const Wiring &wiring)
{
    return Search<PortedBox>(speaker, box, driverCount, inputPower, limit, frequencies, chain,
                             wiring)
        .run();
}

PortFit::Result PortFit::fit(const Speaker &speaker, const BandPassBox &box, int driverCount,
                             double inputPower, double limit,
                             const std::vector<double> &frequencies, const SignalChain &chain,
                             const Wiring &wiring)
{
    return Search<BandPassBox>(speaker, box, driverCount, inputPower, limit, frequencies, chain,
                               wiring)
        .run();
}

PortedBox PortFit::withPort(PortedBox box, const Port &port)
{
    return boxWithPort(std::move(box), port);
}

BandPassBox PortFit::withPort(BandPassBox box, const Port &port)
{
    return boxWithPort(std::move(box), port);
}

double PortFit::peakVelocity(const EnclosureAnalysis &analysis,
                             const std::vector<double> &frequencies)
{
    QList<QPointF> points;
    if (analysis.curve(EnclosureAnalysis::Quantity::PortVelocity, frequencies, points) !=
            EnclosureAnalysis::Missing::None ||
        points.isEmpty())
        return notANumber;
    double peak = 0;
    for (const QPointF &point : std::as_const(points)) {
        if (!(point.y() <= peak))
            peak = point.y(); // a NaN is kept: the peak is then unknown
        if (std::isnan(peak))
            break;
    }
    return peak;
}
