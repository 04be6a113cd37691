/*
 * Writes a design's simulated SPL or impedance as a text curve: header lines starting with "*"
 * name the program, driver, box, power, chain and the time of writing, then each frequency gets a
 * line with its level and phase. frequencyGrid builds a grid with even spacing per octave.
 * contents runs one EnclosureAnalysis and samples the pressure or impedance at each frequency it
 * is given. When the analysis lacks an input nothing is written, and the reason reaches the caller
 * through the optional `missing` pointer.
 */
#include "project/curvefilewriter.h"

#include "model/xmltext.h"
#include "project/design.h"

#include "config.h"

#include <cmath>
#include <type_traits>

namespace {

constexpr double pi = 3.141592653589793;

// Names go into comment lines: a line break in them would start a line read as data.
QByteArray oneLine(const QString &text)
{
    // C0 and C1 control characters, DEL and the Unicode line and paragraph separators all become
    // spaces before UTF-8 encoding.
    QString line = text;
    for (QChar &c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return line.toUtf8();
}

QByteArray number(double value)
{
    QByteArray text;
    XmlText::appendNumber(text, value);
    return text;
}

QByteArray boxText(const Design &design, BoxKind kind)
{
    // Any box type not listed gives an empty description, which leaves "* Box: " with nothing
    // after it.
    return design.visit(kind, [](const auto &box) -> QByteArray {
        using Box = std::decay_t<decltype(box)>;
        if constexpr (std::is_same_v<Box, SealedBox>) {
            return "sealed, " + number(box.getVolume()) + " L";
        } else if constexpr (std::is_same_v<Box, PortedBox>) {
            return "ported, " + number(box.getBoxVolume()) + " L tuned to " +
                   number(box.getResFreq()) + " Hz";
        } else if constexpr (std::is_same_v<Box, BandPassBox>) {
            return "bandpass, sealed chamber " + number(box.getSealedVolume()) +
                   " L, ported chamber " + number(box.getPortedVolume()) + " L tuned to " +
                   number(box.getPortedResFreq()) + " Hz";
        } else if constexpr (std::is_same_v<Box, PassiveRadiatorBox>) {
            return "passive, " + number(box.getBoxVolume()) + " L with " +
                   QByteArray::number(box.getRadiator().getCount()) +
                   " passive radiator(s) tuned to " + number(box.tuning()) + " Hz";
        } else {
            return QByteArray();
        }
    });
}

// Degrees between -180 (excluded) and 180.
double degrees(std::complex<double> value)
{
    // std::arg can give exactly -π, which is mapped to 180. For example, -1 with a negative-zero
    // imaginary part reads as 180 degrees.
    double angle = std::arg(value) * 180 / pi;
    if (angle <= -180)
        angle += 360;
    return angle;
}

} // namespace

namespace CurveFileWriter {

std::vector<double> frequencyGrid(int pointsPerOctave)
{
    std::vector<double> grid;
    // Zero or negative densities fall back to the default instead of dividing by zero.
    if (pointsPerOctave < 1)
        pointsPerOctave = defaultPointsPerOctave;
    const double octaves = std::log2(highFrequency / lowFrequency);
    // The 1e-9 keeps a whole number of steps from rounding up by one extra. For example, 2 octaves
    // at 3 points per octave gives 6 steps and 7 points.
    const int steps = int(std::ceil(octaves * pointsPerOctave - 1e-9));
    grid.reserve(std::size_t(steps) + 1);
    for (int i = 0; i < steps; ++i)
        grid.push_back(lowFrequency * std::exp2(double(i) / pointsPerOctave));
    // The last point is set exactly to highFrequency rather than computed, so rounding cannot miss
    // or overshoot it. When the span is not a whole number of steps, this final step is shorter
    // than the rest.
    grid.push_back(highFrequency);
    return grid;
}

EnclosureAnalysis::Quantity quantityOf(Kind fileKind)
{
    return fileKind == Kind::Frd ? EnclosureAnalysis::Quantity::Spl
                                 : EnclosureAnalysis::Quantity::Impedance;
}

QByteArray contents(const Design &design, BoxKind kind, double power, Kind fileKind,
                    const std::vector<double> &frequencies, const QDateTime &written,
                    EnclosureAnalysis::Missing *missing)
{
    const EnclosureAnalysis analysis = design.analysis(kind, power);
    // Only the inputs the file's own quantity needs are checked.
    const EnclosureAnalysis::Missing why = analysis.missingFor(quantityOf(fileKind));
    if (missing)
        *missing = why;
    if (why != EnclosureAnalysis::Missing::None)
        return QByteArray();

    const Speaker &speaker = design.speaker;
    QByteArray out;
    out += "* Ventaro " VENTARO_VERSION_STRING ": ";
    out += fileKind == Kind::Frd
               ? "simulated response, SPL at 1 m in half space, minimum phase\n"
               : "simulated impedance seen by the amplifier, magnitude and phase\n";
    out += "* Driver: " + oneLine(speaker.getVendor() + QLatin1Char(' ') + speaker.getModel());
    out += ", " + QByteArray::number(design.driverCount) +
           (design.driverCount == 1 ? " driver\n" : " drivers\n");
    out += "* Box: " + boxText(design, kind) + '\n';
    if (fileKind == Kind::Frd) {
        out += "* Input power: " + number(power) + " W\n";
        if (!design.chain(kind).isEmpty())
            out += "* Signal chain: " +
                   QByteArray::number(qsizetype(design.chain(kind).stages.size())) +
                   " stages in front of the amplifier\n";
    }
    // The time is written in UTC, so the header does not depend on the writer's time zone.
    out += "* Written: " + written.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    out += fileKind == Kind::Frd ? "* Frequency (Hz)  SPL (dB)  Phase (degrees)\n"
                                 : "* Frequency (Hz)  Impedance (ohm)  Phase (degrees)\n";

    // About 32 bytes per data line avoids repeated growth of the buffer.
    out.reserve(out.size() + qsizetype(frequencies.size()) * 32);
    for (double f : frequencies) {
        std::complex<double> value;
        double level;
        if (fileKind == Kind::Frd) {
            value = analysis.pressureAt(f);
            // SPL in dB relative to the analysis's reference pressure: 20·log10(|p|/pref). An
            // impedance line gives the magnitude in ohm instead.
            level = 20 * std::log10(std::abs(value) / EnclosureAnalysis::referencePressure);
        } else {
            value = analysis.impedanceAt(f);
            level = std::abs(value);
        }
        XmlText::appendNumber(out, f);
        out += ' ';
        XmlText::appendNumber(out, level);
        out += ' ';
        XmlText::appendNumber(out, degrees(value));
        out += '\n';
    }
    return out;
}

} // namespace CurveFileWriter
