#include "model/enclosureanalysis.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/signalchain.h"
#include "model/wiring.h"
#include "testenvironment.h"

#include <QTest>

#include <cmath>
#include <complex>

using Q = EnclosureAnalysis::Quantity;
using Missing = EnclosureAnalysis::Missing;
using Stage = SignalStage;
using Family = SignalStage::Family;
Q_DECLARE_METATYPE(SignalStage)
Q_DECLARE_METATYPE(Wiring)

namespace {

constexpr double pi = 3.141592653589793;

double decibels(double factor)
{
    return 20 * std::log10(factor);
}

// An 8" woofer with every value the circuit needs.
Speaker woofer(int coils = 1)
{
    Speaker s;
    s.setVendor(QStringLiteral("Test"));
    s.setModel(QStringLiteral("W8"));
    s.setFs(32);
    s.setVas(45);
    s.setRe(5.6);
    s.setQts(0.38);
    s.setQms(4.1);
    s.setQes(0.42);
    s.setSd(0.0214);
    s.setPe(80);
    s.setLe(0.9);
    s.setXmax(6);
    s.setBl(9.87);
    s.setVc(coils);
    return s;
}

PortedBox vented(double litres)
{
    return PortedBox(1, litres, 30, 10, 20, 7); // one port of 10 cm
}

// The phase of z folded into (-pi, pi].
double phase(std::complex<double> z)
{
    return std::arg(z);
}

bool near(double a, double b, double relative)
{
    return std::fabs(a - b) <= relative * std::fmax(std::fabs(a), std::fabs(b)) + 1e-12;
}

} // namespace

class TestSignalChain : public QObject
{
    Q_OBJECT

private slots:
    // Butterworth: |H|^2 = 1/(1 + (f/fc)^2n) (low pass), the phase -n*45 degrees at fc.
    void butterworth_data();
    void butterworth();
    // Linkwitz-Riley: -6 dB at fc, and low and high pass sum to an all pass (orders 4, 8).
    void linkwitzRiley_data();
    void linkwitzRiley();
    void bessel();
    void linkwitzTransform();
    void peakingEq_data();
    void peakingEq();
    void roomGain();
    void chainMultipliesMagnitudesAndAddsPhases();
    void boost();
    void problems_data();
    void problems();

    // The circuit with a chain: SPL and excursion follow |H|, the maximum power 1/|H|^2.
    void analysisFollowsChain_data();
    void analysisFollowsChain();
    void roomGainLiftsPressureOnly();
    void chainGroupDelay();
    void chainLevelCurve();
    void seriesDriversShareVoltage_data();
    void seriesDriversShareVoltage();
    void seriesResistanceDividesVoltage();
    void dualCoilsInSeries();
    void isobaricPairIsOneDriverInTwiceTheBox();
    void wiringRefused_data();
    void wiringRefused();
    void groupDelayMatchesPhaseSlope_data();
    void groupDelayMatchesPhaseSlope();
};

void TestSignalChain::butterworth_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("highPass");
    for (int order = 1; order <= 8; ++order) {
        QTest::addRow("lp%d", order) << order << false;
        QTest::addRow("hp%d", order) << order << true;
    }
}

void TestSignalChain::butterworth()
{
    QFETCH(int, order);
    QFETCH(bool, highPass);
    const double fc = 80;
    const Stage stage = highPass ? Stage::highPass(Family::Butterworth, order, fc)
                                 : Stage::lowPass(Family::Butterworth, order, fc);
    for (double ratio : {0.25, 0.5, 1.0, 2.0, 3.0}) {
        const double x = highPass ? 1 / ratio : ratio;
        const double expected = 1 / std::sqrt(1 + std::pow(x, 2 * order));
        QVERIFY2(near(std::abs(stage.response(fc * ratio)), expected, 1e-12),
                 qPrintable(QString::number(ratio)));
    }
    const std::complex<double> expectedPhase =
        std::polar(1.0, (highPass ? 1 : -1) * order * pi / 4);
    QVERIFY(std::abs(stage.response(fc) / std::abs(stage.response(fc)) - expectedPhase) < 1e-12);
}

void TestSignalChain::linkwitzRiley_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("lr2") << 2;
    QTest::newRow("lr4") << 4;
    QTest::newRow("lr8") << 8;
}

void TestSignalChain::linkwitzRiley()
{
    QFETCH(int, order);
    const double fc = 120;
    const Stage low = Stage::lowPass(Family::LinkwitzRiley, order, fc);
    const Stage high = Stage::highPass(Family::LinkwitzRiley, order, fc);
    QVERIFY(near(std::abs(low.response(fc)), 0.5, 1e-12));
    QVERIFY(near(std::abs(high.response(fc)), 0.5, 1e-12));
    // The square of a Butterworth of half the order, at every frequency.
    const Stage half = Stage::lowPass(Family::Butterworth, order / 2, fc);
    for (double f : {20.0, 77.0, 120.0, 300.0}) {
        const auto squared = half.response(f) * half.response(f);
        QVERIFY(std::abs(low.response(f) - squared) < 1e-12);
        if (order != 2) // LR2's halves sum with a notch at fc unless one is inverted
            QVERIFY(near(std::abs(low.response(f) + high.response(f)), 1.0, 1e-12));
    }
}

void TestSignalChain::bessel()
{
    // The phase-normalised Bessel 3/(p^2 + 3p + 3) is -3 dB at p = j*1.36165 (the
    // tabulated frequency normalising factor of the second order).
    const double fc = 50;
    const Stage low = Stage::lowPass(Family::Bessel, 2, fc);
    const Stage high = Stage::highPass(Family::Bessel, 2, fc);
    for (double ratio : {0.3, 1.0, 2.5}) {
        const std::complex<double> p(0, 1.361654 * ratio);
        const auto reference = 3.0 / (p * p + 3.0 * p + 3.0);
        QVERIFY2(std::abs(low.response(fc * ratio) - reference) < 1e-6,
                 qPrintable(QString::number(ratio)));
        const std::complex<double> q =
            1.0 / std::complex<double>(0, ratio / 1.361654); // s/wc -> wc/s
        QVERIFY(std::abs(high.response(fc * ratio) - 3.0 / (q * q + 3.0 * q + 3.0)) < 1e-6);
    }
    QVERIFY(near(decibels(std::abs(low.response(fc))), -3.0103, 1e-4));
    QVERIFY(!SignalStage::hasOrder(Family::Bessel, 4));
}

void TestSignalChain::linkwitzTransform()
{
    const Stage stage = Stage::linkwitzTransform(40, 0.9, 20, 0.5);
    // Far below: (f0/fp)^2; far above: 1; the same f and Q: nothing at all.
    QVERIFY(near(std::abs(stage.response(0.01)), 4.0, 1e-6));
    QVERIFY(near(std::abs(stage.response(1e6)), 1.0, 1e-5));
    const Stage identity = Stage::linkwitzTransform(35, 0.7, 35, 0.7);
    for (double f : {5.0, 35.0, 400.0})
        QVERIFY(std::abs(identity.response(f) - 1.0) < 1e-12);
    // f0 = fp: at that frequency only the damping terms remain, Qp/Q0.
    const Stage damping = Stage::linkwitzTransform(30, 1.2, 30, 0.6);
    QVERIFY(std::abs(damping.response(30) - 0.5) < 1e-12);
}

void TestSignalChain::peakingEq_data()
{
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::newRow("boost") << 6.0 << 2.0;
    QTest::newRow("cut") << -9.0 << 0.7;
    QTest::newRow("flat") << 0.0 << 4.0;
}

void TestSignalChain::peakingEq()
{
    QFETCH(double, gain);
    QFETCH(double, q);
    const double f0 = 63;
    const Stage stage = Stage::peakingEq(f0, q, gain);
    const auto atCentre = stage.response(f0);
    QVERIFY(near(std::abs(atCentre), std::pow(10.0, gain / 20), 1e-12));
    QVERIFY(std::fabs(phase(atCentre)) < 1e-12);
    // Half the gain in dB where x - 1/x = +-1/Q, x = f/f0 (the cookbook's bandwidth).
    const double upper = (1 / q + std::sqrt(1 / (q * q) + 4)) / 2;
    for (double x : {upper, 1 / upper})
        QVERIFY(std::fabs(decibels(std::abs(stage.response(f0 * x))) - gain / 2) < 1e-9);
    // A cut of the same size undoes it.
    const Stage inverse = Stage::peakingEq(f0, q, -gain);
    for (double f : {10.0, 50.0, 900.0})
        QVERIFY(std::abs(stage.response(f) * inverse.response(f) - 1.0) < 1e-12);
}

void TestSignalChain::roomGain()
{
    const Stage room = Stage::roomGain(40, 15);
    QCOMPARE(room.pressureFactor(40), 1.0);
    QCOMPARE(room.pressureFactor(400), 1.0);
    QVERIFY(near(decibels(room.pressureFactor(20)), 20 * std::log10(4.0), 1e-12)); // 12 dB/oct
    QVERIFY(near(decibels(room.pressureFactor(5)), 15, 1e-12));                    // capped
    QCOMPARE(room.response(20), std::complex<double>(1.0));
}

void TestSignalChain::chainMultipliesMagnitudesAndAddsPhases()
{
    // At 60 Hz: a Butterworth high pass of order 2 at 60 Hz gives 1/sqrt(2) at +90
    // degrees, a 6 dB peak there 10^(6/20) at 0 degrees, a first order low pass
    // 1/sqrt(2) at -45 degrees.
    SignalChain chain;
    chain.stages = {Stage::highPass(Family::Butterworth, 2, 60), Stage::peakingEq(60, 1.5, 6),
                    Stage::lowPass(Family::Butterworth, 1, 60)};
    const ChainResponse response(chain);
    const auto h = response.at(2 * pi * 60);
    QVERIFY(near(std::abs(h), std::pow(10.0, 6.0 / 20) / 2, 1e-12));
    QVERIFY(std::fabs(phase(h) - (pi / 2 - pi / 4)) < 1e-12);
    // Chains of the same stages in another order are the same H.
    SignalChain reversed;
    reversed.stages.assign(chain.stages.rbegin(), chain.stages.rend());
    QVERIFY(std::abs(ChainResponse(reversed).at(2 * pi * 60) - h) < 1e-12);
    QVERIFY(chain.hasLowPass());
}

void TestSignalChain::boost()
{
    SignalChain chain;
    QCOMPARE(chain.maxBoost({10, 20, 40}).decibels, 0.0);
    chain.stages = {Stage::highPass(Family::Butterworth, 4, 15), Stage::peakingEq(40, 2, 6)};
    const SignalChain::Boost boost = chain.maxBoost({10, 20, 40, 80});
    QCOMPARE(boost.frequency, 40.0);
    QVERIFY(std::fabs(boost.decibels - 6) < 0.05); // the high pass takes a little off
    // A Linkwitz transform from 40 Hz to 20 Hz at equal Q lifts the bottom by up to 12 dB.
    chain.stages = {Stage::linkwitzTransform(40, 0.707, 20, 0.707)};
    QVERIFY(std::fabs(chain.maxBoost({1e-3, 100}).decibels - 12.0412) < 1e-3);
    // Cuts and room gain are no boost.
    chain.stages = {Stage::peakingEq(40, 2, -6), Stage::roomGain(50, 10)};
    QCOMPARE(chain.maxBoost({10, 40, 100}).decibels, 0.0);
}

void TestSignalChain::problems_data()
{
    QTest::addColumn<SignalStage>("stage");
    QTest::addColumn<int>("problem");
    using P = SignalStage::Problem;
    QTest::newRow("bw9") << Stage::highPass(Family::Butterworth, 9, 20) << int(P::Order);
    QTest::newRow("lr3") << Stage::highPass(Family::LinkwitzRiley, 3, 20) << int(P::Order);
    QTest::newRow("bessel3") << Stage::lowPass(Family::Bessel, 3, 20) << int(P::Order);
    QTest::newRow("zero Hz") << Stage::lowPass(Family::Butterworth, 2, 0) << int(P::Frequency);
    QTest::newRow("NaN Hz") << Stage::lowPass(Family::Butterworth, 2, std::nan(""))
                            << int(P::Frequency);
    QTest::newRow("lt Q") << Stage::linkwitzTransform(40, 0.7, 20, 0) << int(P::Q);
    QTest::newRow("lt fp") << Stage::linkwitzTransform(40, 0.7, -20, 0.5) << int(P::Frequency);
    QTest::newRow("peq gain") << Stage::peakingEq(40, 1, 31) << int(P::Gain);
    QTest::newRow("room negative") << Stage::roomGain(40, -3) << int(P::Gain);
    QTest::newRow("fine") << Stage::highPass(Family::LinkwitzRiley, 8, 20) << int(P::None);
}

void TestSignalChain::problems()
{
    QFETCH(SignalStage, stage);
    QFETCH(int, problem);
    QCOMPARE(int(stage.problem()), problem);
}

void TestSignalChain::analysisFollowsChain_data()
{
    QTest::addColumn<SignalStage>("stage");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("factor"); // |H| there, in closed form
    QTest::newRow("bw2 hp at fc") << Stage::highPass(Family::Butterworth, 2, 25) << 25.0
                                  << 1 / std::sqrt(2.0);
    QTest::newRow("lr4 lp at fc") << Stage::lowPass(Family::LinkwitzRiley, 4, 80) << 80.0 << 0.5;
    QTest::newRow("peq at f0") << Stage::peakingEq(40, 3, 6) << 40.0 << std::pow(10.0, 6.0 / 20);
    QTest::newRow("lt f0 = fp") << Stage::linkwitzTransform(30, 1.2, 30, 0.6) << 30.0 << 0.5;
}

void TestSignalChain::analysisFollowsChain()
{
    QFETCH(SignalStage, stage);
    QFETCH(double, frequency);
    QFETCH(double, factor);
    SignalChain chain;
    chain.stages = {stage};
    for (int kind = 0; kind < 2; ++kind) {
        const EnclosureAnalysis plain = kind == 0
                                            ? EnclosureAnalysis(woofer(), SealedBox(30), 2, 10)
                                            : EnclosureAnalysis(woofer(), vented(50), 2, 10);
        EnclosureAnalysis filtered = plain;
        filtered.setChain(chain);
        const double f = frequency;
        QVERIFY(
            near(filtered.valueAt(Q::Spl, f) - plain.valueAt(Q::Spl, f), decibels(factor), 1e-9));
        QVERIFY(near(filtered.valueAt(Q::Excursion, f), factor * plain.valueAt(Q::Excursion, f),
                     1e-12));
        QVERIFY(near(filtered.valueAt(Q::MaxPower, f),
                     plain.valueAt(Q::MaxPower, f) / (factor * factor), 1e-12));
        // Both limits move with |H|^2, so the loudest the box plays there is the same.
        QVERIFY(near(filtered.valueAt(Q::MaxSpl, f), plain.valueAt(Q::MaxSpl, f), 1e-12));
        // The amplifier's load is no part of the chain.
        QCOMPARE(filtered.valueAt(Q::Impedance, f), plain.valueAt(Q::Impedance, f));
        if (kind == 1)
            QVERIFY(near(filtered.valueAt(Q::PortVelocity, f),
                         factor * plain.valueAt(Q::PortVelocity, f), 1e-12));
    }
}

void TestSignalChain::roomGainLiftsPressureOnly()
{
    SignalChain chain;
    chain.stages = {Stage::roomGain(60, 9)};
    const EnclosureAnalysis plain(woofer(), SealedBox(30), 1, 5);
    EnclosureAnalysis room = plain;
    room.setChain(chain);
    QVERIFY(near(room.valueAt(Q::Spl, 30) - plain.valueAt(Q::Spl, 30), 9, 1e-9));
    QVERIFY(near(room.valueAt(Q::Spl, 42.4264068711929) - plain.valueAt(Q::Spl, 42.4264068711929),
                 decibels(2), 1e-9)); // half an octave below 60 Hz: (sqrt(2))^2
    QVERIFY(near(room.valueAt(Q::MaxSpl, 30) - plain.valueAt(Q::MaxSpl, 30), 9, 1e-9));
    QCOMPARE(room.valueAt(Q::Excursion, 30), plain.valueAt(Q::Excursion, 30));
    QCOMPARE(room.valueAt(Q::MaxPower, 30), plain.valueAt(Q::MaxPower, 30));
    QCOMPARE(room.valueAt(Q::Spl, 200), plain.valueAt(Q::Spl, 200));
}

void TestSignalChain::chainLevelCurve()
{
    // A second order Butterworth high pass is 3.01 dB down at its corner and falls 12 dB
    // an octave below it; room gain then adds its 12 dB an octave below its corner, up to
    // its maximum. The curve needs no driver: a chain stands before the amplifier.
    SignalChain chain;
    chain.stages = {Stage::highPass(Family::Butterworth, 2, 40), Stage::roomGain(80, 9)};
    Speaker none;
    EnclosureAnalysis a(none, SealedBox(30), 0, 1);
    a.setChain(chain);
    QCOMPARE(a.missingFor(Q::Chain), Missing::None);
    QVERIFY(near(a.valueAt(Q::Chain, 40), decibels(1 / std::sqrt(2.0)) + 9, 1e-9));
    // Well above both corners the chain adds nothing.
    QVERIFY(std::fabs(a.valueAt(Q::Chain, 20000)) < 0.01);
    // |H| of the high pass at f: (f/fc)^2 / sqrt(1 + (f/fc)^4).
    const double x = 10.0 / 40;
    QVERIFY(
        near(a.valueAt(Q::Chain, 10), decibels(x * x / std::sqrt(1 + x * x * x * x)) + 9, 1e-9));
    // Without a chain, a flat 0 dB.
    const EnclosureAnalysis plain(woofer(), SealedBox(30), 1, 1);
    QCOMPARE(plain.valueAt(Q::Chain, 25), 0.0);
    QCOMPARE(EnclosureAnalysis::quantityName(Q::Chain), QStringLiteral("chain"));
}

void TestSignalChain::chainGroupDelay()
{
    // A first order low pass delays by (1/wc)/(1 + (w/wc)^2): 1/(2*wc) at its corner.
    SignalChain chain;
    chain.stages = {Stage::lowPass(Family::Butterworth, 1, 50)};
    const EnclosureAnalysis plain(woofer(), vented(40), 1);
    EnclosureAnalysis filtered = plain;
    filtered.setChain(chain);
    const double added =
        filtered.valueAt(Q::GroupDelay, 50) - plain.valueAt(Q::GroupDelay, 50); // ms
    QVERIFY(near(added, 1000 / (2 * 2 * pi * 50), 1e-9));
    // An all pass pair (LR4 low and high pass summed) is not a chain, but two LR4 high
    // passes in a row delay twice as one.
    chain.stages = {Stage::highPass(Family::LinkwitzRiley, 4, 30)};
    EnclosureAnalysis once = plain;
    once.setChain(chain);
    chain.stages.push_back(chain.stages.front());
    EnclosureAnalysis twice = plain;
    twice.setChain(chain);
    const double base = plain.valueAt(Q::GroupDelay, 45);
    QVERIFY(near(twice.valueAt(Q::GroupDelay, 45) - base,
                 2 * (once.valueAt(Q::GroupDelay, 45) - base), 1e-9));
}

void TestSignalChain::seriesDriversShareVoltage_data()
{
    QTest::addColumn<int>("drivers");
    QTest::addColumn<Wiring>("wiring");
    QTest::addColumn<int>("perString"); // drivers in series on each string
    Wiring series;
    series.layout = Wiring::Layout::Series;
    Wiring groups;
    groups.layout = Wiring::Layout::SeriesParallel;
    groups.seriesCount = 2;
    Wiring threes = groups;
    threes.seriesCount = 3;
    QTest::newRow("2 in series") << 2 << series << 2;
    QTest::newRow("4 in series") << 4 << series << 4;
    QTest::newRow("2x2") << 4 << groups << 2;
    QTest::newRow("3x2") << 6 << threes << 3;
    QTest::newRow("1x4") << 4 << Wiring() << 1;
}

void TestSignalChain::seriesDriversShareVoltage()
{
    // With s drivers in series each gets 1/s of the voltage: the same as all in parallel at
    // 1/s^2 of the power; the amplifier sees s^2 times the parallel load.
    QFETCH(int, drivers);
    QFETCH(Wiring, wiring);
    QFETCH(int, perString);
    const double s2 = double(perString) * perString;
    const double power = 20;
    EnclosureAnalysis wired(woofer(), vented(60), drivers, power);
    wired.setWiring(wiring);
    const EnclosureAnalysis parallel(woofer(), vented(60), drivers, power / s2);
    QCOMPARE(wired.missingFor(Q::Spl), Missing::None);
    for (double f : {15.0, 31.0, 90.0}) {
        QVERIFY(near(wired.valueAt(Q::Spl, f), parallel.valueAt(Q::Spl, f), 1e-12));
        QVERIFY(near(wired.valueAt(Q::Excursion, f), parallel.valueAt(Q::Excursion, f), 1e-12));
        QVERIFY(
            near(wired.valueAt(Q::PortVelocity, f), parallel.valueAt(Q::PortVelocity, f), 1e-12));
        QVERIFY(
            near(wired.valueAt(Q::Impedance, f), s2 * parallel.valueAt(Q::Impedance, f), 1e-12));
        QVERIFY(near(wired.valueAt(Q::MaxPower, f), s2 * parallel.valueAt(Q::MaxPower, f), 1e-12));
        QVERIFY(near(wired.valueAt(Q::GroupDelay, f), parallel.valueAt(Q::GroupDelay, f), 1e-9));
    }
}

void TestSignalChain::seriesResistanceDividesVoltage()
{
    Wiring wiring;
    wiring.seriesResistance = 1.5;
    const EnclosureAnalysis plain(woofer(), SealedBox(25), 2, 8);
    EnclosureAnalysis resisted = plain;
    resisted.setWiring(wiring);
    for (double f : {20.0, 60.0, 500.0}) {
        const std::complex<double> load = plain.impedanceAt(f);
        QVERIFY(std::abs(resisted.impedanceAt(f) - (load + 1.5)) < 1e-12);
        const double divider = std::abs(load / (load + 1.5));
        QVERIFY(
            near(resisted.valueAt(Q::Spl, f) - plain.valueAt(Q::Spl, f), decibels(divider), 1e-9));
        QVERIFY(near(resisted.valueAt(Q::Excursion, f), divider * plain.valueAt(Q::Excursion, f),
                     1e-12));
    }
}

void TestSignalChain::dualCoilsInSeries()
{
    // A dual coil driver's data are its coils in parallel; in series each coil has
    // twice the resistance and half the voltage: four times the load, and the cone
    // moves as with the coils in parallel at a quarter of the power.
    Wiring series;
    series.coils = Wiring::Coils::Series;
    EnclosureAnalysis coilsInSeries(woofer(2), SealedBox(30), 1, 40);
    coilsInSeries.setWiring(series);
    const EnclosureAnalysis coilsInParallel(woofer(2), SealedBox(30), 1, 10);
    const EnclosureAnalysis singleCoil(woofer(1), SealedBox(30), 1, 10);
    for (double f : {20.0, 45.0, 300.0}) {
        QVERIFY(near(coilsInSeries.valueAt(Q::Spl, f), coilsInParallel.valueAt(Q::Spl, f), 1e-12));
        QVERIFY(near(coilsInSeries.valueAt(Q::Impedance, f),
                     4 * coilsInParallel.valueAt(Q::Impedance, f), 1e-12));
        QVERIFY(near(coilsInParallel.valueAt(Q::Spl, f), singleCoil.valueAt(Q::Spl, f), 1e-12));
    }
    // A single coil driver has nothing to join.
    EnclosureAnalysis single(woofer(1), SealedBox(30), 1, 10);
    single.setWiring(series);
    QCOMPARE(single.valueAt(Q::Spl, 45), singleCoil.valueAt(Q::Spl, 45));
}

void TestSignalChain::isobaricPairIsOneDriverInTwiceTheBox()
{
    // A pair has half the Vas and twice Mms: in a box Vb it moves as one driver in 2*Vb
    // (the same ratio Vas/Vb; a vented box the same tuning and QL), at the coil
    // voltage, which the power sets from both drivers: P for the pair is P/2 for one.
    Wiring pair;
    pair.mounting = Wiring::Mounting::Compound;
    for (int kind = 0; kind < 2; ++kind) {
        EnclosureAnalysis isobaric = kind == 0 ? EnclosureAnalysis(woofer(), SealedBox(20), 2, 10)
                                               : EnclosureAnalysis(woofer(), vented(30), 2, 10);
        isobaric.setWiring(pair);
        const EnclosureAnalysis single = kind == 0
                                             ? EnclosureAnalysis(woofer(), SealedBox(40), 1, 5)
                                             : EnclosureAnalysis(woofer(), vented(60), 1, 5);
        for (double f : {18.0, 30.0, 70.0, 250.0}) {
            QVERIFY(near(isobaric.valueAt(Q::Spl, f), single.valueAt(Q::Spl, f), 1e-12));
            QVERIFY(
                near(isobaric.valueAt(Q::Excursion, f), single.valueAt(Q::Excursion, f), 1e-12));
            // Its two coils in parallel: half the load of the one driver.
            QVERIFY(near(isobaric.valueAt(Q::Impedance, f), single.valueAt(Q::Impedance, f) / 2,
                         1e-12));
            // Twice the thermal limit, the same excursion limit at twice the power.
            QVERIFY(
                near(isobaric.valueAt(Q::MaxPower, f), 2 * single.valueAt(Q::MaxPower, f), 1e-12));
            QVERIFY(
                near(isobaric.valueAt(Q::GroupDelay, f), single.valueAt(Q::GroupDelay, f), 1e-9));
        }
    }
}

void TestSignalChain::wiringRefused_data()
{
    QTest::addColumn<int>("drivers");
    QTest::addColumn<Wiring>("wiring");
    QTest::addColumn<Missing>("missing");
    Wiring pairs;
    pairs.mounting = Wiring::Mounting::PushPull;
    Wiring groups;
    groups.layout = Wiring::Layout::SeriesParallel;
    groups.seriesCount = 2;
    Wiring negative;
    negative.seriesResistance = -0.1;
    QTest::newRow("3 in pairs") << 3 << pairs << Missing::Isobaric;
    QTest::newRow("1 in pairs") << 1 << pairs << Missing::Isobaric;
    QTest::newRow("3 in twos") << 3 << groups << Missing::Wiring;
    QTest::newRow("negative ohms") << 2 << negative << Missing::Wiring;
    QTest::newRow("4 in pairs") << 4 << pairs << Missing::None;
}

void TestSignalChain::wiringRefused()
{
    QFETCH(int, drivers);
    QFETCH(Wiring, wiring);
    QFETCH(Missing, missing);
    EnclosureAnalysis analysis(woofer(), SealedBox(30), drivers);
    analysis.setWiring(wiring);
    QCOMPARE(analysis.missingFor(Q::Spl), missing);
    QCOMPARE(analysis.missingFor(Q::Impedance), missing);
    if (missing != Missing::None)
        QVERIFY(std::isnan(analysis.valueAt(Q::Excursion, 40)));
}

void TestSignalChain::groupDelayMatchesPhaseSlope_data()
{
    QTest::addColumn<Wiring>("wiring");
    QTest::addColumn<bool>("withChain");
    Wiring resisted;
    resisted.seriesResistance = 2;
    Wiring everything = resisted;
    everything.mounting = Wiring::Mounting::Clamshell;
    everything.layout = Wiring::Layout::Series;
    QTest::newRow("resistance") << resisted << false;
    QTest::newRow("resistance, chain") << resisted << true;
    QTest::newRow("isobaric in series, chain") << everything << true;
}

void TestSignalChain::groupDelayMatchesPhaseSlope()
{
    // The closed-form group delay against the slope of the pressure's phase.
    QFETCH(Wiring, wiring);
    QFETCH(bool, withChain);
    EnclosureAnalysis analysis(woofer(), vented(50), 2);
    analysis.setWiring(wiring);
    if (withChain) {
        SignalChain chain;
        chain.stages = {Stage::highPass(Family::Bessel, 2, 22), Stage::peakingEq(35, 2, 4),
                        Stage::linkwitzTransform(40, 0.8, 30, 0.6)};
        analysis.setChain(chain);
    }
    for (double f : {20.0, 33.0, 80.0}) {
        const double h = f * 1e-6;
        const double slope =
            std::arg(analysis.pressureAt(f + h) / analysis.pressureAt(f - h)) / (2 * pi * 2 * h);
        QVERIFY2(near(analysis.valueAt(Q::GroupDelay, f), -1000 * slope, 1e-5),
                 qPrintable(QString::number(f)));
    }
}

VENTARO_TEST_GUILESS_MAIN(TestSignalChain)
#include "tst_signalchain.moc"
