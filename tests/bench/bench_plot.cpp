#include "model/enclosureresponse.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "paintcounter.h"
#include "testhelpers.h"
#include "ui/plot.h"

#include <QLineSeries>
#include <QTest>

// Costs of one curve refresh on a shown chart (offscreen).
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

    // One edit as the window does it: sample, fill, move the marker, then paint.
    void editToPaintedChart()
    {
        Plot plot;
        plot.resize(1200, 500);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        const Speaker speaker = driver();
        SealedBox box(40);
        double volume = 40;
        PaintCounter paints;
        plot.viewport()->installEventFilter(&paints);
        int iterations = 0;
        QBENCHMARK
        {
            volume = volume == 40 ? 41 : 40;
            box.setVolume(volume);
            plot.setPoints(EnclosureResponse(speaker, box, 2)
                               .sample(plot.getMinFrequency(), plot.getMaxFrequency()));
            plot.updateCutoffMarker();
            QCoreApplication::processEvents();
            ++iterations;
        }
        QVERIFY(paints.count >= iterations);
    }
};

QTEST_MAIN(BenchPlot)
#include "bench_plot.moc"
