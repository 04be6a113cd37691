#include "model/enclosureanalysis.h"
#include "project/projectfile.h"
#include "ui/plot.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTabWidget>
#include <QValueAxis>

#include <cmath>
#include <functional>

namespace {

using Quantity = EnclosureAnalysis::Quantity;

// A driver with every parameter the analysis needs (Qts 0.4 from Qes and Qms).
Speaker fullDriver()
{
    Speaker s = driver("Alpha", "A10", 30, 50, 0.4);
    s.setRe(6.0);
    s.setQes(0.45);
    s.setQms(3.6);
    s.setPe(100);
    s.setXmax(6);
    s.setLe(0.5);
    return s;
}

// The test helpers' driver has no Re, Bl or Qes.
Speaker sparseDriver()
{
    return driver("Beta", "B1", 40, 30, 0.45);
}

const char *const plotNames[] = {"sealedPlot", "portedPlot", "bandPassPlot"};
const char *const choiceNames[] = {"sealedGraphComboBox", "portedGraphComboBox",
                                   "bandPassGraphComboBox"};

QList<Quantity> offered(const QComboBox *choice)
{
    QList<Quantity> quantities;
    for (int i = 0; i < choice->count(); ++i)
        quantities << Quantity(choice->itemData(i).toInt());
    return quantities;
}

void choose(MainWindow &window, int tab, Quantity quantity)
{
    auto *choice = child<QComboBox>(window, choiceNames[tab]);
    const int index = choice->findData(int(quantity));
    QVERIFY(index >= 0);
    choice->setCurrentIndex(index);
}

// Calls back on each event of one type the watched object receives.
class EventWatch : public QObject
{
public:
    EventWatch(QObject *watched, QEvent::Type type, std::function<void()> seen)
        : type(type), seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type)
            seen();
        return false;
    }

private:
    QEvent::Type type;
    std::function<void()> seen;
};

QGraphicsLineItem *cutoffLine(const Plot &plot)
{
    const auto items = plot.scene()->items();
    for (QGraphicsItem *item : items) {
        if (item->parentItem() == nullptr && item->type() == QGraphicsLineItem::Type)
            return static_cast<QGraphicsLineItem *>(item);
    }
    return nullptr;
}

} // namespace

// The graphs of each tab in the window: the choice, units, limit lines, the input power
// and its undo, a driver lacking parameters.
class TestCharts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetSettingsAndSaveFile();
        writeDatabase({fullDriver(), sparseDriver()});
    }

    // The relative response first and by default; the port velocity only where there is
    // a port.
    void choices_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("portVelocity");
        QTest::newRow("sealed") << 0 << false;
        QTest::newRow("ported") << 1 << true;
        QTest::newRow("bandpass") << 2 << true;
    }

    void choices()
    {
        QFETCH(int, tab);
        QFETCH(bool, portVelocity);
        MainWindow window;
        auto *choice = child<QComboBox>(window, choiceNames[tab]);
        const QList<Quantity> quantities = offered(choice);
        QCOMPARE(quantities.first(), Quantity::Response);
        QCOMPARE(choice->currentIndex(), 0);
        QCOMPARE(quantities.contains(Quantity::PortVelocity), portVelocity);
        // The quantities over frequency, then the step and impulse responses over time.
        QCOMPARE(quantities.size(), (portVelocity ? 9 : 8) + 2);
        QCOMPARE(child<Plot>(window, plotNames[tab])->getQuantity(), Quantity::Response);
    }

    // Every graph of every tab, with one and two drivers: a full curve, its unit, the
    // limit line where one belongs, the -3 dB marker on the relative response only.
    void graphs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("limit"); // NaN: no line
        const double none = std::nan("");
        const char *const tabs[] = {"sealed", "ported", "bandpass"};
        for (int tab = 0; tab < 3; ++tab) {
            for (int count : {1, 2}) {
                const auto row = [&](Quantity q, const char *name, const char *unit, double limit) {
                    if (q == Quantity::PortVelocity && tab == 0)
                        return;
                    QTest::addRow("%s, %s, N=%d", tabs[tab], name, count)
                        << tab << int(q) << count << unit << limit;
                };
                row(Quantity::Response, "response", "[dB]", none);
                row(Quantity::Spl, "spl", "[dB]", none);
                row(Quantity::Impedance, "impedance", "[Ω]", none);
                row(Quantity::Excursion, "excursion", "[mm]", 6.0);
                row(Quantity::PortVelocity, "port velocity", "[m/s]", 17.0);
                row(Quantity::GroupDelay, "group delay", "[ms]", none);
                row(Quantity::MaxSpl, "max spl", "[dB]", none);
                row(Quantity::MaxPower, "max power", "[W]", 100.0 * count);
            }
        }
    }

    void graphs()
    {
        QFETCH(int, tab);
        QFETCH(int, quantity);
        QFETCH(int, count);
        QFETCH(QString, unit);
        QFETCH(double, limit);
        MainWindow window;
        window.setDriverCount(count);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        const bool saved = window.isSaved();
        choose(window, tab, Quantity(quantity));
        // A view, not an edit.
        QCOMPARE(window.isSaved(), saved);

        const Plot *plot = child<Plot>(window, plotNames[tab]);
        QCOMPARE(plot->getQuantity(), Quantity(quantity));
        QCOMPARE(plot->getSeries()->count(), 201);
        QCOMPARE(plot->getMessage(), QString());
        QVERIFY2(plot->valueAxis()->titleText().endsWith(unit),
                 qPrintable(plot->valueAxis()->titleText()));
        if (std::isnan(limit)) {
            QVERIFY(!plot->getLimitSeries()->isVisible());
        } else {
            QVERIFY(plot->getLimitSeries()->isVisible());
            QCOMPARE(plot->getLimit(), limit);
            for (const QPointF &p : plot->getLimitSeries()->points())
                QCOMPARE(p.y(), limit);
        }
        QCOMPARE(cutoffLine(*plot)->isVisible(), quantity == int(Quantity::Response));

        // The values are the model's, unfiltered.
        const Design &design = window.getDesign();
        const QPointF sample = plot->getSeries()->at(100);
        double expected = 0;
        if (tab == 0)
            expected = EnclosureAnalysis(design.speaker, design.sealedBox, count)
                           .valueAt(Quantity(quantity), sample.x());
        else if (tab == 1)
            expected = EnclosureAnalysis(design.speaker, design.portedBox, count)
                           .valueAt(Quantity(quantity), sample.x());
        else
            expected = EnclosureAnalysis(design.speaker, design.bandPassBox, count)
                           .valueAt(Quantity(quantity), sample.x());
        QCOMPARE(sample.y(), expected);
    }

    // The wider frequency range: one choice for every tab, a view rather than an edit,
    // kept for the next window; each graph is drawn on it.
    void widerRange_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("quantity");
        QTest::newRow("sealed response") << 0 << int(Quantity::Response);
        QTest::newRow("ported impedance") << 1 << int(Quantity::Impedance);
        QTest::newRow("bandpass port velocity") << 2 << int(Quantity::PortVelocity);
    }

    void widerRange()
    {
        QFETCH(int, tab);
        QFETCH(int, quantity);
        const char *const boxes[] = {"sealedWideRangeCheckBox", "portedWideRangeCheckBox",
                                     "bandPassWideRangeCheckBox"};
        {
            MainWindow window;
            child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
            choose(window, tab, Quantity(quantity));
            const bool saved = window.isSaved();
            auto *wide = child<QCheckBox>(window, boxes[tab]);
            QVERIFY(!wide->isChecked());
            wide->click();
            QCOMPARE(window.isSaved(), saved);
            QCOMPARE(stackOf(window)->count(), 0);
            for (int other = 0; other < 3; ++other) {
                QVERIFY(child<QCheckBox>(window, boxes[other])->isChecked());
                const Plot *plot = child<Plot>(window, plotNames[other]);
                QCOMPARE(plot->getMinFrequency(), 5.0);
                QCOMPARE(plot->getMaxFrequency(), 2000.0);
                const auto *axis =
                    qobject_cast<QLogValueAxis *>(plot->chart()->axes(Qt::Horizontal).value(0));
                QVERIFY(axis);
                QCOMPARE(axis->min(), 5.0);
                QCOMPARE(axis->max(), 2000.0);
            }
            // The grid steps by the usual 2.3 % from 5 Hz to just below 2 kHz.
            const QList<QPointF> points =
                child<Plot>(window, plotNames[tab])->getSeries()->points();
            const int expected = int(std::ceil(std::log(400.0) / std::log(1.023292992280754)));
            QCOMPARE(points.size(), expected);
            QCOMPARE(points.first().x(), 5.0);
            QVERIFY(points.last().x() < 2000.0 && points.last().x() * 1.0233 >= 2000.0);
        }
        {
            MainWindow window;
            QVERIFY(child<QCheckBox>(window, boxes[tab])->isChecked());
            QCOMPARE(child<Plot>(window, plotNames[tab])->getMinFrequency(), 5.0);
            child<QCheckBox>(window, boxes[(tab + 1) % 3])->click();
            QCOMPARE(child<Plot>(window, plotNames[tab])->getMaxFrequency(), 1000.0);
            QCOMPARE(child<Plot>(window, plotNames[tab])->getSeries()->count(), 201);
        }
    }

    // The port's pipe resonance is marked on the vented tabs' charts, at the value the
    // tab shows beside the port length, and follows the box.
    void pipeResonanceMarked()
    {
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(child<Plot>(window, "sealedPlot")->shownPipeResonance(), QString());
        for (const auto &[plotName, field] :
             {std::pair{"portedPlot", "portedPipeResonanceLineEdit"},
              std::pair{"bandPassPlot", "bandPassPipeResonanceLineEdit"}}) {
            const Plot *plot = child<Plot>(window, plotName);
            const QString shown = child<QLineEdit>(window, field)->text();
            QVERIFY(!shown.isEmpty());
            const double resonance = shown.toDouble();
            if (resonance <= plot->getMaxFrequency())
                QVERIFY2(plot->shownPipeResonance().contains(shown.left(2)),
                         qPrintable(plot->shownPipeResonance() + " / " + shown));
            else
                QCOMPARE(plot->shownPipeResonance(), QString());
        }
        // A longer port resonates lower: a smaller box makes it longer.
        const QString before = child<Plot>(window, "portedPlot")->shownPipeResonance();
        auto *volume = child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox");
        volume->setValue(volume->value() / 2);
        QVERIFY(child<Plot>(window, "portedPlot")->shownPipeResonance() != before);
    }

    // The input power: one field, an undoable edit that clears the saved flag and
    // redraws the curves that depend on it.
    void inputPower()
    {
        MainWindow window;
        QVERIFY(window.isSaved());
        auto *field = child<QDoubleSpinBox>(window, "inputPowerDoubleSpinBox");
        QCOMPARE(field->value(), 1.0);
        choose(window, 0, Quantity::Spl);
        const Plot *plot = child<Plot>(window, "sealedPlot");
        const QList<QPointF> at1W = plot->getSeries()->points();
        QVERIFY(window.isSaved());

        field->setValue(10.0);
        QCOMPARE(window.getDesign().inputPower, 10.0);
        QVERIFY(!window.isSaved());
        QUndoStack *stack = stackOf(window);
        QCOMPARE(stack->count(), 1);
        const QList<QPointF> at10W = plot->getSeries()->points();
        QCOMPARE(at10W.size(), at1W.size());
        for (qsizetype i = 0; i < at1W.size(); ++i)
            QVERIFY(std::abs(at10W[i].y() - at1W[i].y() - 10.0) < 1e-9);

        stack->undo();
        QCOMPARE(window.getDesign().inputPower, 1.0);
        QCOMPARE(field->value(), 1.0);
        QCOMPARE(plot->getSeries()->points(), at1W);
        QCOMPARE(stack->count(), 1); // showing the old value pushed nothing
        stack->redo();
        QCOMPARE(field->value(), 10.0);
        QCOMPARE(plot->getSeries()->points(), at10W);
    }

    // Without Re, Bl or Qes only the relative response can be drawn; the other graphs
    // stay empty and say why.
    void driverLackingParameters()
    {
        MainWindow window;
        window.setCurrentSpeaker(sparseDriver());
        QCOMPARE(window.getCurrentSpeaker().getVendor(), "Beta");
        const Plot *plot = child<Plot>(window, "portedPlot");
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        QCOMPARE(plot->getSeries()->count(), 201);
        for (Quantity q : {Quantity::Spl, Quantity::Impedance, Quantity::MaxPower}) {
            choose(window, 1, q);
            QCOMPARE(plot->getSeries()->count(), 0);
            QVERIFY2(plot->getMessage().contains("(Re)"), qPrintable(plot->getMessage()));
            QVERIFY(!plot->getLimitSeries()->isVisible());
        }
        // A driver with every parameter brings the curve back and the message goes.
        window.setCurrentSpeaker(fullDriver());
        QCOMPARE(plot->getSeries()->count(), 201);
        QCOMPARE(plot->getMessage(), QString());
        choose(window, 1, Quantity::Response);
        QCOMPARE(plot->getSeries()->count(), 201);
    }

    // A box edit redraws its own tab only, and moves the marker it already has.
    void editTouchesOneTab()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Plot *sealed = child<Plot>(window, "sealedPlot");
        QGraphicsLineItem *marker = cutoffLine(*sealed);
        const QLineF before = marker->line();
        int otherReplaced = 0;
        for (const char *name : {"portedPlot", "bandPassPlot"})
            connect(child<Plot>(window, name)->getSeries(), &QXYSeries::pointsReplaced, this,
                    [&otherReplaced] { ++otherReplaced; });
        int replaced = 0;
        connect(sealed->getSeries(), &QXYSeries::pointsReplaced, this, [&replaced] { ++replaced; });

        child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->setValue(5.0);
        QCOMPARE(replaced, 1);
        QCOMPARE(otherReplaced, 0);
        QCOMPARE(cutoffLine(*sealed), marker);
        QVERIFY(marker->line() != before);
    }

    // A bandpass box with gain rises above +10 dB: the level axis grows to show it whole.
    void axisGrowsForGain()
    {
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(2);
        BandPassBox box = window.getBandPassBox();
        // A small vented chamber tuned high: a narrow band about 15 dB above the
        // reference level.
        box.setSealedVolume(20);
        box.setPortedVolume(5);
        box.setPortedResFreq(150);
        emit window.currentBandPassBoxChanged(box);
        const Plot *plot = child<Plot>(window, "bandPassPlot");
        double peak = -1e9;
        for (const QPointF &p : plot->getSeries()->points())
            peak = std::max(peak, p.y());
        QVERIFY2(peak > 10, qPrintable(QString::number(peak)));
        const auto *axis = qobject_cast<QValueAxis *>(plot->valueAxis());
        QCOMPARE(axis->max(), 20.0);
        QCOMPARE(axis->min(), -40.0);

        // Back to a box that stays below +10 dB: the default view again.
        emit window.currentBandPassBoxChanged(BandPassBox());
        QCOMPARE(axis->max(), 10.0);
    }

    // The bandpass box's -3 dB points lie on both sides of its passband, 3 dB below its
    // highest level: with the alignment's +3 dB gain that is 0 dB, not -3 dB. A high-pass
    // box keeps its one point 3 dB below 0 dB.
    void passbandCutoffs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<double>("gain");
        QTest::newRow("bandpass, no gain") << 2 << 0.0;
        QTest::newRow("bandpass, +3 dB") << 2 << 3.0;
        QTest::newRow("bandpass, -3 dB") << 2 << -3.0;
        QTest::newRow("ported") << 1 << 0.0;
    }

    void passbandCutoffs()
    {
        QFETCH(int, tab);
        QFETCH(double, gain);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        if (tab == 2)
            window.onBandpassOptimizeRequested(0.7, gain);
        const Plot *plot = child<Plot>(window, plotNames[tab]);
        const QList<QPointF> points = plot->getSeries()->points();
        double peak = -1e9;
        for (const QPointF &p : points)
            peak = std::max(peak, p.y());
        const double level = tab == 2 ? peak - 3 : -3;
        const QList<double> cutoffs = plot->shownCutoffs();
        QCOMPARE(cutoffs.size(), tab == 2 ? 2 : 1);
        // Each marker stands on the sample after which the curve passes the level.
        for (int i = 0; i < cutoffs.size(); ++i) {
            qsizetype at = 0;
            while (at + 1 < points.size() && points[at].x() != cutoffs[i])
                ++at;
            QVERIFY(at + 1 < points.size());
            const double here = points[at].y();
            const double next = points[at + 1].y();
            QVERIFY2((here - level) * (next - level) <= 0,
                     qPrintable(QString("%1 %2 %3").arg(here).arg(next).arg(level)));
            QVERIFY(i == 0 ? next > here : next < here);
        }
    }

    // The chart on screen is sized once when the window first shows, at its final size.
    // A chart changed while its tab is hidden is laid out for the change when the tab is
    // shown again: the same plot area as a layout done afresh.
    void chartsLaidOutWhenShown()
    {
        MainWindow window;
        Plot *sealed = child<Plot>(window, "sealedPlot");
        QList<QSize> sizes;
        EventWatch resizes(sealed, QEvent::Resize, [&sizes, sealed] { sizes << sealed->size(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(sizes, QList<QSize>{sealed->size()});
        // The charts of the other tabs wait for their views: not laid out at a size of
        // their own before the first paint.
        for (const char *name : {"portedPlot", "bandPassPlot"})
            QVERIFY2(child<Plot>(window, name)->chart()->size().isEmpty(), name);

        auto *tabs = child<QTabWidget>(window, "tabWidget");
        tabs->setCurrentIndex(1);
        QCoreApplication::processEvents();
        Plot *ported = child<Plot>(window, "portedPlot");
        QCOMPARE(ported->chart()->size(), QSizeF(ported->viewport()->size()));
        QVERIFY(!ported->chart()->plotArea().isEmpty());
        QVERIFY(ported->chart()->rect().contains(ported->chart()->plotArea()));
        // Once shown, a chart has its own minimum size again, and its view is no smaller.
        for (Plot *plot : {sealed, ported}) {
            const QSize minimum = plot->chart()->minimumSize().toSize();
            QVERIFY(minimum.width() > 0 && minimum.height() > 0);
            QCOMPARE(plot->minimumSize().expandedTo(minimum), plot->minimumSize());
        }
        tabs->setCurrentIndex(2);
        QCoreApplication::processEvents();
        tabs->setCurrentIndex(0);
        QCoreApplication::processEvents();
        Plot *plot = child<Plot>(window, "bandPassPlot");
        const QRectF before = plot->chart()->plotArea();
        choose(window, 2, Quantity::MaxPower);
        tabs->setCurrentIndex(2);
        QCoreApplication::processEvents();
        const QRectF shown = plot->chart()->plotArea();
        QVERIFY(shown != before);
        plot->chart()->layout()->invalidate();
        plot->chart()->layout()->activate();
        QCOMPARE(shown, plot->chart()->plotArea());
    }
};

VENTARO_TEST_MAIN(TestCharts)
#include "tst_charts.moc"
