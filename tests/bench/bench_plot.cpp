#include "floorchart.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "paintcounter.h"
#include "pairedrounds.h"
#include "project/chartcontent.h"
#include "project/design.h"
#include "testhelpers.h"
#include "ui/plot.h"

#include <QTest>

namespace {

// A driver with what the analysis needs besides the test helpers' parameters.
Speaker fullDriver()
{
    Speaker s = driver();
    s.setRe(6.0);
    s.setQes(0.45);
    s.setQms(3.6);
    s.setPe(100);
    return s;
}

} // namespace

// Costs of one curve refresh on a shown chart (offscreen), in steady state, each beside
// its floor in interleaved rounds (pairedrounds.h); the floors are in floorchart.h.
class BenchPlot : public QObject
{
    Q_OBJECT

private slots:
    void refill_data()
    {
        QTest::addColumn<bool>("oneReplace");
        QTest::newRow("one replace") << true;
        QTest::newRow("clear and 201 appends") << false;
    }

    // Filling the 201 points alone, without painting. The floor: one replace of the same
    // points in a bare series of the same axes (nothing painted either).
    void refill()
    {
        QFETCH(bool, oneReplace);
        Plot plot;
        plot.resize(800, 500);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        const Speaker speaker = driver();
        const QList<QPointF> a = EnclosureResponse(speaker, SealedBox(40), 2).sample(10, 1000);
        const QList<QPointF> b = EnclosureResponse(speaker, SealedBox(20), 2).sample(10, 1000);
        FloorChart floor(plot.size());
        ShownCurve shown[2];
        shown[0].points = a;
        shown[1].points = b;
        floor.setCurves(shown[0], shown[1]);
        bool flip = false;
        const auto fill = [&] {
            const QList<QPointF> &points = flip ? a : b;
            if (oneReplace) {
                plot.setPoints(points);
            } else {
                plot.clear();
                for (const QPointF &p : points)
                    plot.appendPoint(p);
            }
            flip = !flip;
        };
        PairedRounds::Options options;
        options.repeat = 50;
        const PairedRounds::Result result = PairedRounds::measure(
            fill, [&floor] { floor.replace(); }, options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        QCOMPARE(plot.getSeries()->count(), 201);
    }

    void editToPaintedChart_data()
    {
        QTest::addColumn<int>("quantity");
        for (EnclosureAnalysis::Quantity quantity : EnclosureAnalysis::allQuantities) {
            if (ChartContent::applies(BoxKind::Sealed, quantity))
                QTest::newRow(qPrintable(EnclosureAnalysis::quantityName(quantity)))
                    << int(quantity);
        }
    }

    // One edit as a tab does it, the window aside: compute the chosen graph, fill it, set
    // the limit line or move the marker, then paint. The floor: a bare chart of the same
    // size, ranges and limit line, one replace of the same points computed beforehand,
    // and the repaint.
    void editToPaintedChart()
    {
        QFETCH(int, quantity);
        Design design;
        design.speaker = fullDriver();
        design.driverCount = 2;
        Plot plot;
        plot.resize(1200, 500);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setQuantity(EnclosureAnalysis::Quantity(quantity));
        const auto draw = [&plot, &design](double volume) {
            design.sealedBox.setVolume(volume);
            const ChartContent content =
                ChartContent::of(design, BoxKind::Sealed, plot.getQuantity(),
                                 plot.getMinFrequency(), plot.getMaxFrequency());
            if (plot.getQuantity() == EnclosureAnalysis::Quantity::Response) {
                plot.setPoints(content.points);
                plot.updateCutoffMarker();
                return;
            }
            plot.setLimit(content.limit, content.limitText);
            plot.setPoints(content.points);
            plot.setMessage(Plot::missingText(content.missing));
        };
        ShownCurve shown[2];
        for (int i : {1, 0}) {
            draw(40 + i);
            QCoreApplication::processEvents();
            shown[i] = shownBy(plot);
        }
        FloorChart floor(plot.size(), shown[0].logValues);
        floor.setCurves(shown[0], shown[1]);
        floor.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&floor.view));

        PaintCounter paints;
        plot.viewport()->installEventFilter(&paints);
        bool flip = false;
        int iterations = 0;
        const auto edit = [&] {
            flip = !flip;
            draw(flip ? 41 : 40);
            QCoreApplication::processEvents();
            ++iterations;
        };
        PairedRounds::Options options;
        options.repeat = 4;
        const PairedRounds::Result result = PairedRounds::measure(
            edit, [&floor] { floor.step(); }, options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        QVERIFY(paints.count >= iterations);
        QCOMPARE(plot.getSeries()->count(), 201);
    }
};

VENTARO_TEST_MAIN(BenchPlot)
#include "bench_plot.moc"
