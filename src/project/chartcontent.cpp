/*
 * Builds what a chart of one box kind needs for one quantity of a Design: the points, a limit line
 * with its text, or the reason nothing can be drawn. It also supplies the units, titles, axis
 * ranges and -3 dB points shared by the charts, the report and the command-line tool. `of`
 * dispatches on the concrete box type through Design::visit. The relative response is sampled
 * straight from EnclosureResponse and may be shifted by the signal chain. Every other quantity
 * comes from an EnclosureAnalysis curve, which can report a missing input instead of points.
 * Converted quantities pass through measureOf and shownValue, and the limit is converted the same
 * way so that it matches the plotted points. All helpers are static; their only state is the
 * cached frequency grid.
 */
#include "project/chartcontent.h"

#include "model/enclosureresponse.h"
#include "model/unitsystem.h"
#include "project/design.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// Turns the x values in Hz into angular frequency for ChainResponse::levelAt.
constexpr double pi = 3.14159265358979323846;

} // namespace

ChartContent ChartContent::of(const Design &design, BoxKind kind, Quantity quantity, double low,
                              double high, Chain chain)
{
    ChartContent content;
    // A generic lambda is instantiated once per box type, which lets the radiator branch below
    // test the type at compile time.
    design.visit(kind, [&](const auto &box) {
        // The relative response skips the analysis, so it never reports a missing input and never
        // gets a limit line.
        if (quantity == Quantity::Response) {
            content.points =
                EnclosureResponse(design.speaker, box, design.driverCount).sample(low, high);
            // The chain is added only when asked for and when it has stages. Each point's dB value
            // gains the chain's level at ω = 2πf; for example, 40 Hz is read at about 251.3 rad/s.
            if (chain == Chain::Included && !design.chain(kind).isEmpty()) {
                const ChainResponse response(design.chain(kind));
                for (QPointF &point : content.points)
                    point.ry() += response.levelAt(2 * pi * point.x());
            }
            return;
        }
        // The analysis runs at the design's input power, which is why the quantities in
        // dependsOnPower change with it.
        const EnclosureAnalysis analysis = design.analysis(kind, design.inputPower);
        // On a missing input the function returns here with no limit, so `limit` stays NaN.
        content.missing =
            analysis.curve(quantity, EnclosureResponse::frequencyGrid(low, high), content.points);
        if (content.missing != EnclosureAnalysis::Missing::None)
            return;
        // The points are converted before the limit is set; the limit goes through shownValue too,
        // so both are in the same shown unit.
        toShown(quantity, content.points);
        const QLocale locale;
        // The Xmax line is drawn only when the driver gives a positive Xmax.
        if (quantity == Quantity::Excursion && design.speaker.getXmax() > 0) {
            content.limit = shownValue(quantity, design.speaker.getXmax());
            content.limitText = QCoreApplication::translate("Plot", "Xmax %1 %2")
                                    .arg(locale.toString(content.limit, 'g', 6), unitOf(quantity));
        } else if (quantity == Quantity::PortVelocity) {
            // The port velocity always gets a limit line, taken from the design's
            // portVelocityLimit.
            content.limit = shownValue(quantity, design.portVelocityLimit);
            content.limitText = QCoreApplication::translate("Plot", "%1 %2 peak")
                                    .arg(locale.toString(content.limit, 'g', 6), unitOf(quantity));
        } else if (quantity == Quantity::RadiatorExcursion) {
            // Only a PassiveRadiatorBox has getRadiator(). For any other type this branch compiles
            // away and no limit line is set.
            if constexpr (std::is_same_v<std::decay_t<decltype(box)>, PassiveRadiatorBox>) {
                if (box.getRadiator().getXmax() > 0) {
                    content.limit = shownValue(quantity, box.getRadiator().getXmax());
                    content.limitText =
                        QCoreApplication::translate("Plot", "Xmax %1 %2")
                            .arg(locale.toString(content.limit, 'g', 6), unitOf(quantity));
                }
            }
        } else if (quantity == Quantity::MaxPower && analysis.getThermalLimit() > 0) {
            content.limit = analysis.getThermalLimit();
            content.limitText = QCoreApplication::translate("Plot", "N·Pe %1 W")
                                    .arg(locale.toString(content.limit, 'g', 6));
        }
    });
    return content;
}

// With passband false, `peak` stays cend: the first loop scans the whole list, returns at the
// first rising crossing of `drop` itself, and the second loop never runs.
ChartContent::Cutoffs ChartContent::cutoffsOf(const QList<QPointF> &points, double drop,
                                              bool passband)
{
    auto peak = points.cend();
    // The level starts as `drop` itself, which a non-passband response compares against its 0 dB
    // plateau.
    Cutoffs cutoffs{drop};
    if (passband) {
        peak = std::max_element(points.cbegin(), points.cend(),
                                [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        // An empty curve returns the 1 Hz defaults, which header comments place left of every
        // axis.
        if (peak == points.cend())
            return cutoffs;
        // For example, a peak of 2.5 dB with drop -3 gives a level of -0.5 dB.
        cutoffs.level = peak->y() + drop;
    }
    // Rising through the level: the first pair below the peak.
    for (auto p = points.cbegin(); p != peak && p + 1 != points.cend(); ++p) {
        // In a passband the loop does not stop, so the last rising crossing before the peak, the
        // one nearest to it, wins. The x kept is the lower sample: for (20, -5) then (25, -2) at
        // level -3, low is 20.
        if (p->y() <= cutoffs.level && cutoffs.level < (p + 1)->y()) {
            cutoffs.low = p->x();
            if (!passband)
                return cutoffs;
        }
    }
    // Falling through it above the peak.
    for (auto p = peak; p != points.cend() && p + 1 != points.cend(); ++p) {
        // The first falling crossing at or after the peak is kept.
        if (p->y() >= cutoffs.level && cutoffs.level > (p + 1)->y()) {
            cutoffs.high = p->x();
            break;
        }
    }
    return cutoffs;
}

void ChartContent::niceRange(double low, double high, double *niceLow, double *niceHigh, int *ticks)
{
    // An empty, reversed or NaN range becomes one unit wide, which keeps raw positive and log10
    // finite.
    if (!(high > low))
        high = low + 1;
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    // Example: low 0, high 37 gives raw 7.4, magnitude 1, step 10, so the range is 0 to 40 with 5
    // ticks.
    const double step = (normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 5 ? 5 : 10) * magnitude;
    *niceLow = std::floor(low / step + 1e-9) * step;
    *niceHigh = std::ceil(high / step - 1e-9) * step;
    *ticks = int(std::lround((*niceHigh - *niceLow) / step)) + 1;
}

const std::vector<double> &ChartContent::frequencyGrid()
{
    // Built once, on the first call, and shared by every chart after that.
    static const std::vector<double> grid = EnclosureResponse::frequencyGrid(10.0, 1000.0);
    return grid;
}

std::optional<Units::Measure> ChartContent::measureOf(Quantity quantity)
{
    // Only these quantities change with the unit system; every other one keeps its model unit.
    if (quantity == Quantity::Excursion || quantity == Quantity::RadiatorExcursion)
        return Units::Measure::Excursion;
    if (quantity == Quantity::PortVelocity)
        return Units::Measure::Velocity;
    return std::nullopt;
}

double ChartContent::shownValue(Quantity quantity, double value)
{
    const std::optional<Units::Measure> measure = measureOf(quantity);
    return measure ? Units::toShown(*measure, value) : value;
}

void ChartContent::toShown(Quantity quantity, QList<QPointF> &points)
{
    if (!measureOf(quantity))
        return;
    for (QPointF &point : points)
        point.setY(shownValue(quantity, point.y()));
}

QString ChartContent::unitOf(Quantity quantity, Notation notation)
{
    // Units that depend on the unit system come from Units. Only the ASCII form has " peak" added,
    // because the display titles already say "(peak)".
    if (const std::optional<Units::Measure> measure = measureOf(quantity)) {
        // The excursion and the air velocity are the peaks of a sine at the input power.
        const QString unit =
            Units::unit(*measure, notation == Notation::Ascii ? Units::Notation::Ascii
                                                              : Units::Notation::Display);
        return notation == Notation::Ascii ? unit + QLatin1String(" peak") : unit;
    }
    // Each unit as the screen shows it (translated in the "Plot" context) and as scripts
    // read it.
    struct Unit
    {
        const char *display;
        const char *ascii;
    };
    // QT_TRANSLATE_NOOP only marks the text for extraction. The translation is looked up at
    // return, so a change of language shows on the next call.
    static const Unit dB = {QT_TRANSLATE_NOOP("Plot", "dB"), "dB"};
    static const Unit ohm = {QT_TRANSLATE_NOOP("Plot", "Ω"), "ohm"};
    static const Unit ms = {QT_TRANSLATE_NOOP("Plot", "ms"), "ms"};
    static const Unit watt = {QT_TRANSLATE_NOOP("Plot", "W"), "W"};
    // Watt is the fallback for MaxPower. The excursion and velocity cases returned earlier, so
    // their `break` only keeps the switch complete.
    const Unit *unit = &watt;
    switch (quantity) {
    case Quantity::Response:
    case Quantity::Spl:
    case Quantity::MaxSpl:
    case Quantity::Chain:
        unit = &dB;
        break;
    case Quantity::Impedance:
        unit = &ohm;
        break;
    case Quantity::Excursion:
    case Quantity::PortVelocity:
    case Quantity::RadiatorExcursion:
        break;
    case Quantity::GroupDelay:
        unit = &ms;
        break;
    case Quantity::MaxPower:
        break;
    }
    return notation == Notation::Ascii ? QString::fromUtf8(unit->ascii)
                                       : QCoreApplication::translate("Plot", unit->display);
}

QString ChartContent::titleOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Response:
        return QCoreApplication::translate("Plot", "Relative response");
    case Quantity::Spl:
        return QCoreApplication::translate("Plot", "SPL at 1 m");
    case Quantity::Impedance:
        return QCoreApplication::translate("Plot", "Impedance");
    case Quantity::Excursion:
        return QCoreApplication::translate("Plot", "Cone excursion (peak)");
    case Quantity::PortVelocity:
        return QCoreApplication::translate("Plot", "Port air velocity (peak)");
    case Quantity::GroupDelay:
        return QCoreApplication::translate("Plot", "Group delay");
    case Quantity::MaxSpl:
        return QCoreApplication::translate("Plot", "Maximum SPL");
    case Quantity::RadiatorExcursion:
        return QCoreApplication::translate("Plot", "Radiator excursion (peak)");
    case Quantity::Chain:
        return QCoreApplication::translate("Plot", "Chain transfer");
    case Quantity::MaxPower:
        // MaxPower falls through to the final return.
        break;
    }
    return QCoreApplication::translate("Plot", "Maximum power");
}

QString ChartContent::missingText(EnclosureAnalysis::Missing missing)
{
    using Missing = EnclosureAnalysis::Missing;
    QString reason;
    switch (missing) {
    case Missing::None:
        // An empty string, which callers can test with isEmpty(), means there is nothing to
        // explain.
        return QString();
    case Missing::DriverCount:
        reason = QCoreApplication::translate("Plot", "there is no driver in the box.");
        break;
    case Missing::Fs:
        reason = QCoreApplication::translate("Plot", "the driver has no resonance frequency (Fs).");
        break;
    case Missing::Vas:
        reason = QCoreApplication::translate("Plot", "the driver has no equivalent volume (Vas).");
        break;
    case Missing::Qts:
        reason = QCoreApplication::translate("Plot", "the driver has no total Q (Qts).");
        break;
    case Missing::Sd:
        reason = QCoreApplication::translate("Plot", "the driver has no cone area (Sd).");
        break;
    case Missing::Re:
        reason =
            QCoreApplication::translate("Plot", "the driver has no voice coil resistance (Re).");
        break;
    case Missing::BlOrQes:
        reason = QCoreApplication::translate(
            "Plot", "the driver has neither a force factor (Bl) nor an electrical Q (Qes).");
        break;
    case Missing::Qms:
        reason = QCoreApplication::translate(
            "Plot", "the driver has no mechanical Q (Qms), nor the Qts and Qes that give it.");
        break;
    case Missing::Xmax:
        reason = QCoreApplication::translate("Plot", "the driver has no maximum excursion (Xmax).");
        break;
    case Missing::Pe:
        reason = QCoreApplication::translate("Plot", "the driver has no power handling (Pe).");
        break;
    case Missing::BoxVolume:
        reason = QCoreApplication::translate("Plot", "a volume of the box is not above 0.");
        break;
    case Missing::Tuning:
        reason = QCoreApplication::translate("Plot", "the tuning frequency is not above 0.");
        break;
    case Missing::LossFactor:
        reason = QCoreApplication::translate("Plot", "the loss factor (QL) is not above 0.");
        break;
    case Missing::Port:
        reason = QCoreApplication::translate("Plot", "a sealed box has no port.");
        break;
    case Missing::PortArea:
        reason = QCoreApplication::translate(
            "Plot", "the port has no area: give it a diameter or a slot width.");
        break;
    case Missing::InputPower:
        reason = QCoreApplication::translate("Plot", "the input power is not above 0 W.");
        break;
    case Missing::Wiring:
        reason = QCoreApplication::translate(
            "Plot", "the wiring does not fit the number of drivers, or its series resistance "
                    "is out of range.");
        break;
    case Missing::Isobaric:
        reason =
            QCoreApplication::translate("Plot", "isobaric pairs need an even number of drivers.");
        break;
    case Missing::Radiator:
        reason = QCoreApplication::translate(
            "Plot", "the passive radiators need a cone area, Vas, moving mass and Qms.");
        break;
    }
    // Every reason is wrapped in the same "Nothing to draw" sentence, so each reason is written as
    // its ending.
    return QCoreApplication::translate("Plot", "Nothing to draw: %1").arg(reason);
}

bool ChartContent::dependsOnPower(Quantity quantity)
{
    return quantity == Quantity::Spl || quantity == Quantity::Excursion ||
           quantity == Quantity::PortVelocity || quantity == Quantity::RadiatorExcursion;
}

bool ChartContent::applies(BoxKind kind, Quantity quantity)
{
    if (quantity == Quantity::RadiatorExcursion)
        return kind == BoxKind::PassiveRadiator;
    // The radiator excursion applies only to the passive radiator kind, and the port velocity only
    // to kinds namesOf marks as vented. Every other quantity applies to all kinds.
    return quantity != Quantity::PortVelocity || namesOf(kind).vented;
}
