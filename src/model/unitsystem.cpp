/*
 * Keeps the shown unit system in one process-wide atomic and converts between it and the model's
 * metric values through a fixed table per measure. Conversions multiply or divide by the measure's
 * imperial factor only when the system is imperial, so metric values pass through unchanged. Unit
 * names, decimals and arrow steps are chosen for the same measure; display names are translated
 * when asked for, and measureOf matches a metric ASCII name back to its measure.
 */
#include "model/unitsystem.h"

#include <algorithm>
#include <atomic>

namespace {

// Atomic so current() and setCurrent() need no lock between threads.
std::atomic<UnitSystem> shownSystem{UnitSystem::Metric};

struct MeasureUnits
{
    // Metric units in one imperial unit, by the exact definitions: 1 in = 2.54 cm,
    // 1 ft = 30.48 cm, so 1 ft³ = 30.48³ cm³ = 28.316846592 L.
    double imperialFactor;
    const char *metricDisplay;
    const char *metricAscii;
    const char *imperialDisplay;
    const char *imperialAscii;
};

const MeasureUnits &unitsOf(Units::Measure measure)
{
    // Initialised once on the first call; QT_TRANSLATE_NOOP only marks the text, and tr() in
    // unit() translates it in the "Units" context.
    static const MeasureUnits volume = {28.316846592, QT_TRANSLATE_NOOP("Units", "L"), "L",
                                        QT_TRANSLATE_NOOP("Units", "ft³"), "ft3"};
    static const MeasureUnits length = {2.54, QT_TRANSLATE_NOOP("Units", "cm"), "cm",
                                        QT_TRANSLATE_NOOP("Units", "in"), "in"};
    // 25.4 mm to the inch, 0.3048 m/s to the foot per second, 0.0254 m to the inch.
    static const MeasureUnits excursion = {25.4, QT_TRANSLATE_NOOP("Units", "mm"), "mm",
                                           QT_TRANSLATE_NOOP("Units", "in"), "in"};
    static const MeasureUnits velocity = {0.3048, QT_TRANSLATE_NOOP("Units", "m/s"), "m/s",
                                          QT_TRANSLATE_NOOP("Units", "ft/s"), "ft/s"};
    static const MeasureUnits cutout = {0.0254, QT_TRANSLATE_NOOP("Units", "m"), "m",
                                        QT_TRANSLATE_NOOP("Units", "in"), "in"};
    switch (measure) {
    case Units::Measure::Volume:
        return volume;
    case Units::Measure::Length:
        return length;
    case Units::Measure::Excursion:
        return excursion;
    case Units::Measure::Velocity:
        return velocity;
    case Units::Measure::Cutout:
        // Breaking out to the return after the switch also gives any other enum value the cut-out
        // units.
        break;
    }
    return cutout;
}

} // namespace

UnitSystem Units::current()
{
    return shownSystem.load();
}

void Units::setCurrent(UnitSystem system)
{
    shownSystem.store(system);
}

double Units::factor(Measure measure, UnitSystem system)
{
    return system == UnitSystem::Imperial ? unitsOf(measure).imperialFactor : 1.0;
}

double Units::toShown(Measure measure, double metric, UnitSystem system)
{
    // Example: 56.633693184 L / 28.316846592 is 2 ft³.
    return system == UnitSystem::Imperial ? metric / factor(measure, system) : metric;
}

double Units::toMetric(Measure measure, double shown, UnitSystem system)
{
    return system == UnitSystem::Imperial ? shown * factor(measure, system) : shown;
}

QString Units::unit(Measure measure, Notation notation, UnitSystem system)
{
    const MeasureUnits &units = unitsOf(measure);
    const bool imperial = system == UnitSystem::Imperial;
    if (notation == Notation::Ascii)
        return QString::fromLatin1(imperial ? units.imperialAscii : units.metricAscii);
    return tr(imperial ? units.imperialDisplay : units.metricDisplay);
}

int Units::decimals(Measure measure, int metricDecimals, UnitSystem system)
{
    if (system == UnitSystem::Metric)
        return metricDecimals;
    // The model keeps volumes and port sizes to hundredths of a litre and of a centimetre
    // (0.00035 ft³, 0.0039 in): three decimals of a cubic foot and two of an inch show a
    // typed value again as typed, where one decimal more would show the model's rounding.
    switch (measure) {
    case Measure::Length:
        // One decimal more than metric, capped at two: 0 gives 1, 1 gives 2.
        return std::min(metricDecimals + 1, 2);
    case Measure::Excursion:
        // Always three, whatever the metric decimals.
        return 3;
    case Measure::Volume:
    case Measure::Velocity:
    case Measure::Cutout:
        break;
    }
    return metricDecimals;
}

double Units::step(Measure measure, double metricStep, UnitSystem system)
{
    if (system == UnitSystem::Metric)
        return metricStep;
    // A step of 1 L becomes 0.1 ft³; a step of 1 cm becomes 0.25 in.
    if (measure == Measure::Volume)
        return metricStep / 10;
    if (measure == Measure::Length)
        return metricStep / 4;
    return metricStep;
}

QString Units::fixed(Measure measure, double metric, int metricDecimals, UnitSystem system)
{
    // QString::number formats in the C locale, whatever the default locale.
    return QString::number(toShown(measure, metric, system), 'f',
                           decimals(measure, metricDecimals, system));
}

QString Units::name(UnitSystem system)
{
    return system == UnitSystem::Imperial ? QStringLiteral("imperial") : QStringLiteral("metric");
}

bool Units::fromName(const QString &name, UnitSystem *system)
{
    for (UnitSystem candidate : {UnitSystem::Metric, UnitSystem::Imperial}) {
        // An exact, case-sensitive match; system is written only on success and must not be null.
        if (name == Units::name(candidate)) {
            *system = candidate;
            return true;
        }
    }
    return false;
}

std::optional<Units::Measure> Units::measureOf(const QString &metricUnit)
{
    for (Measure measure : {Measure::Volume, Measure::Length, Measure::Excursion, Measure::Velocity,
                            Measure::Cutout}) {
        // The metric ASCII names are all different, so the loop's order does not change the
        // result.
        if (metricUnit == QLatin1String(unitsOf(measure).metricAscii))
            return measure;
    }
    return std::nullopt;
}
