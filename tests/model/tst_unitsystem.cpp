/*
 * Checks the conversions between stored metric values and the units shown for each measure, the
 * names of the unit systems, finding a measure from a metric unit symbol, and the process-wide
 * current system. Most checks pass the system explicitly; currentFollowsTheChoice uses the
 * overloads that read the current one, so cleanup must restore Metric after every test.
 */
#include "model/unitsystem.h"

#include "testenvironment.h"

#include <QTest>

#include <cmath>

class TestUnitSystem : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function; without it the Imperial choice made in
    // currentFollowsTheChoice would carry into later tests and reruns.
    void cleanup() { Units::setCurrent(UnitSystem::Metric); }

    void factors_data()
    {
        QTest::addColumn<Units::Measure>("measure");
        QTest::addColumn<double>("metric");
        QTest::addColumn<double>("imperial");
        QTest::addColumn<QString>("ascii");
        // Metric amounts of one imperial unit, each from 1 in = 2.54 cm and 12 in = 1 ft.
        const double foot = 12 * 2.54; // cm
        QTest::newRow("cubic foot")
            << Units::Measure::Volume << foot * foot * foot / 1000 << 1.0 << "ft3";
        // Each measure has its own metric base: port lengths in cm, excursion in mm, velocity in
        // m/s and cut-outs in m, hence 2.54, 25.4 and 0.0254 for the same inch.
        QTest::newRow("inch of port") << Units::Measure::Length << 2.54 << 1.0 << "in";
        QTest::newRow("inch of excursion") << Units::Measure::Excursion << 25.4 << 1.0 << "in";
        QTest::newRow("foot per second") << Units::Measure::Velocity << foot / 100 << 1.0 << "ft/s";
        QTest::newRow("inch of cut-out") << Units::Measure::Cutout << 0.0254 << 1.0 << "in";
        QTest::newRow("a box of 50 L")
            << Units::Measure::Volume << 50.0 << 50 / 28.316846592 << "ft3";
        QTest::newRow("Xmax of 12.7 mm") << Units::Measure::Excursion << 12.7 << 0.5 << "in";
        QTest::newRow("17 m/s") << Units::Measure::Velocity << 17.0 << 17 / 0.3048 << "ft/s";
    }

    void factors()
    {
        QFETCH(Units::Measure, measure);
        QFETCH(double, metric);
        QFETCH(double, imperial);
        QFETCH(QString, ascii);
        QCOMPARE(Units::toShown(measure, metric, UnitSystem::Imperial), imperial);
        QCOMPARE(Units::toMetric(measure, imperial, UnitSystem::Imperial), metric);
        QCOMPARE(Units::unit(measure, Units::Notation::Ascii, UnitSystem::Imperial), ascii);
        // Metric is the values as they are.
        QCOMPARE(Units::toShown(measure, metric, UnitSystem::Metric), metric);
        QCOMPARE(Units::toMetric(measure, metric, UnitSystem::Metric), metric);
        // A value shown, typed back and shown again does not drift.
        for (double shown : {0.001, 0.5, 1.5, 3.25, 1234.5678}) {
            const double stored = Units::toMetric(measure, shown, UnitSystem::Imperial);
            QCOMPARE(Units::toShown(measure, stored, UnitSystem::Imperial), shown);
        }
    }

    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::addColumn<UnitSystem>("system");
        QTest::newRow("metric") << "metric" << true << UnitSystem::Metric;
        QTest::newRow("imperial") << "imperial" << true << UnitSystem::Imperial;
        // Names are matched exactly, in lower case only, so "Imperial" is unknown.
        QTest::newRow("capitals") << "Imperial" << false << UnitSystem::Metric;
        QTest::newRow("US") << "us" << false << UnitSystem::Metric;
        QTest::newRow("empty") << "" << false << UnitSystem::Metric;
    }

    void names()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        QFETCH(UnitSystem, system);
        UnitSystem read = UnitSystem::Metric;
        QCOMPARE(Units::fromName(text, &read), known);
        // For an unknown name, read must still hold Metric afterwards.
        QCOMPARE(read, system);
        if (known)
            QCOMPARE(Units::name(read), text);
    }

    void measureOfMetricUnits()
    {
        QCOMPARE(Units::measureOf(QStringLiteral("L")), Units::Measure::Volume);
        QCOMPARE(Units::measureOf(QStringLiteral("cm")), Units::Measure::Length);
        QCOMPARE(Units::measureOf(QStringLiteral("mm")), Units::Measure::Excursion);
        QCOMPARE(Units::measureOf(QStringLiteral("m/s")), Units::Measure::Velocity);
        // Symbols of no measure, such as Hz, and the empty string give an empty result.
        QVERIFY(!Units::measureOf(QStringLiteral("Hz")));
        QVERIFY(!Units::measureOf(QString()));
    }

    void currentFollowsTheChoice()
    {
        QCOMPARE(Units::current(), UnitSystem::Metric);
        QCOMPARE(Units::unit(Units::Measure::Volume), QStringLiteral("L"));
        Units::setCurrent(UnitSystem::Imperial);
        QCOMPARE(Units::unit(Units::Measure::Volume), QStringLiteral("ft³"));
        QCOMPARE(Units::toShown(Units::Measure::Length, 2.54), 1.0);
        // In Imperial the requested decimals change for some measures: length asked with 1 or 2
        // gives 2, excursion asked with 1 gives 3, and volume keeps 3.
        QCOMPARE(Units::decimals(Units::Measure::Volume, 3), 3);
        QCOMPARE(Units::decimals(Units::Measure::Length, 1), 2);
        QCOMPARE(Units::decimals(Units::Measure::Length, 2), 2);
        QCOMPARE(Units::decimals(Units::Measure::Excursion, 1), 3);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestUnitSystem)
#include "tst_unitsystem.moc"
