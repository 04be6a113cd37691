#include "model/bandpassbox.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "testhelpers.h"

#include <QTest>

#include <cmath>

class TestEnclosureResponse : public QObject
{
    Q_OBJECT

private:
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
        QTest::newRow("10 Hz") << 10.0 << -29.941 << -36.934 << -34.047;
        QTest::newRow("30 Hz") << 30.0 << -10.969 << -6.037 << -8.952;
        QTest::newRow("55.5 Hz") << 55.5 << -2.617 << -0.243 << -3.919;
        QTest::newRow("200 Hz") << 200.0 << 0.047 << 0.072 << -18.095;
    }

    void levels()
    {
        QFETCH(double, f);
        QFETCH(double, sealed);
        QFETCH(double, ported);
        QFETCH(double, bandpass);
        const SealedBox s(40);
        const PortedBox p(1, 60, 28, 0, 0, 7);
        const BandPassBox b(1, 20, 15, 60, 0, 0, 10000);
        QVERIFY(std::fabs(EnclosureResponse(driver(), s, 2).responseAt(f) - sealed) < 0.001);
        QVERIFY(std::fabs(EnclosureResponse(driver(), p, 2).responseAt(f) - ported) < 0.001);
        QVERIFY(std::fabs(EnclosureResponse(driver(), b, 2).responseAt(f) - bandpass) < 0.001);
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
        QVERIFY(!isBoxKind(-1) && !isBoxKind(3));
    }

    void doublingDriversAndVolumes()
    {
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
        s.setVolume(400);
        QVERIFY(r.responseAt(30) != before);
    }

    void grid()
    {
        const std::vector<double> g = EnclosureResponse::frequencyGrid(10, 1000);
        QCOMPARE(g.size(), size_t(201));
        QVERIFY(g.front() == 10.0);
        QVERIFY(g[1] == 10.232929922807541);
        QVERIFY(g[199] == 977.2372209558052);
        QVERIFY(g.back() == 999.9999999999944);
        QVERIFY(EnclosureResponse::frequencyGrid(0, 1000).empty());
        QVERIFY(EnclosureResponse::frequencyGrid(100, 10).empty());

        const SealedBox s(40);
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
        const Speaker none;
        for (double f : {10.0, 100.0}) {
            QVERIFY(!std::isfinite(EnclosureResponse(none, s, 1).responseAt(f)));
            QVERIFY(!std::isfinite(EnclosureResponse(none, p, 1).responseAt(f)));
            QVERIFY(!std::isfinite(EnclosureResponse(none, b, 1).responseAt(f)));
            QVERIFY(!std::isfinite(EnclosureResponse(driver(), emptySealed, 1).responseAt(f)) ||
                    EnclosureResponse(driver(), emptySealed, 1).responseAt(f) < -100);
        }
    }
};

VENTARO_TEST_GUILESS_MAIN(TestEnclosureResponse)
#include "tst_enclosureresponse.moc"
