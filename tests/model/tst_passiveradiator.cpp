/*
 * Tests the passive radiator model: free-air resonance, the tuning the chamber's stiffness
 * produces, and the added mass that reaches a given tuning. It also covers the radiator's limit as
 * a plain port, the null at its own resonance, maximum power under the radiator's Xmax, Missing
 * codes for absent parameters, optimisation and XML round trip. Helpers build a fully specified
 * driver, a radiator from its parameters and a box holding it. Most tests set a tuning and then
 * call updateAddedMass so the radiator's mass matches it. They then compare EnclosureAnalysis or
 * EnclosureResponse curves with formulas or with a ported box.
 */
#include "model/alignmentoptimizer.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "model/passiveradiatorbox.h"
#include "model/portedbox.h"
#include "testenvironment.h"

#include <QDomDocument>
#include <QTest>

#include <cmath>

using Q = EnclosureAnalysis::Quantity;
using Missing = EnclosureAnalysis::Missing;

namespace {

constexpr double pi = 3.141592653589793;

// Every parameter the analysis reads is set, including Pe 70 and Xmax 8.3, the limits
// maxPowerRespectsRadiatorXmax checks against.
Speaker peerlessSls10()
{
    Speaker s;
    s.setVendor("Peerless (Tymphany)");
    s.setModel("SLS-P830668");
    s.setFs(32.4);
    s.setVas(72.9);
    s.setRe(5.61);
    s.setQts(0.55);
    s.setSd(0.03464);
    s.setQms(7.15);
    s.setQes(0.59);
    s.setPe(70);
    s.setLe(1.37);
    s.setXmax(8.3);
    s.setBl(10.42);
    return s;
}

PassiveRadiator radiator(unsigned count, double sd, double vas, double mms, double qms, double xmax,
                         double added = 0)
{
    PassiveRadiator r;
    r.setCount(count);
    r.setSd(sd);
    r.setVas(vas);
    r.setMms(mms);
    r.setQms(qms);
    r.setXmax(xmax);
    r.setAddedMass(added);
    return r;
}

PassiveRadiatorBox boxWith(double volume, const PassiveRadiator &r, double ql = 7.0)
{
    // The middle constructor argument is 1.0 in every box built here; ql defaults to 7.
    PassiveRadiatorBox box(volume, 1.0, ql);
    box.setRadiator(r);
    return box;
}

// The largest relative difference of two curves' values, and in dB.
double worstRatio(const QList<QPointF> &a, const QList<QPointF> &b)
{
    double worst = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        worst = std::fmax(worst, std::fabs(a[i].y() / b[i].y() - 1));
    return worst;
}

double worstDifference(const QList<QPointF> &a, const QList<QPointF> &b)
{
    double worst = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        worst = std::fmax(worst, std::fabs(a[i].y() - b[i].y()));
    return worst;
}

} // namespace

class TestPassiveRadiator : public QObject
{
    Q_OBJECT

private slots:
    // The radiators' free-air resonance from Sd, Vas and Mms against the resonance their
    // makers publish beside them (the data sheets round it to whole hertz).
    void publishedResonance_data()
    {
        QTest::addColumn<double>("sd");
        QTest::addColumn<double>("vas");
        QTest::addColumn<double>("mms");
        QTest::addColumn<double>("fs");
        QTest::newRow("Purifi PTT6.5PR-01A") << 0.0133 << 26.2 << 80.0 << 17.0;
        QTest::newRow("Purifi PTT8.0PR-NA2-01") << 0.02351 << 73.0 << 132.0 << 14.0;
        QTest::newRow("Purifi PTT4.0PR-01") << 0.0057 << 6.4 << 30.0 << 24.0;
        QTest::newRow("SB Acoustics SB16PFCR-00") << 0.0124 << 30.0 << 38.0 << 22.0;
    }

    void publishedResonance()
    {
        QFETCH(double, sd);
        QFETCH(double, vas);
        QFETCH(double, mms);
        QFETCH(double, fs);
        // Qms 5 and Xmax 10 do not enter the resonance, which depends only on mass and compliance.
        const PassiveRadiator r = radiator(1, sd, vas, mms, 5, 10);
        // Half a hertz of rounding is about 3% at 17 Hz, hence the 4% allowance.
        QVERIFY2(std::fabs(r.resonance() / fs - 1) < 0.04,
                 qPrintable(QString::number(r.resonance())));
        // Added mass lowers it with the square root of the mass.
        const PassiveRadiator heavier = radiator(1, sd, vas, mms, 5, 10, 3 * mms);
        QVERIFY(std::fabs(heavier.resonance() - r.resonance() / 2) < 1e-9 * r.resonance());
    }

    // wb^2 = (1/Map)*(1/Cab + 1/Cap) is wb^2 = wp^2*(1 + Cap/Cab): the radiators' own
    // resonance raised by the box's stiffness, Cap/Cab = N*Vas(radiator)/Vb.
    void tuning_data()
    {
        QTest::addColumn<unsigned>("count");
        QTest::addColumn<double>("added");
        QTest::addColumn<double>("volume");
        QTest::newRow("one, bare, 20 L") << 1u << 0.0 << 20.0;
        QTest::newRow("one, 120 g added, 20 L") << 1u << 120.0 << 20.0;
        QTest::newRow("two, 50 g added, 8.5 L") << 2u << 50.0 << 8.5;
        QTest::newRow("four, 10 g added, 200 L") << 4u << 10.0 << 200.0;
    }

    void tuning()
    {
        QFETCH(unsigned, count);
        QFETCH(double, added);
        QFETCH(double, volume);
        const double sd = 0.0133, vas = 26.2, mms = 80;
        const PassiveRadiatorBox box =
            boxWith(volume, radiator(count, sd, vas, mms, 10.9, 15, added));
        // Compliance from Vas = rhoC2*Sd^2*Cms; Vas here, and the masses on the next line, are
        // divided by 1000 before use.
        const double cms = vas / 1000 / (EnclosureAnalysis::rhoC2 * sd * sd);
        const double fp = 1 / (2 * pi * std::sqrt((mms + added) / 1000 * cms));
        // The box's stiffness adds to the radiators' own: for one bare radiator in 20 L, fb =
        // fp*sqrt(1 + 26.2/20), about 1.52*fp.
        const double fb = fp * std::sqrt(1 + count * vas / volume);
        // notch() is the radiators' own resonance, unchanged by the box.
        QVERIFY(std::fabs(box.notch() / fp - 1) < 1e-12);
        QVERIFY2(std::fabs(box.tuning() / fb - 1) < 1e-12,
                 qPrintable(QString::number(box.tuning())));
        // The added mass for a tuning gives that tuning back, to the hundredth of a gram.
        PassiveRadiatorBox sized = box;
        sized.setResFreq(2 * fb);
        sized.updateAddedMass();
        // The reached tuning only has to match to 5e-4, far looser than the 1e-12 above.
        QVERIFY(std::fabs(sized.tuning() / sized.getResFreq() - 1) < 5e-4);
        // Twice the tuning needs less moving mass, since the tuning falls with the square root of
        // the mass.
        QVERIFY(sized.getRadiator().getAddedMass() < added);        // a higher tuning: lighter
        // addedMassFor at the box's original volume and tuning must give back the mass the box was
        // built with.
        QCOMPARE(sized.addedMassFor(volume, fb), added + 0.0 * fb); // the same mass back
    }

    // A radiator with an enormous Vas and Qms is a port: its mass is all that is left, so
    // the box behaves as the vented box of the same Fb (and loss factor).
    void ventedLimit_data()
    {
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("ql");
        QTest::newRow("one driver, QL 7") << 1 << 7.0;
        QTest::newRow("two drivers, QL 15") << 2 << 15.0;
    }

    void ventedLimit()
    {
        QFETCH(int, drivers);
        QFETCH(double, ql);
        const Speaker s = peerlessSls10();
        const double volume = 90, fb = 30;
        // Vas and Qms of 1e9 leave the radiator almost no stiffness and no mechanical loss, so
        // only its 100 g mass remains, acting like a port's air; Sd is 0.05.
        PassiveRadiatorBox passive = boxWith(volume, radiator(1, 0.05, 1e9, 100, 1e9, 20), ql);
        // The tuning is set first, because updateAddedMass sizes the added mass to reach it.
        passive.setResFreq(fb);
        passive.updateAddedMass();
        const PortedBox ported(1, volume, fb, 10, 0, ql);
        // Both analyses get the same fourth argument, 10, so their absolute levels are comparable.
        const EnclosureAnalysis a(s, passive, drivers, 10);
        const EnclosureAnalysis b(s, ported, drivers, 10);
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        for (Q q : {Q::Spl, Q::Response, Q::GroupDelay}) {
            QList<QPointF> pa, pb;
            QCOMPARE(a.curve(q, grid, pa), Missing::None);
            QCOMPARE(b.curve(q, grid, pb), Missing::None);
            // Level, relative response and group delay are compared as plain differences, within
            // 0.05.
            QVERIFY2(worstDifference(pa, pb) < (q == Q::GroupDelay ? 0.05 : 0.05),
                     qPrintable(EnclosureAnalysis::quantityName(q)));
        }
        for (Q q : {Q::Impedance, Q::Excursion}) {
            QList<QPointF> pa, pb;
            a.curve(q, grid, pa);
            b.curve(q, grid, pb);
            // Impedance and excursion are compared by ratio, within half a percent.
            QVERIFY2(worstRatio(pa, pb) < 0.005, qPrintable(EnclosureAnalysis::quantityName(q)));
        }
        // The radiator moves the port's air: Sd*x*omega = port area*velocity.
        const double portArea = pi * 0.1 * 0.1 / 4;
        for (double f : {15.0, 30.0, 60.0}) {
            const double omega = 2 * pi * f;
            // Excursion in mm over 1000 gives metres; times Sd 0.05 and omega gives the radiator's
            // volume velocity.
            const double moved = a.valueAt(Q::RadiatorExcursion, f) / 1000 * 0.05 * omega;
            QVERIFY(std::fabs(moved / (b.valueAt(Q::PortVelocity, f) * portArea) - 1) < 0.005);
        }
    }

    // At the radiators' own resonance their branch shorts the chamber: the output has a
    // deep null there, below Fb, which a vented box does not have. Their loss and the
    // cone's rising excursion below the driver's resonance move the null a little lower.
    void notch_data()
    {
        QTest::addColumn<double>("qms");
        QTest::addColumn<double>("within");
        QTest::addColumn<double>("depth");
        QTest::newRow("Qms 10.9") << 10.9 << 0.02 << 25.0;
        QTest::newRow("Qms 1000") << 1000.0 << 0.001 << 60.0;
    }

    void notch()
    {
        QFETCH(double, qms);
        QFETCH(double, within);
        QFETCH(double, depth);
        const Speaker s = peerlessSls10();
        // Two radiators in 40 L, tuned to 28 Hz by added mass; their own resonance must then fall
        // between 5 and 28 Hz.
        PassiveRadiatorBox box = boxWith(40, radiator(2, 0.0133, 26.2, 80, qms, 15));
        box.setResFreq(28);
        box.updateAddedMass();
        const double fp = box.notch();
        QVERIFY(fp > 5 && fp < 28);
        const EnclosureAnalysis a(s, box, 1);
        std::vector<double> fine;
        // A 0.01 Hz grid from 5 to 60 Hz, fine enough to place the null within the 0.1% that Qms
        // 1000 demands.
        for (double f = 5; f < 60; f += 0.01)
            fine.push_back(f);
        QList<QPointF> spl;
        QCOMPARE(a.curve(Q::Spl, fine, spl), Missing::None);
        QList<QPointF> dips;
        // A dip is a strict local minimum; exactly one must exist, so the curve has no other
        // ripple in this range.
        for (qsizetype i = 1; i + 1 < spl.size(); ++i) {
            if (spl[i].y() < spl[i - 1].y() && spl[i].y() < spl[i + 1].y())
                dips << spl[i];
        }
        QCOMPARE(dips.size(), 1);
        QVERIFY2(std::fabs(dips[0].x() / fp - 1) < within,
                 qPrintable(QString("%1 %2").arg(dips[0].x()).arg(fp)));
        // The null must lie at least depth dB below the level at the 28 Hz tuning: 25 dB at Qms
        // 10.9, 60 dB when nearly lossless.
        QVERIFY(a.valueAt(Q::Spl, 28) - dips[0].y() > depth);
        // The relative response has it at the same place.
        const EnclosureResponse response(s, box, 1);
        // SPL and the relative response differ by a constant, taken at 200 Hz, so the dip's SPL
        // shifted by it must match the response within 0.5 dB.
        QVERIFY(std::fabs(response.responseAt(dips[0].x()) -
                          (dips[0].y() - a.valueAt(Q::Spl, 200) + response.responseAt(200))) < 0.5);
    }

    // The maximum power keeps the radiators within their Xmax too.
    void maxPowerRespectsRadiatorXmax()
    {
        const Speaker s = peerlessSls10();
        // A radiator Xmax of only 2, far below the cone's 8.3, so that radiatorLimits can become
        // true.
        PassiveRadiatorBox box = boxWith(60, radiator(1, 0.0133, 26.2, 80, 10.9, 2));
        box.setResFreq(30);
        box.updateAddedMass();
        const EnclosureAnalysis a(s, box, 1);
        bool radiatorLimits = false;
        for (double f : {20.0, 25.0, 30.0, 40.0, 80.0}) {
            // Maximum power never exceeds the driver's Pe of 70, allowing a relative 1e-9.
            const double power = a.valueAt(Q::MaxPower, f);
            QVERIFY(power > 0 && power <= 70 * (1 + 1e-9));
            // The analysis is rebuilt at that power, its fourth argument, to read the excursions
            // the power produces.
            const EnclosureAnalysis at(s, box, 1, power);
            const double radiatorX = at.valueAt(Q::RadiatorExcursion, f);
            const double coneX = at.valueAt(Q::Excursion, f);
            QVERIFY(radiatorX <= 2 * (1 + 1e-9));
            QVERIFY(coneX <= 8.3 * (1 + 1e-9));
            // Records whether the radiator's Xmax was the binding limit at any of the frequencies.
            radiatorLimits = radiatorLimits || std::fabs(radiatorX - 2) < 1e-6;
            // Something holds it: the radiator, the cone or the thermal limit.
            QVERIFY(std::fabs(radiatorX - 2) < 1e-6 || std::fabs(coneX - 8.3) < 1e-6 ||
                    std::fabs(power - 70) < 1e-6);
        }
        QVERIFY(radiatorLimits);
    }

    void missing()
    {
        const Speaker s = peerlessSls10();
        PassiveRadiatorBox box = boxWith(40, radiator(1, 0.0133, 26.2, 80, 10.9, 15));
        box.setResFreq(30);
        box.updateAddedMass();
        const EnclosureAnalysis a(s, box, 1);
        // A radiator box has no port, so port velocity is unavailable while radiator excursion and
        // max power are.
        QCOMPARE(a.missingFor(Q::PortVelocity), Missing::Port);
        QCOMPARE(a.missingFor(Q::RadiatorExcursion), Missing::None);
        QCOMPARE(a.missingFor(Q::MaxPower), Missing::None);
        QCOMPARE(EnclosureAnalysis(s, PortedBox(1, 90, 30, 10, 0, 7), 1)
                     .missingFor(Q::RadiatorExcursion),
                 Missing::Radiator);
        // Pointers to four setters: each pass zeroes one parameter on a copy of the radiator and
        // expects Missing::Radiator for level, impedance and radiator excursion.
        for (auto clear : {&PassiveRadiator::setSd, &PassiveRadiator::setVas,
                           &PassiveRadiator::setMms, &PassiveRadiator::setQms}) {
            PassiveRadiator r = box.getRadiator();
            (r.*clear)(0);
            const PassiveRadiatorBox broken = boxWith(40, r);
            for (Q q : {Q::Spl, Q::Impedance, Q::RadiatorExcursion})
                QCOMPARE(EnclosureAnalysis(s, broken, 1).missingFor(q), Missing::Radiator);
        }
        PassiveRadiator negative = box.getRadiator();
        // A negative added mass makes the tuning unreachable, reported as Missing::Tuning rather
        // than Radiator.
        negative.setAddedMass(-100); // lighter than nothing
        QCOMPARE(EnclosureAnalysis(s, boxWith(40, negative), 1).missingFor(Q::Spl),
                 Missing::Tuning);
    }

    // Optimize: the vented box's "max flat" volume and tuning, the tuning reached by added
    // mass.
    void optimize()
    {
        const Speaker s = peerlessSls10();
        PortedBox ported(1, 10, 40, 10, 0, 7);
        // With the same driver pair, the radiator box must end with exactly the ported box's
        // volume and tuning.
        QVERIFY(AlignmentOptimizer(s, ported, 2).optimize());
        PassiveRadiatorBox passive = boxWith(10, radiator(2, 0.0133, 26.2, 80, 10.9, 15));
        QVERIFY(AlignmentOptimizer(s, passive, 2).optimize());
        QCOMPARE(passive.getBoxVolume(), ported.getBoxVolume());
        QCOMPARE(passive.getResFreq(), ported.getResFreq());
        // The radiator box reaches that tuning through its added mass, to within 0.1%.
        QVERIFY2(std::fabs(passive.tuning() / ported.getResFreq() - 1) < 1e-3,
                 qPrintable(QString::number(passive.tuning())));
    }

    void xmlRoundTrip()
    {
        PassiveRadiatorBox box = boxWith(33.33, radiator(3, 0.0057, 6.4, 30, 7, 14, 12.5));
        PassiveRadiator r = box.getRadiator();
        // Cutout and added-mass limit are set so the equality check after reading back covers them
        // too.
        r.setCutout(0.124);
        r.setAddedMassLimit(60);
        box.setRadiator(r);
        box.setResFreq(31.5);
        box.setQl(12);
        QDomDocument doc;
        const QDomElement elem = box.toDomElement(doc);
        // A radiator box is written as type passive, wrapping a box element of type sealed and a
        // radiator element.
        QCOMPARE(elem.attribute("type"), QString("passive"));
        QCOMPARE(elem.firstChildElement("box").attribute("type"), QString("sealed"));
        const QDomElement radiatorElement = elem.firstChildElement("radiator");
        for (const char *name : {"num", "sd", "vas", "mms", "qms", "xmax", "dia", "added"})
            QVERIFY2(radiatorElement.hasAttribute(name), name);
        PassiveRadiatorBox back;
        back.fromDomElement(elem);
        QCOMPARE(back.getBoxVolume(), 33.33);
        QCOMPARE(back.getResFreq(), 31.5);
        QCOMPARE(back.getQl(), 12.0);
        QVERIFY(back.getRadiator() == box.getRadiator());
        // Another kind's element leaves the box as it is.
        PassiveRadiatorBox untouched;
        // Reading a ported box's element must leave a default radiator box's radiator at its
        // defaults.
        untouched.fromDomElement(PortedBox().toDomElement(doc));
        QVERIFY(untouched.getRadiator() == PassiveRadiatorBox().getRadiator());
    }
};

VENTARO_TEST_GUILESS_MAIN(TestPassiveRadiator)
#include "tst_passiveradiator.moc"
