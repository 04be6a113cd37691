/*
 * Checks the relative frequency response that EnclosureResponse computes for sealed, ported and
 * bandpass boxes. It covers fixed levels at a few frequencies, agreement with the fourth-order
 * Butterworth formula and with an independent vented-box circuit, asymptotic slopes, and drivers
 * scaling against volume. It also covers the box-kind numbering, the logarithmic frequency grid
 * and non-finite results for empty parameters. Each test builds a driver with driver(), a box and
 * an EnclosureResponse over them, then compares responseAt in dB against values worked out here.
 */
#include "model/bandpassbox.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "testhelpers.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <limits>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double infinity = std::numeric_limits<double>::infinity();

// The vented box as its acoustic circuit (Small 1973), scaled to Mas = 1 and a source
// pressure of 1: the driver's series Rat, Mas and Cas, loaded by the box, which is Cab
// in parallel with the port's mass Map and the leakage resistance Ral. The volume
// velocity that leaves the box (cone, port and leak together) is the one into Cab;
// far above resonance it tends to 1/(s*Mas), which is 0 dB.
double ventedCircuitLevel(double fs, double qts, double alpha, double fb, double ql, double f)
{
    using Complex = std::complex<double>;
    const double omegaS = 2 * pi * fs;
    const double omegaB = 2 * pi * fb;
    const double mas = 1;
    // Cas follows from the driver's resonance, omegaS^2 = 1/(Mas*Cas), with Mas fixed at 1.
    const double cas = 1 / (omegaS * omegaS * mas);
    // The Q of a series circuit is omegaS*Mas/Rat, so Rat = omegaS*Mas/Qts.
    const double rat = omegaS * mas / qts;
    // alpha is the compliance ratio Cas/Cab, so the box compliance is Cas divided by it; alpha 2
    // gives a box half as compliant as the suspension.
    const double cab = cas / alpha;
    // The port mass resonates with Cab at the box frequency, omegaB^2 = 1/(Map*Cab).
    const double map = 1 / (omegaB * omegaB * cab);
    // A parallel resistance has Q = Ral*omegaB*Cab, so Ral = QL/(omegaB*Cab); QL of infinity makes
    // 1/Ral zero, the lossless box.
    const double ral = ql / (omegaB * cab);
    const Complex s(0, 2 * pi * f);
    // Admittance of the box load: Cab, the port mass and the leak are in parallel, so their
    // admittances add.
    const Complex box = s * cab + 1.0 / (s * map) + 1.0 / ral;
    // With unit source pressure, the cone's volume velocity is the reciprocal of the series
    // impedance of the driver plus the box load 1/box.
    const Complex cone = 1.0 / (rat + s * mas + 1.0 / (s * cas) + 1.0 / box);
    // Current divider: the share of the cone's volume velocity flowing into Cab is its admittance
    // s*cab over the whole admittance box.
    const Complex out = cone * s * cab / box;
    // Multiplying by s*Mas normalises the level so it tends to 0 dB far above resonance, where out
    // approaches 1/(s*Mas).
    return 20 * std::log10(std::abs(s * mas * out));
}

} // namespace

class TestEnclosureResponse : public QObject
{
    Q_OBJECT

private:
    // Column layout for levels_data: each row holds a frequency and the expected dB of each box
    // kind there.
    static void levels_columns()
    {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("sealed");
        QTest::addColumn<double>("ported");
        QTest::addColumn<double>("bandpass");
    }

private slots:
    void levels_data()
    {
        levels_columns();
        // The ported levels are ventedCircuitLevel's.
        QTest::newRow("10 Hz") << 10.0 << -29.941 << -36.353 << -34.047;
        QTest::newRow("30 Hz") << 30.0 << -10.969 << -6.132 << -8.952;
        QTest::newRow("55.5 Hz") << 55.5 << -2.617 << -0.506 << -3.919;
        // At 200 Hz sealed and ported sit near 0 dB, while the bandpass is already far down its
        // upper slope.
        QTest::newRow("200 Hz") << 200.0 << 0.047 << 0.070 << -18.095;
    }

    void levels()
    {
        QFETCH(double, f);
        QFETCH(double, sealed);
        QFETCH(double, ported);
        QFETCH(double, bandpass);
        // Every box here is driven by two drivers, the third argument of EnclosureResponse.
        const SealedBox s(40);
        const PortedBox p(1, 60, 28, 0, 0, 7);
        const BandPassBox b(1, 20, 15, 60, 0, 0, 10000);
        // The expected values carry three decimals, so the tolerance is a thousandth of a dB.
        QVERIFY(std::fabs(EnclosureResponse(driver(), s, 2).responseAt(f) - sealed) < 0.001);
        QVERIFY(std::fabs(EnclosureResponse(driver(), p, 2).responseAt(f) - ported) < 0.001);
        QVERIFY(std::fabs(EnclosureResponse(driver(), b, 2).responseAt(f) - bandpass) < 0.001);
    }

    // A lossless vented box of Qts 0.383, alpha 1.414 tuned to Fs is the fourth-order
    // Butterworth high-pass (B4): |s^4/(s^4 + 2.613 s^3 + 3.414 s^2 + 2.613 s + 1)|
    // with s normalised to Fs.
    void ventedButterworth()
    {
        const Speaker s = driver(30, 141.4, 0.383);
        // A loss factor of infinity removes the leak; volume 100 against Vas 141.4 gives alpha
        // 1.414, tuned to the driver's 30 Hz.
        const PortedBox box(1, 100, 30, 0, 0, infinity);
        const EnclosureResponse response(s, box, 1);
        for (double f : EnclosureResponse::frequencyGrid(3, 300)) {
            // p is s normalised to Fs, that is j*f/30.
            const std::complex<double> p(0, f / 30);
            const std::complex<double> p2 = p * p;
            const double b4 =
                20 * std::log10(std::abs(
                         p2 * p2 / (p2 * p2 + 2.613 * p2 * p + 3.414 * p2 + 2.613 * p + 1.0)));
            QVERIFY2(
                std::fabs(response.responseAt(f) - b4) < 0.01,
                qPrintable(
                    QString("%1 Hz: %2 dB, B4 %3 dB").arg(f).arg(response.responseAt(f)).arg(b4)));
        }
        // At p = j the B4 denominator is -1.414, so the magnitude is 1/sqrt(2) and the level is
        // -3.01 dB at the corner.
        QVERIFY(std::fabs(response.responseAt(30) + 3.01) < 0.01);
    }

    // With leakage losses the vented response is its circuit's, at every QL.
    void ventedCircuit_data()
    {
        QTest::addColumn<Speaker>("speaker");
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("tuning");
        QTest::addColumn<double>("ql");
        QTest::newRow("QL 7") << driver() << 2 << 60.0 << 28.0 << 7.0;
        QTest::newRow("QL 5") << driver() << 2 << 60.0 << 28.0 << 5.0;
        QTest::newRow("QL 100") << driver() << 2 << 60.0 << 28.0 << 100.0;
        QTest::newRow("lossless") << driver() << 2 << 60.0 << 28.0 << infinity;
        // The same driver and box as ventedButterworth but with leakage, so only the circuit, not
        // the B4 formula, gives the expected level.
        QTest::newRow("B4 with QL 7") << driver(30, 141.4, 0.383) << 1 << 100.0 << 30.0 << 7.0;
        QTest::newRow("small box tuned high, QL 3")
            << driver(40, 30, 0.3) << 1 << 20.0 << 55.0 << 3.0;
    }

    void ventedCircuit()
    {
        QFETCH(Speaker, speaker);
        QFETCH(int, drivers);
        QFETCH(double, volume);
        QFETCH(double, tuning);
        QFETCH(double, ql);
        const PortedBox box(1, volume, tuning, 0, 0, ql);
        const EnclosureResponse response(speaker, box, drivers);
        // Several drivers share the box, so their Vas adds: two drivers in volume 60 give alpha
        // 2*Vas/60.
        const double alpha = drivers * speaker.getVas() / volume;
        // Four decades at a 1e-6 dB tolerance: the model must reproduce the circuit, not just
        // approximate it.
        for (double f : EnclosureResponse::frequencyGrid(1, 10000)) {
            const double expected =
                ventedCircuitLevel(speaker.getFs(), speaker.getQts(), alpha, tuning, ql, f);
            QVERIFY2(std::fabs(response.responseAt(f) - expected) < 1e-6,
                     qPrintable(QString("%1 Hz: %2 dB, circuit %3 dB")
                                    .arg(f)
                                    .arg(response.responseAt(f), 0, 'g', 10)
                                    .arg(expected, 0, 'g', 10)));
        }
    }

    void kinds()
    {
        const SealedBox s;
        const PortedBox p;
        const BandPassBox b;
        QCOMPARE(EnclosureResponse(driver(), s, 1).getKind(), BoxKind::Sealed);
        QCOMPARE(EnclosureResponse(driver(), p, 1).getKind(), BoxKind::Ported);
        QCOMPARE(EnclosureResponse(driver(), b, 1).getKind(), BoxKind::BandPass);
        // The numbers are the window's tabs and what project files store.
        QCOMPARE(int(BoxKind::Sealed), 0);
        QCOMPARE(int(BoxKind::Ported), 1);
        QCOMPARE(int(BoxKind::BandPass), 2);
        QCOMPARE(int(BoxKind::PassiveRadiator), 3);
        // isBoxKind accepts only 0 to 3; the neighbours on both sides are rejected.
        QVERIFY(!isBoxKind(-1) && !isBoxKind(4));
    }

    void doublingDriversAndVolumes()
    {
        // Doubling both the driver count and each volume keeps drivers*Vas/volume, so the curves
        // must agree to floating-point precision; for the bandpass the second and third arguments
        // double and the last stays 60.
        const SealedBox s1(40), s2(80);
        const PortedBox p1(1, 60, 28), p2(1, 120, 28);
        const BandPassBox b1(1, 20, 15, 60), b2(1, 40, 30, 60);
        for (double f : EnclosureResponse::frequencyGrid(10, 1000)) {
            QVERIFY(qFuzzyCompare(EnclosureResponse(driver(), s1, 1).responseAt(f),
                                  EnclosureResponse(driver(), s2, 2).responseAt(f)));
            QVERIFY(qFuzzyCompare(EnclosureResponse(driver(), p1, 1).responseAt(f),
                                  EnclosureResponse(driver(), p2, 2).responseAt(f)));
            QVERIFY(qFuzzyCompare(EnclosureResponse(driver(), b1, 1).responseAt(f),
                                  EnclosureResponse(driver(), b2, 2).responseAt(f)));
        }
    }

    void slopes()
    {
        const SealedBox s(40);
        const PortedBox p(1, 60, 28);
        const BandPassBox b(1, 20, 15, 60);
        const EnclosureResponse sealed(driver(), s, 1);
        const EnclosureResponse ported(driver(), p, 1);
        const EnclosureResponse bandPass(driver(), b, 1);
        // Octave slopes far below resonance: 12 dB sealed, 24 dB ported.
        QVERIFY(std::fabs(sealed.responseAt(0.2) - sealed.responseAt(0.1) - 12.04) < 0.05);
        QVERIFY(std::fabs(ported.responseAt(0.2) - ported.responseAt(0.1) - 24.08) < 0.05);
        // At 20 kHz both curves are within 0.01 dB of their 0 dB high-frequency asymptote.
        QVERIFY(std::fabs(sealed.responseAt(20000)) < 0.01);
        QVERIFY(std::fabs(ported.responseAt(20000)) < 0.01);
        // A bandpass falls on both sides of its passband.
        QVERIFY(bandPass.responseAt(5) < bandPass.responseAt(50) - 20);
        QVERIFY(bandPass.responseAt(2000) < bandPass.responseAt(50) - 20);
    }

    void readsTheBoxAtEveryCall()
    {
        SealedBox s(40);
        const EnclosureResponse r(driver(), s, 2);
        const double before = r.responseAt(30);
        // The response reads the box it was given on each call rather than a copy, so the box must
        // stay alive while the response is used.
        s.setVolume(400);
        QVERIFY(r.responseAt(30) != before);
    }

    void grid()
    {
        const std::vector<double> g = EnclosureResponse::frequencyGrid(10, 1000);
        // 201 points from 10 to 1000 Hz is 100 per decade, so g[1] is 10*10^(1/100), about
        // 10.2329.
        QCOMPARE(g.size(), size_t(201));
        QVERIFY(g.front() == 10.0);
        QVERIFY(g[1] == 10.232929922807541);
        QVERIFY(g[199] == 977.2372209558052);
        // The exact doubles are pinned, including the last point landing just under 1000 through
        // rounding, so a change in how the grid is stepped fails here.
        QVERIFY(g.back() == 999.9999999999944);
        // A zero start, or a start above the end, yields an empty grid.
        QVERIFY(EnclosureResponse::frequencyGrid(0, 1000).empty());
        QVERIFY(EnclosureResponse::frequencyGrid(100, 10).empty());

        const SealedBox s(40);
        // sample walks the same grid, one point per frequency, so its last x equals the grid's
        // last value.
        const QList<QPointF> points = EnclosureResponse(driver(), s, 2).sample(10, 1000);
        QCOMPARE(points.size(), 201);
        QVERIFY(points.last().x() == g.back());
    }

    void zeroParametersGiveNonFiniteLevels()
    {
        const SealedBox s(40);
        const PortedBox p(1, 60, 28);
        const BandPassBox b(1, 20, 15, 60);
        const SealedBox emptySealed(0);
        // A default-constructed Speaker must give an infinite or NaN level for every box kind,
        // never a finite number.
        const Speaker none;
        for (double f : {10.0, 100.0}) {
            QVERIFY(!std::isfinite(EnclosureResponse(none, s, 1).responseAt(f)));
            QVERIFY(!std::isfinite(EnclosureResponse(none, p, 1).responseAt(f)));
            QVERIFY(!std::isfinite(EnclosureResponse(none, b, 1).responseAt(f)));
            // An empty sealed box may give either a non-finite level or one below -100 dB; both
            // are accepted.
            QVERIFY(!std::isfinite(EnclosureResponse(driver(), emptySealed, 1).responseAt(f)) ||
                    EnclosureResponse(driver(), emptySealed, 1).responseAt(f) < -100);
        }
    }
};

VENTARO_TEST_GUILESS_MAIN(TestEnclosureResponse)
#include "tst_enclosureresponse.moc"
