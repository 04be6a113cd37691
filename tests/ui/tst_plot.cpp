/*
 * Tests the Plot widget, a chart of one quantity against frequency, by driving it through its
 * public calls and its graphics scene. The helpers in the anonymous namespace do four jobs: they
 * build curves (a sealed-box response, or a flat level on the same frequency grid), collect the
 * items Plot puts straight into the scene, map chart values to widget pixels, and send synthetic
 * mouse events to the viewport. Most slots show the plot and wait for it to be exposed, so that
 * plotArea and mapToPosition give laid-out geometry. They then call setPoints and, where the -3 dB
 * marker matters, updateCutoffMarker before inspecting the scene. Slots that change the default
 * locale or use the application-wide tooltip reset that shared state themselves.
 */
#include "model/enclosureresponse.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "testhelpers.h"
#include "ui/plot.h"

#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

namespace {

// Samples between 10 and 1000 Hz, the range a new Plot starts with (newPlot checks it), so the
// curve spans the whole frequency axis; count is the number of drivers in the box.
QList<QPointF> sealedCurve(const Speaker &speaker, double volume, int count)
{
    // The volume goes straight into the box; a volume of 0 is how nonFiniteLevels gets a box with
    // no finite levels.
    const SealedBox box(volume);
    return EnclosureResponse(speaker, box, count).sample(10.0, 1000.0);
}

// Uses EnclosureResponse's own grid, so indices such as points[100] or points[150] in later tests
// pick real grid samples and the flat curve lines up with the sealed ones.
QList<QPointF> flatCurve(double level)
{
    QList<QPointF> points;
    for (double f : EnclosureResponse::frequencyGrid(10.0, 1000.0))
        points.append(QPointF(f, level));
    return points;
}

// Items the plot adds on top of the chart: marker line and label, hover line.
template <typename T>
QList<T *> topLevelItems(const Plot &plot)
{
    // Only parentless items are kept, and type() is compared with T::Type exactly rather than
    // through a cast, so the QChart item and anything parented below it never match.
    QList<T *> found;
    const auto items = plot.scene()->items();
    for (QGraphicsItem *item : items) {
        // The parentItem test is what separates the plot's marker and hover items from the minor
        // axis labels, which minorLabels finds as parented simple text items.
        if (item->parentItem() == nullptr && item->type() == T::Type)
            found.append(static_cast<T *>(item));
    }
    return found;
}

QString cutoffText(const Plot &plot)
{
    // The -3 dB label is the only top-level QGraphicsSimpleTextItem; limit labels are
    // QGraphicsTextItem and do not count.
    const auto labels = topLevelItems<QGraphicsSimpleTextItem>(plot);
    // No label or more than one gives an empty string, so a duplicated marker fails the text
    // comparison instead of one copy being picked at random.
    return labels.size() == 1 ? labels.first()->text() : QString();
}

// A marker's text stands beside its line, a few pixels clear of it on either side, and
// starts below the line's top.
bool clearOfLine(const QGraphicsSimpleTextItem &label, const QGraphicsLineItem &line)
{
    // Compared in scene coordinates. The line is taken as vertical, so only x1 gives its position.
    const QRectF text = label.sceneBoundingRect();
    const double x = line.line().x1();
    // A 2 px gap is required on either side: with the line at x = 300, a label from 302 rightward
    // or ending at 298 or before passes, while one spanning 299 to 350 fails.
    const bool beside = text.left() >= x + 2 || text.right() <= x - 2;
    // Scene y grows downward, so the smaller y is the line's top, and the label must not start
    // above it.
    const bool inside = text.top() >= std::min(line.line().y1(), line.line().y2());
    // The geometry is printed before returning false, because the QVERIFY that fails on this
    // result shows no numbers of its own.
    if (!beside || !inside)
        qWarning() << "text" << text << "line" << line.line();
    return beside && inside;
}

// The texts the scene shows: the chart's titles and labels and the plot's own.
QStringList shownTexts(const Plot &plot)
{
    // dynamic_cast rather than type() is used here, so text items of subclasses count as well, at
    // any depth in the scene.
    QStringList texts;
    const auto items = plot.scene()->items();
    for (const QGraphicsItem *item : items) {
        // Hidden items are skipped, so a title that is replaced and then hidden does not count as
        // shown.
        if (!item->isVisible())
            continue;
        if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item))
            texts << text->toPlainText();
        else if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
            texts << simple->text();
    }
    return texts;
}

// Where the chart's own axis labels with these texts stand, below the plot area.
QList<QRectF> axisLabelRects(const Plot &plot, const QStringList &texts)
{
    // The plot area is mapped to scene coordinates so it can be compared with each label's
    // sceneBoundingRect.
    QList<QRectF> rects;
    const QRectF area = plot.chart()->mapRectToScene(plot.chart()->plotArea());
    const auto items = plot.scene()->items();
    for (const QGraphicsItem *item : items) {
        const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        // The 1 px allowance below the area's bottom keeps only labels of the horizontal axis,
        // even when they sit flush with the area's edge.
        if (text && text->isVisible() && texts.contains(text->toPlainText()) &&
            text->sceneBoundingRect().top() >= area.bottom() - 1) {
            // A QGraphicsTextItem's bounding rect includes its document margin. Trimming it leaves
            // the glyph box, so the overlap checks against the minor labels, which are simple text
            // items without a margin, are not tripped by padding.
            const double margin = text->document()->documentMargin();
            rects << text->mapRectToScene(
                text->boundingRect().adjusted(margin, margin, -margin, -margin));
        }
    }
    return rects;
}

// Widget position of a chart value.
QPoint viewPosition(const Plot &plot, const QPointF &value)
{
    // The value is mapped against the plot's series, so it uses whichever axes that series is
    // attached to. Values outside the axis range, such as 9 Hz or 1010 Hz in readout, map outside
    // the plot area.
    const QPointF inChart = plot.chart()->mapToPosition(value, plot.getSeries());
    // Three coordinate systems are involved: chart item, then scene, then view widget. The result
    // is what sendMouse passes as the event's local position.
    return plot.mapFromScene(plot.chart()->mapToScene(inChart));
}

void sendMouse(Plot &plot, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // A global position is supplied as well, derived from the viewport, since a tooltip is placed
    // in global coordinates.
    QMouseEvent event(type, QPointF(pos), plot.viewport()->mapToGlobal(QPointF(pos)), button,
                      buttons, Qt::NoModifier);
    // Sent to the viewport, where a QGraphicsView receives its mouse input. sendEvent delivers at
    // once, so the tooltip can be checked on the next line.
    QApplication::sendEvent(plot.viewport(), &event);
}

} // namespace

// There is no init slot. Each slot builds its own Plot, and the only state shared between slots is
// the default locale and the tooltip, which the slots that use them reset.
class TestPlot : public QObject
{
    Q_OBJECT

private slots:
    // The plot is never shown here, since only axis properties and the title are read.
    void newPlot()
    {
        Plot plot(QStringLiteral("Title"));
        QCOMPARE(plot.getSeries()->count(), 0);
        QCOMPARE(plot.getMinFrequency(), 10.0);
        QCOMPARE(plot.getMaxFrequency(), 1000.0);
        // The constructor's text becomes the title's prefix, followed by the default quantity's
        // name.
        QCOMPARE(plot.chart()->title(), QStringLiteral("Title: Relative response"));

        const auto horizontal = plot.chart()->axes(Qt::Horizontal);
        QCOMPARE(horizontal.size(), 1);
        auto *frequency = qobject_cast<QLogValueAxis *>(horizontal.first());
        QVERIFY(frequency);
        QCOMPARE(frequency->min(), 10.0);
        QCOMPARE(frequency->max(), 1000.0);
        QCOMPARE(frequency->base(), 10.0);
        // The "%.6g" format is the one locale() relies on: the chart localizes numbers only in
        // formats it can read.
        QCOMPARE(frequency->labelFormat(), QStringLiteral("%.6g"));

        const auto vertical = plot.chart()->axes(Qt::Vertical);
        QCOMPARE(vertical.size(), 1);
        auto *level = qobject_cast<QValueAxis *>(vertical.first());
        QVERIFY(level);
        QCOMPARE(level->min(), -40.0);
        QCOMPARE(level->max(), 10.0);
        // Major ticks at -40, -30, ..., 10.
        QCOMPARE(level->tickCount(), 6);
        QCOMPARE(level->labelFormat(), QStringLiteral("%.6g"));
    }

    // Every row without a rising crossing through -3 dB expects the same fallback, "-3 dB at 1
    // Hz". Its frequency of 1 Hz lies below the 10 Hz axis minimum, so the expected line position
    // is left of the plot area.
    void cutoffMarker_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("frequency");

        // 52.4807 Hz is where the line must stand; the label rounds it to three significant
        // digits, giving 52.5.
        QTest::newRow("sealed, 2 drivers in 40 L")
            << sealedCurve(driver(30, 50, 0.4), 40, 2) << "-3 dB at 52.5 Hz" << 52.4807;
        // A flat curve above -3 dB, one below it, and one exactly on it all have no sample at
        // which the level rises through -3 dB.
        QTest::newRow("always above -3 dB") << flatCurve(0.0) << "-3 dB at 1 Hz" << 1.0;
        QTest::newRow("always below -3 dB") << flatCurve(-20.0) << "-3 dB at 1 Hz" << 1.0;
        QTest::newRow("exactly -3 dB, never rising") << flatCurve(-3.0) << "-3 dB at 1 Hz" << 1.0;
        // Each level L becomes -L - 6, so 0 dB turns into -6 dB and -20 dB into +14 dB. The curve
        // now starts high and falls through -3 dB, which does not count as a crossing.
        QList<QPointF> falling = sealedCurve(driver(30, 50, 0.4), 40, 2);
        for (QPointF &p : falling)
            p.setY(-p.y() - 6.0);
        QTest::newRow("falling through -3 dB") << falling << "-3 dB at 1 Hz" << 1.0;
        // An empty list, and a curve whose levels are all non-finite (nonFiniteLevels expects 0
        // points for Fs 0), leave the series empty.
        QTest::newRow("empty curve") << QList<QPointF>() << "-3 dB at 1 Hz" << 1.0;
        QTest::newRow("no finite level (Fs 0)")
            << sealedCurve(driver(0, 50, 0.4), 40, 1) << "-3 dB at 1 Hz" << 1.0;
    }

    // Each row checks three things: the label, one dashed line at the expected frequency, and the
    // label clear of that line.
    void cutoffMarker()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QString, label);
        QFETCH(double, frequency);

        Plot plot;
        plot.resize(800, 600);
        plot.show();
        // Without the wait, the chart has no laid-out plot area, and the mapToPosition results
        // below would not match the drawn line.
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setPoints(points);
        plot.updateCutoffMarker();

        QCOMPARE(cutoffText(plot), label);
        const auto lines = topLevelItems<QGraphicsLineItem>(plot);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first()->pen().style(), Qt::DashLine);
        // The marker spans the level axis at its frequency; the label hangs from its top.
        // A curve above +10 dB extends the axis, and the marker with it.
        const auto *axis = qobject_cast<QValueAxis *>(plot.valueAxis());
        QVERIFY(axis);
        const QPointF top =
            plot.chart()->mapToPosition(QPointF(frequency, axis->max()), plot.getSeries());
        const QPointF bottom =
            plot.chart()->mapToPosition(QPointF(frequency, axis->min()), plot.getSeries());
        // p1 is the top end and p2 the bottom; the line is vertical, so x is checked on p1 only.
        QVERIFY(std::abs(lines.first()->line().p1().x() - top.x()) < 0.5);
        QVERIFY(std::abs(lines.first()->line().p1().y() - top.y()) < 0.5);
        QVERIFY(std::abs(lines.first()->line().p2().y() - bottom.y()) < 0.5);
        // cutoffText has already proven that there is exactly one simple text item, so first() is
        // the marker label.
        QVERIFY(clearOfLine(*topLevelItems<QGraphicsSimpleTextItem>(plot).first(), *lines.first()));

        // A second refresh replaces the marker instead of adding one.
        plot.updateCutoffMarker();
        // Checked by count, so a second call that adds items fails even if their positions are
        // right.
        QCOMPARE(topLevelItems<QGraphicsLineItem>(plot).size(), 1);
        QCOMPARE(topLevelItems<QGraphicsSimpleTextItem>(plot).size(), 1);
    }

    // Drivers or boxes with zero parameters give infinite or NaN levels; the curve keeps
    // only the finite points, and painting it must neither crash nor hang.
    void nonFiniteLevels_data()
    {
        // finitePoints is the number of grid samples that survive filtering. The valid driver
        // keeps all 201; the rows whose levels are all non-finite keep none.
        QTest::addColumn<Speaker>("speaker");
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("finitePoints");

        QTest::newRow("valid driver") << driver(30, 50, 0.4) << 40.0 << 201;
        QTest::newRow("Fs 0") << driver(0, 50, 0.4) << 40.0 << 0;
        QTest::newRow("Qts 0") << driver(30, 50, 0) << 40.0 << 0;
        // With Vas 0 every level is still finite, unlike with Fs 0, Qts 0 or a zero volume.
        QTest::newRow("Vas 0") << driver(30, 0, 0.4) << 40.0 << 201;
        QTest::newRow("all zero") << Speaker() << 40.0 << 0;
        QTest::newRow("box volume 0") << driver(30, 50, 0.4) << 0.0 << 0;
    }

    // Two entry paths must filter the same way: setPoints on the whole list, and appendPoint one
    // point at a time after clear.
    void nonFiniteLevels()
    {
        QFETCH(Speaker, speaker);
        QFETCH(double, volume);
        QFETCH(int, finitePoints);

        Plot plot;
        plot.resize(640, 480);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        // A single driver is used; the filtering counts do not depend on the driver count.
        plot.setPoints(sealedCurve(speaker, volume, 1));
        plot.updateCutoffMarker();
        QCOMPARE(plot.getSeries()->count(), finitePoints);
        const auto points = plot.getSeries()->points();
        for (const QPointF &p : points)
            QVERIFY(std::isfinite(p.y()));

        // Captured before clear. The later comparison shows that clear, appendPoint and painting
        // leave the marker text as updateCutoffMarker set it.
        const QString marker = cutoffText(plot);
        plot.clear();
        for (const QPointF &p : sealedCurve(speaker, volume, 1))
            plot.appendPoint(p);
        QCOMPARE(plot.getSeries()->count(), finitePoints);
        // Painting (a crash or a hang ends the test here) leaves the curve and the marker
        // as they were.
        plot.grab();
        QCOMPARE(plot.getSeries()->count(), finitePoints);
        QCOMPARE(topLevelItems<QGraphicsLineItem>(plot).size(), 1);
        QCOMPARE(cutoffText(plot), marker);
    }

    // The buttons are stored as an int because that is the column type added above. An empty
    // pattern means no read-out is expected at all.
    void readout_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("pressPattern");
        QTest::addColumn<QString>("movePattern");

        const int left = Qt::LeftButton;
        // On a flat -7.25 dB curve, the press read-out shows whole numbers (-7 dB, an integer
        // frequency), while the move read-out shows the level to two decimals and the frequency
        // with a fraction.
        QTest::newRow("inside the curve") << 57.3 << left << "^-7 dB at \\d+ Hz$"
                                          << "^-7\\.25 dB at \\d+\\.\\d+ Hz$";
        // Outside the sampled range, on either side, the read-out shows 0 dB.
        QTest::newRow("above the last sample") << 1010.0 << left << "^0 dB at \\d+ Hz$"
                                               << "^0 dB at \\d+(\\.\\d+)? Hz$";
        QTest::newRow("below the first sample") << 9.0 << left << "^0 dB at \\d+ Hz$"
                                                << "^0 dB at \\d+(\\.\\d+)? Hz$";
        // A right press, or a left press with the right button also held, must produce no
        // read-out; the left button must be the only one down.
        QTest::newRow("right button") << 57.3 << int(Qt::RightButton) << ""
                                      << "";
        QTest::newRow("left and right buttons")
            << 57.3 << int(Qt::LeftButton | Qt::RightButton) << ""
            << "";
    }

    void readout()
    {
        QFETCH(double, frequency);
        QFETCH(int, buttons);
        QFETCH(QString, pressPattern);
        QFETCH(QString, movePattern);

        // The tooltip is shared by the whole application, so a tooltip left from the previous row
        // would make the visibility checks meaningless.
        QToolTip::hideText();
        // Polled up to QTRY's timeout, since the hide need not take effect at once.
        QTRY_VERIFY(!QToolTip::isVisible());

        Plot plot;
        plot.resize(800, 600);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setPoints(flatCurve(-7.25));
        plot.updateCutoffMarker();
        // Before any press, only the cutoff marker's line exists.
        QCOMPARE(topLevelItems<QGraphicsLineItem>(plot).size(), 1);

        const QPoint pos = viewPosition(plot, QPointF(frequency, -7.25));
        const auto pressed = Qt::MouseButtons::fromInt(buttons);
        // Left is sent whenever it is held, so the two-button row sends a left press while the
        // buttons state still reports right as well.
        const Qt::MouseButton button =
            pressed.testFlag(Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
        sendMouse(plot, QEvent::MouseButtonPress, pos, button, pressed);

        // With no read-out, neither a tooltip nor a hover line may appear.
        if (pressPattern.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
            QCOMPARE(topLevelItems<QGraphicsLineItem>(plot).size(), 1);
            return;
        }
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QRegularExpression(pressPattern).match(QToolTip::text()).hasMatch(),
                 qPrintable(QToolTip::text()));
        // Marker plus hover line.
        QCOMPARE(topLevelItems<QGraphicsLineItem>(plot).size(), 2);

        // One pixel to the right, with the same buttons still held, gives a drag that must update
        // the tooltip text in place.
        sendMouse(plot, QEvent::MouseMove, pos + QPoint(1, 0), Qt::NoButton, pressed);
        QVERIFY2(QRegularExpression(movePattern).match(QToolTip::text()).hasMatch(),
                 qPrintable(QToolTip::text()));
        QCOMPARE(topLevelItems<QGraphicsLineItem>(plot).size(), 2);

        // Release reports no buttons held, and must remove the hover line again.
        sendMouse(plot, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
        const auto lines = topLevelItems<QGraphicsLineItem>(plot);
        QCOMPARE(lines.size(), 1);
        // The -7.25 dB flat curve never rises through -3 dB, so the marker stays at the 1 Hz
        // fallback throughout the read-out.
        QCOMPARE(cutoffText(plot), QStringLiteral("-3 dB at 1 Hz"));
    }

    // Item 7 of the level axis: -40 to +10 dB by default, grown in whole 10 dB steps for
    // a curve above it, and back when it fits again.
    void levelAxisFollowsPeaks_data()
    {
        // The worked rows: a +15 dB peak lifts the top to 20, giving (20 - (-40)) / 10 + 1 = 7
        // ticks; a +31 dB peak lifts it to 40, giving 9 ticks; +10 dB exactly still fits the
        // default.
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("ticks");
        QTest::newRow("0 dB") << 0.0 << 10.0 << 6;
        QTest::newRow("exactly +10 dB") << 10.0 << 10.0 << 6;
        QTest::newRow("+15 dB") << 15.0 << 20.0 << 7;
        QTest::newRow("+31 dB") << 31.0 << 40.0 << 9;
    }

    void levelAxisFollowsPeaks()
    {
        QFETCH(double, peak);
        QFETCH(double, top);
        QFETCH(int, ticks);
        Plot plot;
        plot.resize(800, 600);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        // A -20 dB curve with one spike: only the spike decides whether the axis grows.
        QList<QPointF> points = flatCurve(-20.0);
        points[100].setY(peak);
        plot.setPoints(points);
        plot.updateCutoffMarker();
        auto *axis = qobject_cast<QValueAxis *>(plot.valueAxis());
        QVERIFY(axis);
        QCOMPARE(axis->min(), -40.0);
        QCOMPARE(axis->max(), top);
        QCOMPARE(axis->tickCount(), ticks);
        // The peak is inside the plot area.
        const QPointF at = plot.chart()->mapToPosition(points[100], plot.getSeries());
        // Half a pixel of vertical slack, because a peak equal to the axis maximum, as in the +10
        // dB row, lands on the top border itself.
        QVERIFY(plot.chart()->plotArea().adjusted(0, -0.5, 0, 0.5).contains(at));
        // The -3 dB marker spans the grown axis.
        const auto lines = topLevelItems<QGraphicsLineItem>(plot);
        QCOMPARE(lines.size(), 1);
        // Polled rather than checked once, so a marker that reaches the grown axis's top on a
        // later layout pass still passes.
        QTRY_VERIFY(std::abs(lines.first()->line().p1().y() - plot.chart()->plotArea().top()) <
                    0.5);

        // setPoints alone, without updateCutoffMarker, must shrink the axis back to its default
        // range.
        plot.setPoints(flatCurve(-20.0));
        QCOMPARE(axis->max(), 10.0);
        QCOMPARE(axis->tickCount(), 6);
    }

    // The marker is one line and one label for the plot's life, moved on each refresh.
    void markerMoves()
    {
        Plot plot;
        plot.resize(800, 600);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        // In a 40 L box this curve's crossing gives the 52.5 Hz label that the check further down
        // rules out.
        plot.setPoints(sealedCurve(driver(30, 50, 0.4), 40, 2));
        plot.updateCutoffMarker();
        QGraphicsLineItem *line = topLevelItems<QGraphicsLineItem>(plot).first();
        QGraphicsSimpleTextItem *label = topLevelItems<QGraphicsSimpleTextItem>(plot).first();
        const double before = line->line().x1();

        // The same drivers in a 10 L box: the test expects the crossing at a higher frequency, so
        // the line must move right.
        plot.setPoints(sealedCurve(driver(30, 50, 0.4), 10, 2));
        plot.updateCutoffMarker();
        // The pointer lists must be equal, so the marker's items are the same objects after the
        // update, not recreated ones.
        QCOMPARE(topLevelItems<QGraphicsLineItem>(plot), QList<QGraphicsLineItem *>{line});
        QCOMPARE(topLevelItems<QGraphicsSimpleTextItem>(plot),
                 QList<QGraphicsSimpleTextItem *>{label});
        QVERIFY(line->line().x1() > before + 1);
        QVERIFY(label->text() != QStringLiteral("-3 dB at 52.5 Hz"));
        QVERIFY(clearOfLine(*label, *line));
    }

    // Each quantity with its unit on the value axis; only the relative response has the
    // -3 dB marker, only the maximum power a logarithmic axis.
    void quantities_data()
    {
        // The unit column holds the axis title's ending, brackets included; logarithmic marks the
        // quantity whose value axis must be a QLogValueAxis.
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("logarithmic");
        using Q = Plot::Quantity;
        QTest::newRow("response") << int(Q::Response) << "[dB]" << false;
        QTest::newRow("spl") << int(Q::Spl) << "[dB]" << false;
        QTest::newRow("impedance") << int(Q::Impedance) << "[Ω]" << false;
        QTest::newRow("excursion") << int(Q::Excursion) << "[mm]" << false;
        QTest::newRow("port velocity") << int(Q::PortVelocity) << "[m/s]" << false;
        QTest::newRow("group delay") << int(Q::GroupDelay) << "[ms]" << false;
        QTest::newRow("max spl") << int(Q::MaxSpl) << "[dB]" << false;
        QTest::newRow("max power") << int(Q::MaxPower) << "[W]" << true;
    }

    void quantities()
    {
        QFETCH(int, quantity);
        QFETCH(QString, unit);
        QFETCH(bool, logarithmic);
        Plot plot;
        plot.resize(800, 600);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setQuantity(Plot::Quantity(quantity));
        // Levels of 0.5 + f/100 run from 0.6 at 10 Hz to 10.5 at 1000 Hz. All of them are
        // positive, so the logarithmic power axis can hold them, and the range check below uses
        // these ends.
        QList<QPointF> points;
        for (double f : EnclosureResponse::frequencyGrid(10.0, 1000.0))
            points.append(QPointF(f, 0.5 + f / 100));
        plot.setPoints(points);
        plot.updateCutoffMarker();

        const auto vertical = plot.chart()->axes(Qt::Vertical);
        QCOMPARE(vertical.size(), 1);
        // Still one vertical axis after a change of quantity, and it is the one valueAxis returns,
        // so the old axis was replaced, not kept alongside.
        QCOMPARE(vertical.first(), plot.valueAxis());
        QVERIFY2(vertical.first()->titleText().endsWith(unit),
                 qPrintable(vertical.first()->titleText()));
        QCOMPARE(qobject_cast<QLogValueAxis *>(vertical.first()) != nullptr, logarithmic);
        const bool response = quantity == int(Plot::Quantity::Response);
        // The marker line exists for every quantity but is visible only for the response; first()
        // requires that it exists.
        QCOMPARE(topLevelItems<QGraphicsLineItem>(plot).first()->isVisible(), response);
        // The whole curve is inside the axis range.
        double low = 0, high = 0;
        if (auto *linear = qobject_cast<QValueAxis *>(vertical.first())) {
            low = linear->min();
            high = linear->max();
        } else {
            auto *log = qobject_cast<QLogValueAxis *>(vertical.first());
            low = log->min();
            high = log->max();
        }
        // The range check is made only for the quantities other than the relative response.
        if (!response)
            QVERIFY(low <= 0.5 && high >= 10.5);

        // The read-out names the unit.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // At 100 Hz the curve's level is 0.5 + 100/100 = 1.5, so the press lands on the curve.
        const QPoint pos = viewPosition(plot, QPointF(100, 1.5));
        sendMouse(plot, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        // Drops the brackets, so "[m/s]" becomes "m/s", which is how the read-out writes the unit.
        // It is escaped so the unit's characters match literally.
        const QString shownUnit = unit.mid(1, unit.size() - 2);
        QVERIFY2(QRegularExpression(QStringLiteral("^[-0-9.]+ %1 at \\d+ Hz$")
                                        .arg(QRegularExpression::escape(shownUnit)))
                     .match(QToolTip::text())
                     .hasMatch(),
                 qPrintable(QToolTip::text()));
        sendMouse(plot, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);

        // Back to the relative response: one vertical axis, the marker shown again.
        plot.setQuantity(Plot::Quantity::Response);
        // The response curve brings back the 52.5 Hz label, which shows that the marker works
        // again after the other quantity's axis.
        plot.setPoints(sealedCurve(driver(30, 50, 0.4), 40, 2));
        plot.updateCutoffMarker();
        QCOMPARE(plot.chart()->axes(Qt::Vertical).size(), 1);
        QVERIFY(qobject_cast<QValueAxis *>(plot.valueAxis()));
        QCOMPARE(cutoffText(plot), QStringLiteral("-3 dB at 52.5 Hz"));
        QVERIFY(topLevelItems<QGraphicsLineItem>(plot).first()->isVisible());
    }

    // A limit line stands at its value across the axis, inside the range, and goes with
    // NaN; a message says why a curve is empty.
    void limitAndMessage()
    {
        Plot plot;
        plot.resize(800, 600);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setQuantity(Plot::Quantity::Excursion);
        plot.setPoints(flatCurve(2.0));
        plot.setLimit(8.0, QStringLiteral("Xmax 8 mm"));
        const QList<QPointF> line = plot.getLimitSeries()->points();
        // The limit is a two-point horizontal series at the limit's value, running from the
        // frequency axis's minimum to its maximum.
        QCOMPARE(line, QList<QPointF>({QPointF(10, 8), QPointF(1000, 8)}));
        QVERIFY(plot.getLimitSeries()->isVisible());
        // The axis must reach above the limit even though the curve stays at 2 mm.
        QVERIFY(qobject_cast<QValueAxis *>(plot.valueAxis())->max() > 8.0);
        // NaN is the way to remove a limit: its series is hidden.
        plot.setLimit(std::nan(""));
        QVERIFY(!plot.getLimitSeries()->isVisible());

        QCOMPARE(plot.getMessage(), QString());
        // The text for a missing parameter names that parameter in parentheses.
        const QString text = Plot::missingText(EnclosureAnalysis::Missing::Re);
        QVERIFY(text.contains("(Re)"));
        // The empty curve comes first, matching how a curve that cannot be computed is shown with
        // the message.
        plot.setPoints({});
        plot.setMessage(text);
        QCOMPARE(plot.getMessage(), text);
        plot.setMessage(QString());
        QCOMPARE(plot.getMessage(), QString());
    }

    // The labels, the marker and the read-out are in the user's locale; the curve keeps
    // plain numbers for the exports.
    void locale_data()
    {
        // marker is the expected cutoff label, and tick is 0.4 written with the locale's decimal
        // separator, used to check the chart's own number formatting.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("tick");
        QTest::newRow("fr_FR") << "fr_FR"
                               << "-3 dB at 52,5 Hz"
                               << "0,4";
        QTest::newRow("de_DE") << "de_DE"
                               << "-3 dB at 52,5 Hz"
                               << "0,4";
        QTest::newRow("C") << "C"
                           << "-3 dB at 52.5 Hz"
                           << "0.4";
    }

    void locale()
    {
        QFETCH(QString, name);
        QFETCH(QString, marker);
        QFETCH(QString, tick);
        QLocale::setDefault(QLocale(name));
        // The destructor runs on every exit from the slot, including the early return of a failed
        // QVERIFY, so later slots and rows see the C locale again.
        struct Restore
        {
            ~Restore() { QLocale::setDefault(QLocale::c()); }
        } restore;

        Plot plot;
        plot.resize(800, 600);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        const QList<QPointF> points = sealedCurve(driver(30, 50, 0.4), 40, 2);
        plot.setPoints(points);
        plot.updateCutoffMarker();
        QCOMPARE(cutoffText(plot), marker);
        // The series keeps the exact input values; only the displayed text is localized.
        QCOMPARE(plot.getSeries()->points(), points);

        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // -2.5 dB at 57.3 Hz is used as a point near this curve, and the drag moves one pixel from
        // there.
        const QPoint pos = viewPosition(plot, QPointF(57.3, -2.5));
        sendMouse(plot, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        sendMouse(plot, QEvent::MouseMove, pos + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
        // The separator is escaped, because '.' is a regex metacharacter in the C row.
        const QString separator = QLocale(name).decimalPoint();
        QVERIFY2(QRegularExpression(QStringLiteral("^-?\\d+%1\\d+ dB at \\d+%1\\d+ Hz$")
                                        .arg(QRegularExpression::escape(separator)))
                     .match(QToolTip::text())
                     .hasMatch(),
                 qPrintable(QToolTip::text()));
        sendMouse(plot, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);

        // The axes format their labels with the chart's locale, and draw them: a label
        // format the chart cannot read in localized form leaves every tick blank.
        QVERIFY(plot.chart()->localizeNumbers());
        QCOMPARE(plot.chart()->locale().toString(0.4, 'g', 6), tick);
        QStringList labels;
        const QList<QGraphicsItem *> items = plot.scene()->items();
        for (const QGraphicsItem *item : items) {
            if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item))
                labels << text->toPlainText();
        }
        // These labels contain no decimal separator, so they read the same in every row; finding
        // them shows that the ticks are drawn and not left blank.
        for (const char *expected : {"10", "100", "1000", "-40", "0"})
            QVERIFY2(labels.contains(QLatin1String(expected)), qPrintable(labels.join(u'|')));
    }

    // The title names the box and the graph shown.
    void titleNamesTheGraph_data()
    {
        // Each row pairs a quantity with the full title expected for a box called "Ported box".
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("title");
        using Q = Plot::Quantity;
        QTest::newRow("response") << int(Q::Response) << "Ported box: Relative response";
        QTest::newRow("impedance") << int(Q::Impedance) << "Ported box: Impedance";
        QTest::newRow("excursion") << int(Q::Excursion) << "Ported box: Cone excursion (peak)";
        QTest::newRow("max power") << int(Q::MaxPower) << "Ported box: Maximum power";
    }

    void titleNamesTheGraph()
    {
        QFETCH(int, quantity);
        QFETCH(QString, title);
        Plot plot(QStringLiteral("Ported box"));
        // GroupDelay first, so every row changes the quantity, the response row included, and the
        // title must be rebuilt each time rather than left from the constructor.
        plot.setQuantity(Plot::Quantity::GroupDelay);
        plot.setQuantity(Plot::Quantity(quantity));
        QCOMPARE(plot.chart()->title(), title);
    }

    // Three significant digits, in the user's locale, however large the frequency.
    void cutoffDigits_data()
    {
        // Worked rows: 45.73 → 45.7, 7.126 → 7.13, 212.6 → 213, 999.7 rounds up to 1000, and 1512
        // keeps all four digits. No row is written with an exponent.
        QTest::addColumn<double>("crossing");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("label");
        QTest::newRow("two digits before the point") << 45.73 << "C"
                                                     << "-3 dB at 45.7 Hz";
        QTest::newRow("one digit") << 7.126 << "C"
                                   << "-3 dB at 7.13 Hz";
        QTest::newRow("three digits") << 212.6 << "C"
                                      << "-3 dB at 213 Hz";
        QTest::newRow("rounds up to four digits") << 999.7 << "C"
                                                  << "-3 dB at 1000 Hz";
        QTest::newRow("four digits, no exponent") << 1512.0 << "C"
                                                  << "-3 dB at 1512 Hz";
        QTest::newRow("German") << 45.73 << "de_DE"
                                << "-3 dB at 45,7 Hz";
    }

    void cutoffDigits()
    {
        QFETCH(double, crossing);
        QFETCH(QString, locale);
        QFETCH(QString, label);
        QLocale::setDefault(QLocale(locale));
        struct Restore
        {
            ~Restore() { QLocale::setDefault(QLocale::c()); }
        } restore;
        Plot plot;
        // The range is widened so that 1512 Hz and its following samples, up to 1999 Hz, lie on
        // the axis.
        plot.setFrequencyRange(5, 2000);
        // A curve that rises through -3 dB between crossing and the next sample.
        plot.setPoints({{crossing / 2, -20}, {crossing, -10}, {crossing * 1.01, 0}, {1999, 0}});
        plot.updateCutoffMarker();
        QCOMPARE(cutoffText(plot), label);
    }

    // A value axis's title is shown whole: in a smaller font, or in two lines, when the
    // plot area is short; never cut off with an ellipsis.
    void axisTitleFits_data()
    {
        // The rows, by widget height: at 600 the title fits at the usual font size, at 310 it
        // needs a smaller font on one line, and at 250 it is split over two lines at the usual
        // size.
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<QString>("shown");
        const QString title = QStringLiteral("Port air velocity (peak) [m/s]");
        QTest::newRow("tall") << 600 << false << title;
        QTest::newRow("lower") << 310 << true << title;
        QTest::newRow("short") << 250 << false << "Port air velocity\n(peak) [m/s]";
    }

    void axisTitleFits()
    {
        QFETCH(int, height);
        QFETCH(bool, smaller);
        QFETCH(QString, shown);
        Plot plot;
        plot.resize(600, height);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setQuantity(Plot::Quantity::PortVelocity);
        // Polled, since fitting the title depends on the laid-out height after show.
        QTRY_VERIFY2(shownTexts(plot).contains(shown), qPrintable(shownTexts(plot).join(u'|')));
        // The usual size is taken from a new QValueAxis's default title font; the 0.1 pt allowance
        // absorbs rounding from QFontInfo.
        const double usual = QFontInfo(QValueAxis().titleFont()).pointSizeF();
        QCOMPARE(QFontInfo(plot.valueAxis()->titleFont()).pointSizeF() < usual - 0.1, smaller);
        // Both the single-character ellipsis U+2026 and three dots count as cut-off text.
        for (const QString &text : shownTexts(plot))
            QVERIFY2(!text.contains(QChar(0x2026)) && !text.endsWith("..."), qPrintable(text));
    }

    // The frequency axis has labels between its decades, in line with its own; the
    // logarithmic power axis too; no two labels overlap.
    void minorLabels_data()
    {
        // The expected labels are sorted as strings, matching the sort applied before the
        // comparison: "2000" comes before "30".
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QStringList>("labels");
        // Between the decades of 10–1000 Hz the labels are 20, 30 and 50, and 200, 300 and 500;
        // the 5–2000 Hz range adds 5 and 2000 at its ends.
        QTest::newRow("10 Hz to 1 kHz")
            << 10.0 << 1000.0 << QStringList{"20", "200", "30", "300", "50", "500"};
        QTest::newRow("5 Hz to 2 kHz")
            << 5.0 << 2000.0 << QStringList{"20", "200", "2000", "30", "300", "5", "50", "500"};
    }

    void minorLabels()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QStringList, labels);
        Plot plot;
        plot.resize(800, 500);
        plot.setFrequencyRange(low, high);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setPoints(sealedCurve(driver(30, 50, 0.4), 40, 2));
        // Only the plot's added labels are listed; the chart's own labels at 10, 100 and 1000 are
        // not among them.
        QStringList shown = plot.minorAxisLabels();
        shown.sort();
        QCOMPARE(shown, labels);

        // In line with the axis's own labels, and clear of each other.
        const QList<QRectF> major = axisLabelRects(plot, {"10", "100", "1000"});
        // An empty list would make every line check below pass vacuously, and first() would be
        // invalid.
        QVERIFY(!major.isEmpty());
        QList<QRectF> all = major;
        const auto items = plot.scene()->items();
        for (const QGraphicsItem *item : items) {
            const auto *text = dynamic_cast<const QGraphicsSimpleTextItem *>(item);
            // Minor labels are parented simple text items; the cutoff marker's label is a
            // top-level one and is skipped.
            if (!text || !item->parentItem() || !text->isVisible())
                continue;
            const QRectF rect = text->sceneBoundingRect();
            // In line means their vertical centers agree with the first major label's to within
            // 1.5 px.
            QVERIFY2(std::abs(rect.center().y() - major.first().center().y()) < 1.5,
                     qPrintable(text->text()));
            // Each minor label is checked against the majors and against every minor label already
            // seen; the list grows after the check, so a label is never compared with itself.
            for (const QRectF &other : std::as_const(all))
                QVERIFY2(!rect.intersects(other), qPrintable(text->text()));
            all << rect;
        }

        // The maximum power's axis is logarithmic too.
        plot.clear();
        // With y = f, the power values span the same decades as the frequencies, so the
        // logarithmic power axis also gets minor labels.
        plot.setQuantity(Plot::Quantity::MaxPower);
        QList<QPointF> power;
        for (double f : EnclosureResponse::frequencyGrid(low, high))
            power.append(QPointF(f, f));
        plot.setPoints(power);
        // Polled, and required to exceed the frequency axis's count alone, so the power axis's own
        // labels must have been added after layout.
        QTRY_VERIFY(plot.minorAxisLabels().size() > labels.size());
    }

    // The port's first pipe resonance is marked while it lies in the frequency range, on
    // every graph, and not as a limit.
    void pipeResonance_data()
    {
        // wide selects the 5–2000 Hz range. An empty text means no marker is expected, because the
        // resonance is out of range or NaN.
        QTest::addColumn<double>("frequency");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("text");
        using Q = Plot::Quantity;
        // The marker's text rounds 212.4 Hz to 212.
        QTest::newRow("in range") << 212.4 << false << int(Q::Response) << "Pipe resonance 212 Hz";
        QTest::newRow("on the impedance")
            << 212.4 << false << int(Q::Impedance) << "Pipe resonance 212 Hz";
        QTest::newRow("on the power's log axis")
            << 212.4 << false << int(Q::MaxPower) << "Pipe resonance 212 Hz";
        // 1250 Hz lies above the default 1000 Hz maximum, so it is marked only in the wider range
        // of the next row.
        QTest::newRow("above the range") << 1250.0 << false << int(Q::Response) << QString();
        QTest::newRow("in the wider range")
            << 1250.0 << true << int(Q::Response) << "Pipe resonance 1250 Hz";
        QTest::newRow("none") << std::nan("") << false << int(Q::Response) << QString();
    }

    void pipeResonance()
    {
        QFETCH(double, frequency);
        QFETCH(bool, wide);
        QFETCH(int, quantity);
        QFETCH(QString, text);
        Plot plot;
        plot.resize(800, 500);
        if (wide)
            plot.setFrequencyRange(5, 2000);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setQuantity(Plot::Quantity(quantity));
        plot.setPoints(flatCurve(1.0));
        plot.setPipeResonance(frequency);
        QCOMPARE(plot.shownPipeResonance(), text);
        // The resonance must not be drawn through the limit series, which stays hidden.
        QCOMPARE(plot.getLimitSeries()->isVisible(), false);
        if (text.isEmpty())
            return;
        // The marker's dotted line, apart from the dashed ones of the -3 dB and the limit.
        const auto items = plot.scene()->items();
        // The cutoff marker and the limit use dashed lines, so the only dotted line should be the
        // resonance marker.
        const QGraphicsLineItem *line = nullptr;
        for (const QGraphicsItem *item : items) {
            const auto *candidate = dynamic_cast<const QGraphicsLineItem *>(item);
            if (candidate && candidate->isVisible() && candidate->pen().style() == Qt::DotLine)
                line = candidate;
        }
        QVERIFY(line);
        const QPointF at = plot.chart()->mapToPosition(QPointF(frequency, 1.0), plot.getSeries());
        QVERIFY(std::abs(line->line().x1() - at.x()) < 0.5);
        // The line spans exactly the plot area's height, whatever the quantity's axis.
        QCOMPARE(line->line().length(), plot.chart()->plotArea().height());
    }

    // A limit's text stands on its line, at its right end, also after the axis has grown
    // to hold the curve.
    void limitTextAtItsLine_data()
    {
        // The curve is flat at peak/4 with a spike at index 150. With Xmax 6 and a peak of 40, it
        // runs at 10 mm, above the limit, and its spike grows the axis; the power row spans 200 W
        // to 50000 W on the log axis.
        QTest::addColumn<int>("quantity");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("peak");
        using Q = Plot::Quantity;
        QTest::newRow("Xmax, curve below") << int(Q::Excursion) << 6.0 << 2.0;
        QTest::newRow("Xmax, curve far above") << int(Q::Excursion) << 6.0 << 40.0;
        QTest::newRow("port velocity") << int(Q::PortVelocity) << 17.0 << 60.0;
        QTest::newRow("N·Pe on the log axis") << int(Q::MaxPower) << 200.0 << 50000.0;
    }

    void limitTextAtItsLine()
    {
        QFETCH(int, quantity);
        QFETCH(double, limit);
        QFETCH(double, peak);
        Plot plot;
        plot.resize(800, 500);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setQuantity(Plot::Quantity(quantity));
        // As the window draws: the limit first, then the curve that moves the axis.
        plot.setLimit(limit, QStringLiteral("limit"));
        QList<QPointF> points = flatCurve(peak / 4);
        points[150].setY(peak);
        plot.setPoints(points);

        // The line's right end is at 1000 Hz, the default frequency maximum, and at the limit's
        // value on whatever axis is current.
        const QPointF end = plot.chart()->mapToPosition(QPointF(1000, limit), plot.getSeries());
        const QGraphicsTextItem *label = nullptr;
        // The limit's label is a top-level QGraphicsTextItem, found by the text given to setLimit.
        for (QGraphicsTextItem *item : topLevelItems<QGraphicsTextItem>(plot)) {
            if (item->toPlainText() == QLatin1String("limit"))
                label = item;
        }
        QVERIFY(label && label->isVisible());
        // The label's bottom must sit on the line to within 1 px. This is polled, because the axis
        // grows after setLimit and the label must follow it.
        QTRY_VERIFY2(std::abs(label->sceneBoundingRect().bottom() - end.y()) < 1.0,
                     qPrintable(QString::number(label->sceneBoundingRect().bottom() - end.y())));
        QVERIFY(std::abs(label->sceneBoundingRect().right() - end.x()) < 1.0);
    }

    // The marker must track a resize even though updateCutoffMarker is not called again.
    void markerFollowsResize()
    {
        Plot plot;
        plot.resize(600, 400);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setPoints(sealedCurve(driver(30, 50, 0.4), 40, 2));
        plot.updateCutoffMarker();
        const double before = topLevelItems<QGraphicsLineItem>(plot).first()->line().x1();

        plot.resize(1000, 700);
        // Waits until the view actually has its new width before reading the line.
        QTRY_VERIFY(plot.viewport()->width() > 900);
        const auto lines = topLevelItems<QGraphicsLineItem>(plot);
        QCOMPARE(lines.size(), 1);
        // 52.4807 Hz is this curve's crossing, as in cutoffMarker; the level of 10 dB is the
        // default axis top, and only x is compared.
        const QPointF expected =
            plot.chart()->mapToPosition(QPointF(52.4807, 10.0), plot.getSeries());
        QVERIFY(std::abs(lines.first()->line().x1() - expected.x()) < 0.5);
        // A wider view stretches the frequency axis, so the same frequency lies further right.
        QVERIFY(lines.first()->line().x1() > before);
    }
};

VENTARO_TEST_MAIN(TestPlot)
#include "tst_plot.moc"
