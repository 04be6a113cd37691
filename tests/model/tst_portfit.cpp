#include "model/bandpassbox.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "model/portfit.h"
#include "testenvironment.h"

#include <QTest>

#include <cmath>

using Q = EnclosureAnalysis::Quantity;
using Outcome = PortFit::Outcome;
Q_DECLARE_METATYPE(PortFit::Outcome)

namespace {

constexpr double pi = 3.141592653589793;

// A 12-inch woofer as its maker publishes it.
Speaker woofer12()
{
    Speaker s;
    s.setVendor("Peerless (Tymphany)");
    s.setModel("SLS-P830669");
    s.setFs(24.9);
    s.setVas(137.8);
    s.setRe(5.5);
    s.setQts(0.41);
    s.setSd(0.0507);
    s.setQms(5.33);
    s.setQes(0.44);
    s.setPe(100);
    s.setLe(1.57);
    s.setXmax(9.5);
    s.setBl(12.5);
    return s;
}

const std::vector<double> &grid()
{
    static const std::vector<double> frequencies = EnclosureResponse::frequencyGrid(10, 1000);
    return frequencies;
}

// The vented chamber of either kind: row 0 a ported box, row 1 a bandpass box whose
// front chamber has the given volume and tuning (its rear chamber half as large).
struct Chamber
{
    int kind;
    double volume;
    double tuning;
};

PortFit::Result fitOf(const Chamber &c, double power, double limit, int drivers = 1)
{
    if (c.kind == 0)
        return PortFit::fit(woofer12(), PortedBox(1, c.volume, c.tuning, 10, 0, 7), drivers, power,
                            limit, grid());
    return PortFit::fit(woofer12(), BandPassBox(1, c.volume / 2, c.volume, c.tuning, 10, 0, 7),
                        drivers, power, limit, grid());
}

// The highest port velocity of the chamber with the port, straight from the analysis.
double velocityWith(const Chamber &c, const PortFit::Port &port, double power, int drivers = 1)
{
    double peak = 0;
    const auto peakOf = [&](const auto &box) {
        const EnclosureAnalysis analysis(woofer12(), box, drivers, power);
        for (double f : grid())
            peak = std::fmax(peak, analysis.valueAt(Q::PortVelocity, f));
    };
    if (c.kind == 0)
        peakOf(PortFit::withPort(PortedBox(1, c.volume, c.tuning, 10, 0, 7), port));
    else
        peakOf(PortFit::withPort(BandPassBox(1, c.volume / 2, c.volume, c.tuning, 10, 0, 7), port));
    return peak;
}

// The length of n round ports of diameter d (cm) tuning V litres to Fb, one end
// flanged and one free (0.732 d): 23562.5 d^2 n/(Fb^2 V) - 0.732 d, in hundredths.
double roundLength(double d, unsigned int n, const Chamber &c)
{
    return std::trunc((23562.5 * d * d * n / (c.tuning * c.tuning * c.volume) - 0.732 * d) * 100 +
                      1e-9) /
           100;
}

PortFit::Port round(unsigned int count, double diameter)
{
    PortFit::Port port;
    port.count = count;
    port.diameter = diameter;
    return port;
}

} // namespace

class TestPortFit : public QObject
{
    Q_OBJECT

private slots:
    void foundPortIsTheFirstThatFits_data();
    void foundPortIsTheFirstThatFits();
    void loudBoxNeedsMorePorts();
    void noneFits_data();
    void noneFits();
    void withPortKeepsTheDiameter();
    void chainDrivesThePort();
    void maxPowerRespectsTheVelocityLimit_data();
    void maxPowerRespectsTheVelocityLimit();
};

// The port carries what the chain gives it: 6 dB more drive nearly everywhere (a peaking
// EQ so broad that it is almost a gain) doubles its air velocity, and the port that fits
// is wider.
void TestPortFit::chainDrivesThePort()
{
    const PortedBox box(1, 120, 28, 10, 0, 7);
    const PortFit::Result plain = PortFit::fit(woofer12(), box, 1, 20, 17, grid());
    SignalChain chain;
    chain.stages = {SignalStage::peakingEq(28, 0.02, 6)};
    const PortFit::Result driven =
        PortFit::fit(woofer12(), box, 1, 20, 17, grid(), chain, Wiring());
    QVERIFY(plain.found() && driven.found());
    const double ratio = driven.currentVelocity / plain.currentVelocity;
    QVERIFY2(ratio > 1.9 && ratio < 2.0, qPrintable(QString::number(ratio)));
    QVERIFY(driven.port.count * driven.port.diameter * driven.port.diameter >
            plain.port.count * plain.port.diameter * plain.port.diameter);
    QVERIFY(driven.port.velocity <= 17);
}

void TestPortFit::foundPortIsTheFirstThatFits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tuning");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("limit");

    QTest::newRow("ported 135.6 L at 1 W") << 0 << 135.6 << 27.0 << 1.0 << 17.0;
    QTest::newRow("ported 135.6 L at 100 W") << 0 << 135.6 << 27.0 << 100.0 << 17.0;
    QTest::newRow("ported 80 L at 50 W, 10 m/s") << 0 << 80.0 << 35.0 << 50.0 << 10.0;
    QTest::newRow("bandpass 60 L at 30 W") << 1 << 60.0 << 50.0 << 30.0 << 17.0;
}

// The port found is within the limit and the box, its length is the textbook length,
// and every port that comes before it in the search (fewer ports, or the same count
// one millimetre narrower) fails.
void TestPortFit::foundPortIsTheFirstThatFits()
{
    QFETCH(int, kind);
    QFETCH(double, volume);
    QFETCH(double, tuning);
    QFETCH(double, power);
    QFETCH(double, limit);
    const Chamber chamber{kind, volume, tuning};
    const double edge = std::cbrt(volume * 1000);

    const PortFit::Result fit = fitOf(chamber, power, limit);
    QCOMPARE(fit.outcome, Outcome::Found);
    const PortFit::Port &port = fit.port;
    QVERIFY(!port.slot);
    QCOMPARE(fit.longest, edge);
    QVERIFY2(velocityWith(chamber, port, power) <= limit,
             qPrintable(QString::number(port.velocity)));
    QCOMPARE(port.velocity, velocityWith(chamber, port, power));
    QCOMPARE(port.length, roundLength(port.diameter, port.count, chamber));
    QVERIFY(port.length <= edge);
    QVERIFY(port.length >= PortFit::shortestLength);
    QVERIFY(port.diameter <= edge / 2);

    // One millimetre narrower is too loud or too short.
    const PortFit::Port narrower = round(port.count, port.diameter - 0.1);
    if (narrower.diameter >= PortFit::smallestDiameter)
        QVERIFY(velocityWith(chamber, narrower, power) > limit ||
                roundLength(narrower.diameter, port.count, chamber) < PortFit::shortestLength);
    // Fewer ports: even the widest is too loud, or the narrowest quiet one too long.
    const double widest = std::floor(edge / 2 * 10) / 10;
    for (unsigned int count = 1; count < port.count; ++count) {
        const bool loud = velocityWith(chamber, round(count, widest), power) > limit;
        QVERIFY(loud || roundLength(port.diameter, count, chamber) > edge);
    }
}

// A box driven hard: one port as wide as half the box is too loud, so the fit takes
// two, which velocity inversely proportional to the area makes quiet.
void TestPortFit::loudBoxNeedsMorePorts()
{
    const Chamber chamber{0, 200.0, 50.0};
    const double edge = std::cbrt(200.0 * 1000);
    const double widest = std::floor(edge / 2 * 10) / 10;
    // The air's speed scales with the square root of the power: at this power one
    // widest port carries 1.3 times the limit, two of them 0.65 times.
    const double atOneWatt = velocityWith(chamber, round(1, widest), 1.0);
    const double power = std::pow(1.3 * 17.0 / atOneWatt, 2);
    QVERIFY(std::fabs(velocityWith(chamber, round(1, widest), power) / 17.0 - 1.3) < 1e-9);

    const PortFit::Result fit = fitOf(chamber, power, 17.0);
    QCOMPARE(fit.outcome, Outcome::Found);
    QCOMPARE(fit.port.count, 2u);
    QVERIFY(fit.port.velocity <= 17.0);
    // Two ports of the same total area as one of 1.3 times the area just quiet enough.
    const double quietArea = 1.3 * pi * widest * widest / 4;
    QVERIFY(std::fabs(2 * pi * fit.port.diameter * fit.port.diameter / 4 - quietArea) <
            2 * pi * fit.port.diameter * 0.1 / 2 + 1e-9);
    QVERIFY(!fit.currentFits());
}

void TestPortFit::noneFits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tuning");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("withSd");
    QTest::addColumn<Outcome>("outcome");

    // 1000 W through ports limited to 0.5 m/s: no area the box takes is enough.
    QTest::newRow("too loud") << 0 << 50.0 << 35.0 << 1000.0 << 0.5 << true << Outcome::TooLoud;
    QTest::newRow("bandpass too loud")
        << 1 << 30.0 << 50.0 << 1000.0 << 0.5 << true << Outcome::TooLoud;
    // A low tuning of a small box needs a long port for any area that is quiet.
    QTest::newRow("too long") << 0 << 30.0 << 15.0 << 100.0 << 17.0 << true << Outcome::TooLong;
    QTest::newRow("no cone area") << 0 << 50.0 << 35.0 << 1.0 << 17.0 << false << Outcome::Unknown;
}

void TestPortFit::noneFits()
{
    QFETCH(int, kind);
    QFETCH(double, volume);
    QFETCH(double, tuning);
    QFETCH(double, power);
    QFETCH(double, limit);
    QFETCH(bool, withSd);
    QFETCH(Outcome, outcome);
    const Chamber chamber{kind, volume, tuning};
    const double edge = std::cbrt(volume * 1000);
    const double widest = std::floor(edge / 2 * 10) / 10;

    Speaker speaker = woofer12();
    if (!withSd)
        speaker.setSd(0);
    const PortFit::Result fit =
        kind == 0
            ? PortFit::fit(speaker, PortedBox(1, volume, tuning, 10, 0, 7), 1, power, limit, grid())
            : PortFit::fit(speaker, BandPassBox(1, volume / 2, volume, tuning, 10, 0, 7), 1, power,
                           limit, grid());
    QCOMPARE(fit.outcome, outcome);
    QVERIFY(!fit.found());
    switch (outcome) {
    case Outcome::TooLoud:
        // Four of the widest ports, the largest area tried, are still too loud.
        QVERIFY(velocityWith(chamber, round(PortFit::maxCount, widest), power) > limit);
        QVERIFY(fit.port.velocity > limit);
        break;
    case Outcome::TooLong: {
        // The area that is quiet enough makes a round port longer than the box.
        QVERIFY(fit.port.velocity <= limit);
        QVERIFY(fit.port.length > edge);
        const double quietDiameter =
            widest * std::sqrt(velocityWith(chamber, round(1, widest), power) / limit);
        QVERIFY(roundLength(std::ceil(quietDiameter * 10) / 10, 1, chamber) > edge);
        break;
    }
    case Outcome::Unknown:
        QCOMPARE(fit.missing, EnclosureAnalysis::Missing::Sd);
        QVERIFY(std::isnan(fit.currentVelocity));
        break;
    case Outcome::Found:
        break;
    }
}

// Applying a port keeps its diameter for later edits and sizes its length for the tuning.
void TestPortFit::withPortKeepsTheDiameter()
{
    PortFit::Port slot;
    slot.slot = true;
    slot.diameter = 8.0;
    slot.slotWidth = 40.0;
    const PortedBox box = PortFit::withPort(PortedBox(3, 80, 30, 12, 0, 7), slot);
    QCOMPARE(box.getPortNumber(), 1u);
    QCOMPARE(box.getPortDiam(), 8.0);
    QVERIFY(box.getSlotActivated());
    QCOMPARE(box.getSlotWidth(), 40.0);
    QVERIFY(box.getKeepDiam());
    // 23562.5 * 64 / (900 * 80) - 0.732 * 8 = 15.0883...
    QCOMPARE(box.getPortLen(), 15.08);
    // Slot height pi*64/160 = 1.2566 -> 1.25; aspect ratio 32, factor 1.1 - 0.35 log10(33.1).
    QCOMPARE(box.getEffectivePortLen(),
             std::trunc((1.1 - 0.35 * std::log10(40 / 1.25 + 1.1)) * 15.08 * 100) / 100);
}

void TestPortFit::maxPowerRespectsTheVelocityLimit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("limit");
    QTest::newRow("ported 17 m/s") << 0 << 17.0;
    QTest::newRow("ported 5 m/s") << 0 << 5.0;
    QTest::newRow("bandpass 10 m/s") << 1 << 10.0;
}

// With the limit the maximum power is the smallest of the excursion and thermal limits
// and the power at which the port's air reaches the limit; where that binds, the
// velocity at the maximum power is the limit, and the maximum SPL is the SPL there.
void TestPortFit::maxPowerRespectsTheVelocityLimit()
{
    QFETCH(int, kind);
    QFETCH(double, limit);
    const Speaker speaker = woofer12();
    const PortedBox ported(1, 100, 30, 7, 0, 7);
    const BandPassBox bandPass(1, 40, 60, 50, 7, 0, 7);
    const auto make = [&](double power) {
        return kind == 0 ? EnclosureAnalysis(speaker, ported, 1, power)
                         : EnclosureAnalysis(speaker, bandPass, 1, power);
    };
    EnclosureAnalysis limited = make(1.0);
    limited.setPortVelocityLimit(limit);
    const EnclosureAnalysis free = make(1.0);
    int binding = 0;
    for (double f : grid()) {
        const double power = limited.valueAt(Q::MaxPower, f);
        const double without = free.valueAt(Q::MaxPower, f);
        const EnclosureAnalysis atMax = make(power);
        const double velocity = atMax.valueAt(Q::PortVelocity, f);
        QVERIFY(power <= without * (1 + 1e-12));
        QVERIFY2(velocity <= limit * (1 + 1e-9), qPrintable(QString::number(f)));
        if (power < without * (1 - 1e-9)) {
            ++binding;
            QVERIFY(std::fabs(velocity / limit - 1) < 1e-9);
        }
        QVERIFY(std::fabs(limited.valueAt(Q::MaxSpl, f) - atMax.valueAt(Q::Spl, f)) < 1e-9);
    }
    // Around the tuning the port moves the most air: there the velocity binds.
    QVERIFY(binding > 0);

    // A port without area cannot carry the limit: the maximum power says why.
    PortedBox noArea(1, 100, 30, 0, 0, 7);
    EnclosureAnalysis none(speaker, noArea, 1, 1.0);
    none.setPortVelocityLimit(limit);
    QCOMPARE(none.missingFor(Q::MaxPower), EnclosureAnalysis::Missing::PortArea);
}

VENTARO_TEST_GUILESS_MAIN(TestPortFit)
#include "tst_portfit.moc"
