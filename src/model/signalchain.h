#pragma once

#include "model/signalstage.h"

#include <complex>
#include <vector>

// The stages in front of the amplifier, applied in order: the chain's H is the product
// of its stages' (magnitudes multiply, phases add). A plain value; an empty chain is
// today's design and costs nothing.
class SignalChain
{
public:
    std::vector<SignalStage> stages;

    bool isEmpty() const { return stages.empty(); }
    // Whether a stage is a low pass (a vented box's port then sits behind it).
    bool hasLowPass() const;
    // The lowest corner of its low passes, Hz: where the passband ends; 0 without one.
    double lowPassFrequency() const;
    // The index of the first stage that cannot be used, or -1.
    int firstProblem() const;

    // The largest electrical gain over the frequencies: its level in dB (0 when the
    // chain never raises the level) and where it is (0 Hz then).
    struct Boost
    {
        double decibels = 0;
        double frequency = 0;
    };
    Boost maxBoost(const std::vector<double> &frequencies) const;

    friend bool operator==(const SignalChain &a, const SignalChain &b)
    {
        return a.stages == b.stages;
    }
    friend bool operator!=(const SignalChain &a, const SignalChain &b) { return !(a == b); }
};

// A chain made ready for evaluation: its sections and its room gains, derived once.
class ChainResponse
{
public:
    ChainResponse() = default;
    explicit ChainResponse(const SignalChain &chain);

    bool isEmpty() const { return sections.empty() && rooms.empty(); }
    bool isElectricalIdentity() const { return sections.empty(); }
    // H(s) at s = j*omega (rad/s).
    std::complex<double> at(double omega) const;
    // d ln H/ds at s = j*omega: -Re of it is the chain's group delay.
    std::complex<double> logDerivative(double omega) const;
    // The factor on the pressure from the rooms at omega.
    double pressureFactor(double omega) const;
    // What the chain adds to the level at omega, dB: its stages and its rooms together.
    double levelAt(double omega) const;

private:
    std::vector<SignalStage::Section> sections;
    std::vector<SignalStage> rooms;
};
