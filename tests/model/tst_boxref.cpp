/*
 * Qt Test cases for the reference types that stand for any one of four box kinds. boxOfKind picks
 * a box by its BoxKind and gives an empty result for other numbers. MutableBoxRef and BoxRef point
 * at the caller's object, copyOf makes a detached BoxValue, and visitBox calls the handler for the
 * box's actual type. The four member boxes are the fixture, and init resets them before each test
 * function because some tests change them through a reference. The last test checks that response,
 * analysis and optimizer objects built from a reference match those built from the typed box.
 */
#include "model/alignmentoptimizer.h"
#include "model/boxref.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "testhelpers.h"

#include <QTest>

class TestBoxRef : public QObject
{
    Q_OBJECT

private:
    SealedBox sealed{40};
    PortedBox ported{1, 60, 28, 8, 0, 7};
    BandPassBox bandPass{1, 20, 15, 60, 8, 0, 10};
    PassiveRadiatorBox passive{30, 35, 7};

    // Callers pass only the four valid kinds, for which boxOfKind gives a reference to the
    // matching member.
    MutableBoxRef boxOf(int kind)
    {
        return *boxOfKind(BoxKind(kind), sealed, ported, bandPass, passive);
    }

    // Shared data rows for the kind-driven tests, one per BoxKind, with the kind stored as an int.
    static void kinds()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sealed") << int(BoxKind::Sealed);
        QTest::newRow("ported") << int(BoxKind::Ported);
        QTest::newRow("bandpass") << int(BoxKind::BandPass);
        QTest::newRow("passive radiator") << int(BoxKind::PassiveRadiator);
    }

private slots:
    void init()
    {
        sealed = SealedBox(40);
        ported = PortedBox(1, 60, 28, 8, 0, 7);
        bandPass = BandPassBox(1, 20, 15, 60, 8, 0, 10);
        passive = PassiveRadiatorBox(30, 35, 7);
    }

    // Each box is found by its kind, as the same object, and reports that kind however
    // it is referred to.
    void kindAndIdentity_data() { kinds(); }
    void kindAndIdentity()
    {
        QFETCH(int, kind);
        // Indexed by the kind's number, so its order must follow BoxKind's numbering: sealed,
        // ported, bandpass, passive radiator.
        const Box *expected[] = {&sealed, &ported, &bandPass, &passive};
        const MutableBoxRef box = boxOf(kind);
        const BoxRef readOnly = box;
        QCOMPARE(&box.base(), expected[kind]);
        QCOMPARE(&readOnly.base(), expected[kind]);
        QCOMPARE(int(kindOf(box)), kind);
        QCOMPARE(int(kindOf(readOnly)), kind);
        QCOMPARE(int(kindOf(copyOf(readOnly))), kind);
        QCOMPARE(box.getIf<SealedBox>() != nullptr, kind == int(BoxKind::Sealed));
        QCOMPARE(box.getIf<PortedBox>() != nullptr, kind == int(BoxKind::Ported));
        QCOMPARE(box.getIf<BandPassBox>() != nullptr, kind == int(BoxKind::BandPass));
        QCOMPARE(box.getIf<PassiveRadiatorBox>() != nullptr, kind == int(BoxKind::PassiveRadiator));

        // The boxes are passed in a different order and partly const, yet the box of the asked
        // kind must be found. This shows the choice goes by type, not by position.
        const SealedBox &constSealed = sealed;
        const auto found = boxOfKind(BoxKind(kind), bandPass, constSealed, passive,
                                     static_cast<const PortedBox &>(ported));
        QVERIFY(found);
        QCOMPARE(&found->base(), expected[kind]);
    }

    void noBoxForAnUnknownNumber()
    {
        QVERIFY(!boxOfKind(BoxKind(4), sealed, ported, bandPass, passive));
        QVERIFY(!boxOfKind(BoxKind(-1), sealed, ported, bandPass, passive));
    }

    // A mutable reference changes the caller's box; a copy does not follow it.
    void mutableReferenceAndCopy()
    {
        // The copy is taken before the change, and std::get shows that it holds a SealedBox of its
        // own, which keeps 40 after the member becomes 55.
        const BoxValue before = copyOf(boxOf(int(BoxKind::Sealed)));
        visitBox(
            boxOf(int(BoxKind::Sealed)), [](SealedBox &box) { box.setVolume(55); },
            [](PortedBox &) { QFAIL("not a ported box"); },
            [](BandPassBox &) { QFAIL("not a bandpass box"); },
            [](PassiveRadiatorBox &) { QFAIL("not a passive-radiator box"); });
        QCOMPARE(sealed.getVolume(), 55.0);
        QCOMPARE(std::get<SealedBox>(before).getVolume(), 40.0);
    }

    // The classes built on a BoxRef behave as when built on the box itself.
    void constructorsFromAReference_data() { kinds(); }
    void constructorsFromAReference()
    {
        QFETCH(int, kind);
        const Speaker s = driver();
        const BoxRef box = boxOf(kind);
        const EnclosureResponse byRef(s, box, 2);
        const EnclosureAnalysis analysisByRef(s, box, 2, 4.0);
        QCOMPARE(int(byRef.getKind()), kind);
        QCOMPARE(int(analysisByRef.getKind()), kind);
        for (double f : {12.0, 40.0, 300.0}) {
            double typed = 0;
            double typedAnalysis = 0;
            visitBox(box, [&](const auto &b) {
                typed = EnclosureResponse(s, b, 2).responseAt(f);
                typedAnalysis = EnclosureAnalysis(s, b, 2, 4.0)
                                    .valueAt(EnclosureAnalysis::Quantity::Response, f);
            });
            QCOMPARE(byRef.responseAt(f), typed);
            QCOMPARE(analysisByRef.valueAt(EnclosureAnalysis::Quantity::Response, f),
                     typedAnalysis);
        }

        SealedBox sealedCopy = sealed;
        PortedBox portedCopy = ported;
        BandPassBox bandPassCopy = bandPass;
        PassiveRadiatorBox passiveCopy = passive;
        // Optimizing through the reference changes the member box. Copies of the same starting
        // boxes, optimized through typed references, must end with equal values.
        AlignmentOptimizer byMutableRef(s, boxOf(kind), 2);
        QCOMPARE(int(byMutableRef.getKind()), kind);
        QVERIFY(byMutableRef.optimize());
        const MutableBoxRef copy =
            *boxOfKind(BoxKind(kind), sealedCopy, portedCopy, bandPassCopy, passiveCopy);
        visitBox(copy, [&](auto &b) { QVERIFY(AlignmentOptimizer(s, b, 2).optimize()); });
        QCOMPARE(sealedCopy.getVolume(), sealed.getVolume());
        QCOMPARE(portedCopy.getBoxVolume(), ported.getBoxVolume());
        QCOMPARE(portedCopy.getResFreq(), ported.getResFreq());
        QCOMPARE(bandPassCopy.getSealedVolume(), bandPass.getSealedVolume());
        QCOMPARE(bandPassCopy.getPortedVolume(), bandPass.getPortedVolume());
        QCOMPARE(bandPassCopy.getPortedResFreq(), bandPass.getPortedResFreq());
        QCOMPARE(passiveCopy.getBoxVolume(), passive.getBoxVolume());
        QCOMPARE(passiveCopy.getRadiator().getAddedMass(), passive.getRadiator().getAddedMass());
    }
};

VENTARO_TEST_GUILESS_MAIN(TestBoxRef)
#include "tst_boxref.moc"
