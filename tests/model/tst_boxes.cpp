/*
 * Qt Test cases for the box models. They check that stored lengths and volumes are cut to two
 * decimals by truncateTo2, not rounded. They also check what each box holds after default or value
 * construction, after setters and after reading from a file, and how port length, diameter, slot
 * size, pipe resonance and port problems are derived. Most checks use QCOMPARE_EXACT, so a result
 * one ulp away fails. BandPassBox is held again and again to the results of a PortedBox built with
 * its ported chamber's volume and tuning, which shows that its port is figured from that chamber.
 */
#include "model/bandpassbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/truncate.h"
#include "testenvironment.h"

#include <QDomDocument>
#include <QMetaType>
#include <QTest>

#include <cmath>
#include <limits>

// Lengths and volumes are compared exactly: a truncation that is off by one ulp is
// the fault these tests are for.
#define QCOMPARE_EXACT(actual, expected) QVERIFY2((actual) == (expected), #actual)

class TestBoxes : public QObject
{
    Q_OBJECT

private slots:
    // Each row is an input and the value truncateTo2 must return. The first rows show cutting
    // toward zero, not rounding: 1.239 and -1.239 become 1.23 and -1.23, and the third-decimal row
    // turns 1.005 into 1.0 rather than 1.01.
    void truncation_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("positive") << 1.239 << 1.23;
        QTest::newRow("negative") << -1.239 << -1.23;
        QTest::newRow("exact") << 12.34 << 12.34;
        QTest::newRow("volume") << 12.3456 << 12.34;
        QTest::newRow("tuning") << 39.999 << 39.99;
        // 36.959999999999994 lies just under 36.96 and is expected to drop to 36.95, unlike the
        // typed rows that follow, which must keep their hundredths.
        QTest::newRow("just below") << 36.959999999999994 << 36.95;
        // Typed values keep their hundredths although x * 100 falls just short in binary.
        QTest::newRow("typed 8.2") << 8.2 << 8.2;
        QTest::newRow("typed 0.29") << 0.29 << 0.29;
        QTest::newRow("typed -8.2") << -8.2 << -8.2;
        QTest::newRow("third decimal") << 1.005 << 1.0;
        QTest::newRow("below a hundredth") << 0.009999 << 0.0;
        QTest::newRow("tiny") << 1e-300 << 0.0;
        // From the row named top of range on, values are expected back unchanged, and so are both
        // infinities.
        QTest::newRow("top of range") << 21474836.47 << 21474836.47;
        QTest::newRow("above range") << 21474836.48 << 21474836.48;
        QTest::newRow("far above") << 1e300 << 1e300;
        QTest::newRow("far below") << -1e300 << -1e300;
        QTest::newRow("infinity") << qInf() << qInf();
        QTest::newRow("minus infinity") << -qInf() << -qInf();
    }

    void truncation()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE_EXACT(truncateTo2(in), out);
    }

    // NaN is checked with std::isnan because the == in QCOMPARE_EXACT is false for NaN even when
    // the result is right.
    void truncationOfNaN() { QVERIFY(std::isnan(truncateTo2(qQNaN()))); }

    // Volumes default to 0.01, except the bandpass sealed chamber's 0.1. The bandpass box's own Ql
    // of 10000 is a separate value from its ported chamber's Ql of 7.
    void defaults()
    {
        const SealedBox sealed;
        QCOMPARE_EXACT(sealed.getVolume(), 0.01);

        const PortedBox p;
        QCOMPARE(p.getPortNumber(), 1u);
        QCOMPARE_EXACT(p.getBoxVolume(), 0.01);
        QCOMPARE_EXACT(p.getResFreq(), 1.0);
        QCOMPARE_EXACT(p.getPortDiam(), 0.0);
        QCOMPARE_EXACT(p.getPortLen(), 0.0);
        QCOMPARE_EXACT(p.getQl(), 7.0);
        QCOMPARE_EXACT(p.getSlotWidth(), 0.0);
        QVERIFY(!p.getSlotActivated());

        const BandPassBox b;
        QCOMPARE_EXACT(b.getQl(), 10000.0);
        QCOMPARE_EXACT(b.getSealedVolume(), 0.1);
        QCOMPARE_EXACT(b.getPortedVolume(), 0.01);
        QCOMPARE_EXACT(b.getPortedResFreq(), 1.0);
        QCOMPARE(b.getPortNumber(), 1u);
        QCOMPARE_EXACT(b.getPortDiam(), 0.0);
        QCOMPARE_EXACT(b.getPortedChamber().getQl(), 7.0);
        QCOMPARE_EXACT(b.getSlotWidth(), 0.0);
        QVERIFY(!b.getSlotActivated());
    }

    // The constructors truncate volumes, tunings, diameters and lengths, but Ql is stored whole:
    // 7.25 and 12.345 come back unchanged. Going by the getters checked, the BandPassBox arguments
    // are port count, sealed volume, ported volume, ported tuning, diameter, length and Ql.
    void constructorsTruncate()
    {
        const PortedBox p(2, 50.129, 40.555, 9.149, 3.708, 7.25);
        QCOMPARE(p.getPortNumber(), 2u);
        QCOMPARE_EXACT(p.getBoxVolume(), 50.12);
        QCOMPARE_EXACT(p.getResFreq(), 40.55);
        QCOMPARE_EXACT(p.getPortDiam(), 9.14);
        QCOMPARE_EXACT(p.getPortLen(), 3.7);
        QCOMPARE_EXACT(p.getQl(), 7.25);
        const BandPassBox b(1, 20.999, 15.001, 60.009, 0, 0, 12.345);
        QCOMPARE_EXACT(b.getSealedVolume(), 20.99);
        QCOMPARE_EXACT(b.getPortedVolume(), 15.0);
        QCOMPARE_EXACT(b.getPortedResFreq(), 60.0);
        QCOMPARE_EXACT(b.getQl(), 12.345);
    }

    // Each setter truncates only its own value, Ql again excepted, which is why 7.25 survives.
    void settersStoreOnlyTheirField()
    {
        PortedBox p;
        p.setBoxVolume(12.3456);
        p.setResFreq(39.999);
        p.setQl(7.25);
        p.setPortDiam(5.129);
        p.setSlotWidth(4.559);
        QCOMPARE_EXACT(p.getBoxVolume(), 12.34);
        QCOMPARE_EXACT(p.getResFreq(), 39.99);
        QCOMPARE_EXACT(p.getQl(), 7.25);
        QCOMPARE_EXACT(p.getPortDiam(), 5.12);
        QCOMPARE_EXACT(p.getSlotWidth(), 4.55);
        QCOMPARE_EXACT(p.getPortLen(), 0.0); // nothing recomputed
    }

    // The box is built with 1 port, volume 50, tuning 40, diameter 5 and no length. updatePortLen
    // then derives the length with the default coefficient 0.732.
    void portLength()
    {
        PortedBox p(1, 50, 40, 5);
        p.updatePortLen(); // 7.36328125 - 3.66 = 3.70328125
        QCOMPARE_EXACT(p.getPortLen(), 3.7);
    }

    // The ends add k·d to the port acoustically, so the physical length is the Helmholtz
    // length less k·d: 7.36328125 cm for d = 5, Fb = 40 Hz, V = 50 L, less 5·k.
    void portLengthFollowsEndCorrection_data()
    {
        // Each expected length is the Helmholtz length less 5 times the coefficient, then
        // truncated: 7.36328125 - 4.25 = 3.11328125 gives 3.11. The 1e-9 row stands for no
        // correction and leaves 7.36.
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<double>("length");
        QTest::newRow("both flanged") << 0.85 << 3.11;  // 7.36328125 - 4.25
        QTest::newRow("one flanged") << 0.732 << 3.7;   // 7.36328125 - 3.66
        QTest::newRow("both free") << 0.614 << 4.29;    // 7.36328125 - 3.07
        QTest::newRow("no correction") << 1e-9 << 7.36; // the Helmholtz length itself
    }

    void portLengthFollowsEndCorrection()
    {
        QFETCH(double, coefficient);
        QFETCH(double, length);
        PortedBox p(1, 50, 40, 5);
        QCOMPARE_EXACT(p.getEndCorrection(), 0.732); // the length's correction until now
        p.setEndCorrection(coefficient);
        p.updatePortLen();
        QCOMPARE_EXACT(p.getPortLen(), length);
        // The same coefficient must give the same length in a BandPassBox whose ported chamber
        // matches the PortedBox (volume 50, tuning 40, diameter 5), even with its sealed volume of
        // 20 added.
        BandPassBox b(1, 20, 50, 40, 5);
        b.setEndCorrection(coefficient);
        b.updatePortLen();
        QCOMPARE_EXACT(b.getPortLen(), length);
    }

    // Half a wavelength over the port's acoustic length, with sound at about 343.5 m/s in
    // air at 20 °C: 1 m of acoustic length resonates near 171.7 Hz.
    void pipeResonance_data()
    {
        // The wavelength is twice the length plus coefficient times diameter, in metres. For
        // example, 91.5 + 0.85·10 = 100 cm gives 2 m, 23.86 + 6.14 = 30 cm gives 0.6 m, and 5 +
        // 7.32 = 12.32 cm gives 0.2464 m.
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("diam");
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<double>("wavelength"); // m, twice the acoustic length; 0: none
        QTest::newRow("one metre, no ends") << 100.0 << 0.0 << 0.732 << 2.0;
        QTest::newRow("flanged ends") << 91.5 << 10.0 << 0.85 << 2.0;
        QTest::newRow("free ends") << 23.86 << 10.0 << 0.614 << 0.6;
        QTest::newRow("short port") << 5.0 << 10.0 << 0.732 << 0.2464;
        // The end correction alone still makes a pipe.
        QTest::newRow("negative length") << -5.0 << 10.0 << 0.732 << 0.0464;
        // At -20 cm the 7.32 cm end correction still leaves a negative acoustic length, so no
        // resonance is expected.
        QTest::newRow("too short") << -20.0 << 10.0 << 0.732 << 0.0;
    }

    void pipeResonance()
    {
        QFETCH(double, length);
        QFETCH(double, diam);
        QFETCH(double, coefficient);
        QFETCH(double, wavelength);
        PortedBox p(1, 50, 40, diam, length);
        p.setEndCorrection(coefficient);
        const std::optional<double> resonance = p.pipeResonance();
        // A zero wavelength marks the rows where pipeResonance must return an empty optional.
        if (wavelength == 0) {
            QVERIFY(!resonance);
            return;
        }
        QVERIFY(resonance);
        // 343.5 m/s within half a percent: 341.8 to 345.2 m/s, 17 to 23 °C.
        QVERIFY2(std::abs(*resonance * wavelength / 343.5 - 1) < 0.005,
                 qPrintable(QString::number(*resonance)));
    }

    // A slot resonates along its corrected length, with the end correction of the
    // circular port of the same area.
    void pipeResonanceOfSlot()
    {
        PortedBox p(1, 50, 40, 5.14, 10);
        p.setSlotWidth(2); // height 10.37, corrected length 8.2
        p.setSlotActivated(true);
        const std::optional<double> resonance = p.pipeResonance();
        QVERIFY(resonance);
        // 2·(8.2 + 3.7624)/100 = 0.239248 m: the slot's corrected length plus 0.732 times the 5.14
        // diameter of the round port with the same area.
        const double wavelength = 2 * (8.2 + 0.732 * 5.14) / 100;
        QVERIFY(std::abs(*resonance * wavelength / 343.5 - 1) < 0.005);
    }

    // Files from before the choices hold neither: one flanged end, the diameter not
    // kept. A coefficient that cannot be one is read as that same default.
    void portChoicesFromFile_data()
    {
        // Each row adds attributes to the port element. The coefficient rows accept values above 0
        // up to and including 1; zero, negatives, values above 1, words, nan and a decimal comma
        // all fall back to 0.732. keep="2" is read as kept, while keep="yes" is not.
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<bool>("keep");
        QTest::newRow("older file") << "" << 0.732 << false;
        QTest::newRow("flanged, kept") << "end=\"0.85\" keep=\"1\"" << 0.85 << true;
        QTest::newRow("free, not kept") << "end=\"0.614\" keep=\"0\"" << 0.614 << false;
        QTest::newRow("whole diameter") << "end=\"1\"" << 1.0 << false;
        QTest::newRow("zero") << "end=\"0\"" << 0.732 << false;
        QTest::newRow("negative") << "end=\"-0.85\"" << 0.732 << false;
        QTest::newRow("above 1") << "end=\"1.2\"" << 0.732 << false;
        QTest::newRow("not a number") << "end=\"flanged\" keep=\"yes\"" << 0.732 << false;
        QTest::newRow("nan") << "end=\"nan\"" << 0.732 << false;
        QTest::newRow("comma") << "end=\"0,85\" keep=\"2\"" << 0.732 << true;
    }

    void portChoicesFromFile()
    {
        QFETCH(QString, attributes);
        QFETCH(double, coefficient);
        QFETCH(bool, keep);
        // The document nests a sealed box element and a port element inside the ported box
        // element, and fromDomElement reads the volume, count, length and diameter from them.
        QDomDocument doc;
        QVERIFY(bool(doc.setContent(
            QString("<box type=\"ported\" res=\"40\"><box type=\"sealed\" volume=\"50\"/>"
                    "<port num=\"1\" len=\"3.7\" diam=\"5\" %1/></box>")
                .arg(attributes))));
        PortedBox p;
        p.fromDomElement(doc.documentElement());
        QCOMPARE_EXACT(p.getEndCorrection(), coefficient);
        QCOMPARE(p.getKeepDiam(), keep);
        QCOMPARE_EXACT(p.getPortLen(), 3.7); // stored lengths stay as they were

        // Written back, both are always there, and read again they are the same.
        QDomDocument out;
        const QDomElement written = p.toDomElement(out);
        const QDomElement port = written.firstChildElement("port");
        QCOMPARE(port.attribute("keep"), QString(keep ? "1" : "0"));
        QVERIFY(port.hasAttribute("end"));
        // Reading the written element into a fresh box must give the same choices, fallen-back
        // defaults included.
        PortedBox again;
        again.fromDomElement(written);
        QCOMPARE_EXACT(again.getEndCorrection(), coefficient);
        QCOMPARE(again.getKeepDiam(), keep);
    }

    // Four ports halve the single port's diameter and slot width: 9.14 becomes 4.57 and 8.1
    // becomes 4.05.
    void portDiameter_data()
    {
        QTest::addColumn<unsigned int>("ports");
        QTest::addColumn<double>("diam");
        QTest::addColumn<double>("width");
        QTest::newRow("one port") << 1u << 9.14 << 8.1;
        QTest::newRow("four ports") << 4u << 4.57 << 4.05;
    }

    void portDiameter()
    {
        QFETCH(unsigned int, ports);
        PortedBox p(ports, 50, 40);
        p.updatePortDiam(0.0214, 6);
        QTEST(p.getPortDiam(), "diam");
        QTEST(p.getSlotWidth(), "width");
        // updatePortDiam also sets the length. That length must equal what updatePortLen gives a
        // box built with the new diameter.
        PortedBox expected(ports, 50, 40, p.getPortDiam());
        expected.updatePortLen();
        QCOMPARE_EXACT(p.getPortLen(), expected.getPortLen());
    }

    // updatePortDiam keeps a slot width that is already set. Clearing the width to 0 lets
    // updateSlotWidth derive 8.1 again.
    void portDiameterKeepsChosenWidth()
    {
        PortedBox p(1, 50, 40);
        p.setSlotWidth(3.33);
        p.updatePortDiam(0.0214, 6);
        QCOMPARE_EXACT(p.getPortDiam(), 9.14);
        QCOMPARE_EXACT(p.getSlotWidth(), 3.33);
        p.setSlotWidth(0);
        p.updateSlotWidth();
        QCOMPARE_EXACT(p.getSlotWidth(), 8.1);
        p.setPortDiam(5);
        p.updateSlotWidth(); // width already chosen
        QCOMPARE_EXACT(p.getSlotWidth(), 8.1);
    }

    // The slot keeps the round port's area: π·2.57² ≈ 20.75 for diameter 5.14, which divided by
    // width 2 gives height 10.37 and divided by 4.55 gives 4.56.
    void slotGeometry_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("slotLen");
        QTest::newRow("nearly square") << 4.55 << 4.56 << 9.87;
        QTest::newRow("flat") << 2.0 << 10.37 << 8.2;
    }

    // getEffectivePortLen follows the round length of 10 until the slot is activated, then the
    // slot's corrected length. getPortLen stays at 10 throughout.
    void slotGeometry()
    {
        QFETCH(double, width);
        PortedBox p(1, 50, 40, 5.14, 10);
        p.setSlotWidth(width);
        QTEST(p.getSlotHeight(), "height");
        QTEST(p.getSlotPortLen(), "slotLen");
        QCOMPARE_EXACT(p.getPortLen(), 10.0);
        QCOMPARE_EXACT(p.getEffectivePortLen(), 10.0);
        p.setSlotActivated(true);
        QTEST(p.getEffectivePortLen(), "slotLen");
    }

    // A PortedBox of volume 15 tuned to 60 must get the same diameter, effective length and slot
    // width as the bandpass box, while the sealed volume stays 20.
    void bandPassActsOnPortedChamber()
    {
        BandPassBox b(1, 20, 15, 60);
        b.updatePortDiam(0.0214, 6);
        PortedBox p(1, 15, 60);
        p.updatePortDiam(0.0214, 6);
        QCOMPARE_EXACT(b.getPortDiam(), p.getPortDiam());
        QCOMPARE_EXACT(b.getEffectivePortLen(), p.getEffectivePortLen());
        QCOMPARE_EXACT(b.getSlotWidth(), p.getSlotWidth());
        QCOMPARE_EXACT(b.getSealedVolume(), 20.0);
    }

    // A zero tuning, volume, width or port count divides by zero; the truncation must
    // pass the non-finite result through without undefined behaviour (the sanitizer
    // build checks the conversions).
    void degenerateInputsStayDefined()
    {
        // Each zero is expected to make the derived value non-finite. getEffectivePortLen on a
        // zero-width slot is called only so that the sanitizer build runs it.
        PortedBox zeroTuning(1, 50, 0);
        zeroTuning.updatePortDiam(0.0214, 6);
        QVERIFY(!std::isfinite(zeroTuning.getPortDiam()));

        PortedBox zeroVolume(1, 0, 40, 5);
        zeroVolume.updatePortLen();
        QVERIFY(!std::isfinite(zeroVolume.getPortLen()));

        PortedBox zeroPorts(0, 50, 40);
        zeroPorts.updatePortDiam(0.0214, 6);
        QVERIFY(!std::isfinite(zeroPorts.getPortDiam()));

        PortedBox zeroWidth(1, 50, 40, 5, 10);
        QVERIFY(!std::isfinite(zeroWidth.getSlotHeight()));
        zeroWidth.setSlotActivated(true);
        (void)zeroWidth.getEffectivePortLen();

        // 3e7 is a whole number and must pass through truncation as it is.
        PortedBox huge;
        huge.setBoxVolume(3e7);
        QCOMPARE_EXACT(huge.getBoxVolume(), 3e7);
    }

    // The ports that cannot be built, judged at the length shown and exported.
    void portProblem_data()
    {
        // A NaN length makes the test derive the length with updatePortLen, while any other length
        // is set directly. A negative slot width activates the slot with width 0, which must be
        // reported as SlotWithoutWidth.
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("tuning");
        QTest::addColumn<unsigned int>("ports");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("length");    // NaN: computed from the other values
        QTest::addColumn<double>("slotWidth"); // 0: a round port
        QTest::addColumn<PortProblem>("problem");

        const double computed = qQNaN();
        QTest::newRow("buildable")
            << 50.0 << 40.0 << 1u << 9.14 << computed << 0.0 << PortProblem::None;
        // 150 L tuned to 60 Hz with one 10 cm port: -2.96 cm.
        QTest::newRow("negative") << 150.0 << 60.0 << 1u << 10.0 << computed << 0.0
                                  << PortProblem::LengthNotPositive;
        // A zero diameter or zero port count is expected as LengthNotPositive, while a zero tuning
        // or zero volume gives LengthNotFinite.
        QTest::newRow("zero") << 50.0 << 40.0 << 1u << 0.0 << computed << 0.0
                              << PortProblem::LengthNotPositive;
        QTest::newRow("no port") << 50.0 << 40.0 << 0u << 9.14 << computed << 0.0
                                 << PortProblem::LengthNotPositive;
        QTest::newRow("zero tuning")
            << 50.0 << 0.0 << 1u << 9.14 << computed << 0.0 << PortProblem::LengthNotFinite;
        QTest::newRow("zero volume")
            << 0.0 << 40.0 << 1u << 9.14 << computed << 0.0 << PortProblem::LengthNotFinite;
        // 581.7 cm in a 10 L box.
        QTest::newRow("far too long")
            << 10.0 << 20.0 << 1u << 10.0 << computed << 0.0 << PortProblem::LongerThanBox;
        // A 1 L cube is 10 cm inside.
        QTest::newRow("as long as the cube")
            << 1.0 << 40.0 << 1u << 5.0 << 10.0 << 0.0 << PortProblem::None;
        // A length equal to the cube's side is allowed, so 10 passes in 1 L and 10.01 does not.
        QTest::newRow("just longer")
            << 1.0 << 40.0 << 1u << 5.0 << 10.01 << 0.0 << PortProblem::LongerThanBox;
        // The slot's corrected length, 8.2 cm, fits 0.6 L (8.43 cm); the 10 cm round port
        // would not.
        QTest::newRow("round, too long")
            << 0.6 << 40.0 << 1u << 5.14 << 10.0 << 0.0 << PortProblem::LongerThanBox;
        QTest::newRow("slot, shorter")
            << 0.6 << 40.0 << 1u << 5.14 << 10.0 << 2.0 << PortProblem::None;
        QTest::newRow("slot without width")
            << 50.0 << 40.0 << 1u << 9.14 << computed << -1.0 << PortProblem::SlotWithoutWidth;
        QTest::newRow("non-finite length")
            << 50.0 << 40.0 << 1u << 9.14 << qInf() << 0.0 << PortProblem::LengthNotFinite;
    }

    void portProblem()
    {
        QFETCH(double, volume);
        QFETCH(double, tuning);
        QFETCH(unsigned int, ports);
        QFETCH(double, diameter);
        QFETCH(double, length);
        QFETCH(double, slotWidth);
        QFETCH(PortProblem, problem);

        PortedBox ported(ports, volume, tuning, diameter);
        if (std::isnan(length))
            ported.updatePortLen();
        else
            ported.setPortLen(length);
        if (slotWidth != 0) {
            ported.setSlotActivated(true);
            ported.setSlotWidth(std::max(slotWidth, 0.0));
        }
        QCOMPARE(ported.portProblem(), problem);

        // The bandpass box judges its ported chamber's port the same way.
        BandPassBox bandPass(ports, 20, volume, tuning, diameter);
        if (std::isnan(length))
            bandPass.updatePortLen();
        else
            bandPass.setPortLen(length);
        if (slotWidth != 0) {
            bandPass.setSlotActivated(true);
            bandPass.setSlotWidth(std::max(slotWidth, 0.0));
        }
        QCOMPARE(bandPass.portProblem(), problem);
        // Equal maxPortLength results show that the limit does not change when the bandpass box's
        // sealed volume of 20 is added.
        QCOMPARE(bandPass.maxPortLength(), ported.maxPortLength());
    }

    // Each box type must be found in Qt's meta-type system by its class name, and a PortedBox must
    // keep its port count through a QVariant round trip.
    void metaTypes()
    {
        for (const char *name : {"SealedBox", "PortedBox", "BandPassBox"})
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
        PortedBox p(3);
        const QVariant v = QVariant::fromValue(p);
        QCOMPARE(v.value<PortedBox>().getPortNumber(), 3u);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestBoxes)
#include "tst_boxes.moc"
