#pragma once

#include "model/boxkind.h"
#include "model/enclosureanalysis.h"

#include <QByteArray>
#include <QDateTime>

#include <vector>

struct Design;

// The simulated response and impedance of one box of a design, for crossover tools: an
// FRD file (frequency in Hz, SPL in dB at 1 m in half space at the input power, phase in
// degrees) and a ZMA file (frequency, impedance magnitude in ohm, phase in degrees). The
// phase is the lumped model's own (the drivers' Le and the chain included): a minimum
// phase, given between -180 and 180 degrees as measurement programs give it. Comment
// lines starting with "*" say what the file holds; numbers are written in the C locale
// with 6 significant digits, whatever the user's locale.
namespace CurveFileWriter {

enum class Kind
{
    Frd,
    Zma
};

// The points per octave a user may choose, and the default.
constexpr int minPointsPerOctave = 6;
constexpr int maxPointsPerOctave = 192;
constexpr int defaultPointsPerOctave = 48;
constexpr double lowFrequency = 10.0;
constexpr double highFrequency = 20000.0;

// 10 Hz, then pointsPerOctave points per octave up to 20 kHz (the last one included).
std::vector<double> frequencyGrid(int pointsPerOctave = defaultPointsPerOctave);

// The file for the box of this kind at the input power; empty when the quantity
// (SPL or impedance) cannot be computed, and missing then says why.
QByteArray contents(const Design &design, BoxKind kind, double power, Kind fileKind,
                    const std::vector<double> &frequencies, const QDateTime &written,
                    EnclosureAnalysis::Missing *missing = nullptr);

// The quantity a file of this kind holds.
EnclosureAnalysis::Quantity quantityOf(Kind fileKind);

} // namespace CurveFileWriter
