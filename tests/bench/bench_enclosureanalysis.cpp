#include "model/bandpassbox.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "pairedrounds.h"
#include "testenvironment.h"

#include <QTest>

// Cost of the analysis curves of one tab on the 201-point grid, in steady state, beside
// the floor of the relative response sampled on the same grid, in interleaved rounds
// (pairedrounds.h).
class BenchEnclosureAnalysis : public QObject
{
    Q_OBJECT

private:
    // Peerless SLS-P830668 as published.
    static Speaker driver()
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

    static void kinds()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sealed") << int(BoxKind::Sealed);
        QTest::newRow("ported") << int(BoxKind::Ported);
        QTest::newRow("bandpass") << int(BoxKind::BandPass);
    }

    const SealedBox sealed{60};
    const PortedBox ported{1, 90, 30, 10, 0, 7};
    const BandPassBox bandPass{2, 50, 30, 55, 7, 0, 10};

    EnclosureAnalysis analysis(int kind, double volumeStep) const
    {
        // A new volume per iteration, as an edit brings one.
        switch (BoxKind(kind)) {
        case BoxKind::Sealed: {
            SealedBox box = sealed;
            box.setVolume(box.getVolume() + volumeStep);
            return EnclosureAnalysis(driver(), box, 2, 1.0);
        }
        case BoxKind::Ported: {
            PortedBox box = ported;
            box.setBoxVolume(box.getBoxVolume() + volumeStep);
            return EnclosureAnalysis(driver(), box, 2, 1.0);
        }
        default: {
            BandPassBox box = bandPass;
            box.setPortedVolume(box.getPortedVolume() + volumeStep);
            return EnclosureAnalysis(driver(), box, 2, 1.0);
        }
        }
    }

    EnclosureResponse response(int kind) const
    {
        switch (BoxKind(kind)) {
        case BoxKind::Sealed:
            return EnclosureResponse(driver(), sealed, 2);
        case BoxKind::Ported:
            return EnclosureResponse(driver(), ported, 2);
        default:
            return EnclosureResponse(driver(), bandPass, 2);
        }
    }

    // The floor: the relative response alone, one complex transfer function per point,
    // as the program has always drawn it, on the same grid, into a list kept between
    // rounds.
    std::function<void()> floorOf(int kind, QList<QPointF> &points) const
    {
        return [this, kind, &points] { points = response(kind).sample(10, 1000); };
    }

private slots:
    // Every quantity of one tab, from a new analysis, into lists kept between edits.
    void allQuantities_data() { kinds(); }
    void allQuantities()
    {
        QFETCH(int, kind);
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        QList<QPointF> curves[EnclosureAnalysis::allQuantities.size()];
        QList<QPointF> floorPoints;
        double step = 0;
        PairedRounds::Options options;
        options.repeat = 20;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] {
                step = step == 0 ? 0.01 : 0;
                const EnclosureAnalysis a = analysis(kind, step);
                for (size_t i = 0; i < EnclosureAnalysis::allQuantities.size(); ++i)
                    a.curve(EnclosureAnalysis::allQuantities[i], grid, curves[i]);
            },
            floorOf(kind, floorPoints), options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        for (size_t i = 0; i < EnclosureAnalysis::allQuantities.size(); ++i) {
            const bool port =
                EnclosureAnalysis::allQuantities[i] == EnclosureAnalysis::Quantity::PortVelocity;
            QCOMPARE(curves[i].size(), port && BoxKind(kind) == BoxKind::Sealed ? 0 : 201);
        }
        QCOMPARE(floorPoints.size(), 201);
    }

    // The one curve a chart shows after an edit, the costliest quantity.
    void groupDelayCurve_data() { kinds(); }
    void groupDelayCurve()
    {
        QFETCH(int, kind);
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        QList<QPointF> points;
        QList<QPointF> floorPoints;
        double step = 0;
        PairedRounds::Options options;
        options.repeat = 50;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] {
                step = step == 0 ? 0.01 : 0;
                analysis(kind, step).curve(EnclosureAnalysis::Quantity::GroupDelay, grid, points);
            },
            floorOf(kind, floorPoints), options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        QCOMPARE(points.size(), 201);
    }
};

VENTARO_TEST_GUILESS_MAIN(BenchEnclosureAnalysis)
#include "bench_enclosureanalysis.moc"
