/*
 * Queries a chain of SignalStage values and turns it into a ChainResponse. The response keeps the
 * valid electrical stages as one flat list of sections and holds the room-gain stages apart. H(jω)
 * is then the product of the section ratios, and the rooms only scale the pressure level.
 */
#include "model/signalchain.h"

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;

} // namespace

bool SignalChain::hasLowPass() const
{
    for (const SignalStage &stage : stages)
        if (stage.type == SignalStage::Type::LowPass)
            return true;
    return false;
}

double SignalChain::lowPassFrequency() const
{
    double lowest = 0;
    for (const SignalStage &stage : stages)
        if (stage.type == SignalStage::Type::LowPass && (lowest == 0 || stage.frequency < lowest))
            lowest = stage.frequency;
    return lowest;
}

int SignalChain::firstProblem() const
{
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (stages[i].problem() != SignalStage::Problem::None)
            return int(i);
    return -1;
}

SignalChain::Boost SignalChain::maxBoost(const std::vector<double> &frequencies) const
{
    Boost boost;
    const ChainResponse response(*this);
    // With no sections H is 1, a flat 0 dB, so the default Boost of 0 dB at 0 Hz is returned
    // without evaluating any frequency.
    if (response.isElectricalIdentity())
        return boost;
    for (double f : frequencies) {
        const double level = 20 * std::log10(std::abs(response.at(2 * pi * f)));
        // Only levels above 0 dB replace the default, so a chain that only cuts keeps 0 dB at 0
        // Hz. On a tie the earlier frequency in the list is kept.
        if (level > boost.decibels) {
            boost.decibels = level;
            boost.frequency = f;
        }
    }
    return boost;
}

ChainResponse::ChainResponse(const SignalChain &chain)
{
    for (const SignalStage &stage : chain.stages) {
        if (stage.problem() != SignalStage::Problem::None)
            continue; // refused where it was made; never evaluated
        if (stage.type == SignalStage::Type::RoomGain)
            rooms.push_back(stage);
        else
            stage.appendSections(sections);
    }
}

std::complex<double> ChainResponse::at(double omega) const
{
    const std::complex<double> s(0, omega);
    const std::complex<double> s2 = s * s;
    std::complex<double> h = 1;
    for (const auto &section : sections)
        h *= (section.n2 * s2 + section.n1 * s + section.n0) /
             (section.d2 * s2 + section.d1 * s + section.d0);
    return h;
}

std::complex<double> ChainResponse::logDerivative(double omega) const
{
    const std::complex<double> s(0, omega);
    const std::complex<double> s2 = s * s;
    std::complex<double> sum = 0;
    for (const auto &section : sections)
        sum += (2 * section.n2 * s + section.n1) / (section.n2 * s2 + section.n1 * s + section.n0) -
               (2 * section.d2 * s + section.d1) / (section.d2 * s2 + section.d1 * s + section.d0);
    return sum;
}

double ChainResponse::levelAt(double omega) const
{
    // The electrical magnitude and the room factor multiply before the conversion to dB, so their
    // dB values add.
    return 20 * std::log10(std::abs(at(omega)) * pressureFactor(omega));
}

double ChainResponse::pressureFactor(double omega) const
{
    double factor = 1;
    for (const SignalStage &room : rooms)
        factor *= room.pressureFactor(omega / (2 * pi));
    return factor;
}
