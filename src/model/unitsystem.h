#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The units the program shows lengths, volumes and speeds in. The model, project files
// and the driver database always hold metric values (litres, centimetres, millimetres,
// metres per second); a value is converted only where it is shown or typed. Frequencies,
// levels, impedances, powers and masses are the same in both systems.
enum class UnitSystem
{
    Metric,
    Imperial
};

class Units
{
    Q_DECLARE_TR_FUNCTIONS(Units)

public:
    // The kinds of value that change with the unit system, by their metric unit.
    enum class Measure
    {
        Volume,    // L, or ft³
        Length,    // cm (ports, slots), or in
        Excursion, // mm, or in
        Velocity,  // m/s, or ft/s
        Cutout     // m (the driver's cut-out diameter), or in
    };

    enum class Notation
    {
        Display, // as a screen shows it, translated ("ft³")
        Ascii    // plain ASCII for files and scripts ("ft3")
    };

    // The system the window, the exports and the command-line tool show values in; metric
    // until set.
    static UnitSystem current();
    static void setCurrent(UnitSystem system);

    // How many metric units one shown unit is (28.316846592 L in a cubic foot).
    static double factor(Measure measure, UnitSystem system);
    static double toShown(Measure measure, double metric, UnitSystem system = current());
    static double toMetric(Measure measure, double shown, UnitSystem system = current());
    static QString unit(Measure measure, Notation notation = Notation::Display,
                        UnitSystem system = current());
    // The decimals a field of metricDecimals shows in the system: as many for a cubic foot
    // as for a litre, two for inches of a port, three for an excursion in inches.
    static int decimals(Measure measure, int metricDecimals, UnitSystem system = current());
    // The step of a field's arrows: a tenth of a cubic foot, a quarter of an inch.
    static double step(Measure measure, double metricStep, UnitSystem system = current());

    // A model value in the shown units with the decimals a text of metricDecimals takes
    // there, in the C locale (the report's numbers).
    static QString fixed(Measure measure, double metric, int metricDecimals,
                         UnitSystem system = current());

    // "metric", "imperial": the settings' and the command line's names.
    static QString name(UnitSystem system);
    static bool fromName(const QString &name, UnitSystem *system);
    // The measure of a metric unit text ("L", "cm", "mm", "m/s", "m"); none for a unit that
    // does not change ("Hz") or no unit.
    static std::optional<Measure> measureOf(const QString &metricUnit);
};
