#include "floorchart.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "paintcounter.h"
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

// Costs of one curve refresh on a shown chart (offscreen), beside the floor: a bare chart
// view of the same size whose series gets one replace of precomputed points and is
// repainted.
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

    // Filling the 201 points alone, without painting.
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
        bool flip = false;
        QBENCHMARK
        {
            const QList<QPointF> &points = flip ? a : b;
            if (oneReplace) {
                plot.setPoints(points);
            } else {
                plot.clear();
                for (const QPointF &p : points)
                    plot.appendPoint(p);
            }
            flip = !flip;
        }
        QCOMPARE(plot.getSeries()->count(), 201);
    }

    void editToPaintedChart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("floor: bare chart, one replace, repaint") << "floor";
        QTest::newRow("relative response") << "response";
        QTest::newRow("cone excursion, with its Xmax line") << "excursion";
        QTest::newRow("SPL") << "spl";
    }

    // One edit as the window does it: compute, fill, move the marker, then paint.
    void editToPaintedChart()
    {
        QFETCH(QString, kind);
        const Speaker speaker = fullDriver();
        if (kind == "floor") {
            FloorChart floor(QSize(1200, 500));
            const QList<QPointF> a = EnclosureResponse(speaker, SealedBox(40), 2).sample(10, 1000);
            const QList<QPointF> b = EnclosureResponse(speaker, SealedBox(41), 2).sample(10, 1000);
            QVERIFY(floor.measure(a, b));
            return;
        }

        Plot plot;
        plot.resize(1200, 500);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        const bool response = kind == "response";
        const auto quantity = kind == "excursion" ? EnclosureAnalysis::Quantity::Excursion
                              : kind == "spl"     ? EnclosureAnalysis::Quantity::Spl
                                                  : EnclosureAnalysis::Quantity::Response;
        plot.setQuantity(quantity);
        const std::vector<double> grid = EnclosureResponse::frequencyGrid(10, 1000);
        SealedBox box(40);
        double volume = 40;
        QList<QPointF> points;
        PaintCounter paints;
        plot.viewport()->installEventFilter(&paints);
        int iterations = 0;
        QBENCHMARK
        {
            volume = volume == 40 ? 41 : 40;
            box.setVolume(volume);
            if (response) {
                plot.setPoints(EnclosureResponse(speaker, box, 2)
                                   .sample(plot.getMinFrequency(), plot.getMaxFrequency()));
                plot.updateCutoffMarker();
            } else {
                const EnclosureAnalysis analysis(speaker, box, 2);
                analysis.curve(quantity, grid, points);
                if (quantity == EnclosureAnalysis::Quantity::Excursion)
                    plot.setLimit(speaker.getXmax(), QStringLiteral("Xmax"));
                plot.setPoints(points);
                plot.setMessage(QString());
            }
            QCoreApplication::processEvents();
            ++iterations;
        }
        QVERIFY(paints.count >= iterations);
        QCOMPARE(plot.getSeries()->count(), 201);
    }
};

VENTARO_TEST_MAIN(BenchPlot)
#include "bench_plot.moc"
