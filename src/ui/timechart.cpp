/*
 * Draws the step or impulse response of one design, beside the visible kept designs, as line
 * series on a shared time axis and a value axis. `draw` computes every response, sets the time
 * axis to the longest shown length, rebuilds the kept series, and fits the value axis around all
 * plotted points. `setGraph` only records the graph and sets the titles, so the curves change on
 * the next `draw`. A text item is centred over the plot area when the analysis lacks what SPL
 * needs, and it is placed again on every resize.
 */
#include "ui/timechart.h"

#include "export/keptpalette.h"
#include "model/timeresponse.h"
#include "project/chartcontent.h"
#include "project/design.h"
#include "project/keptdesign.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

QList<QPointF> curveOf(const TimeResponse &response, TimeChart::Graph graph, double length)
{
    // Every curve is sampled on the grid for the same length, so all series end at the time axis's
    // right edge.
    const std::vector<double> times = TimeResponse::timeGrid(length);
    return graph == TimeChart::Graph::Step ? response.stepCurve(times)
                                           : response.impulseCurve(times);
}

} // namespace

TimeChart::TimeChart(const QString &subject, QWidget *parent)
    : QChartView(new QChart, parent), subject(subject)
{
    QChart *plotChart = chart();
    plotChart->legend()->setAlignment(Qt::AlignBottom);
    plotChart->legend()->hide();
    plotChart->setLocalizeNumbers(true);
    setRenderHint(QPainter::Antialiasing);
    own = new QLineSeries(plotChart);
    own->setName(tr("This design"));
    QPen pen = own->pen();
    pen.setWidthF(2.0);
    own->setPen(pen);
    plotChart->addSeries(own);
    timeValues = new QValueAxis;
    timeValues->setTitleText(tr("Time [ms]"));
    timeValues->setLabelFormat(QStringLiteral("%.4g"));
    values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.4g"));
    plotChart->addAxis(timeValues, Qt::AlignBottom);
    plotChart->addAxis(values, Qt::AlignLeft);
    own->attachAxis(timeValues);
    own->attachAxis(values);
    messageItem = scene()->addText(QString());
    messageItem->setVisible(false);
    setGraph(Graph::Step);
}

QString TimeChart::titleOf(Graph graph)
{
    return graph == Graph::Step ? tr("Step response") : tr("Impulse response");
}

void TimeChart::setGraph(Graph graph)
{
    shown = graph;
    chart()->setTitle(subject.isEmpty() ? titleOf(graph)
                                        : tr("%1: %2").arg(subject, titleOf(graph)));
    values->setTitleText(graph == Graph::Step ? tr("Pressure [Pa]")
                                              : tr("Rate of pressure [Pa/ms]"));
}

void TimeChart::draw(const Design &design, BoxKind kind, const QList<KeptDesign> &kept)
{
    const TimeResponse response = TimeResponse::of(design.analysis(kind, design.inputPower));
    struct Drawn
    {
        QString name;
        TimeResponse response;
        int colour;
    };
    QList<Drawn> drawn;
    for (const KeptDesign &entry : kept) {
        // Hidden entries and entries with a curve (imported ones) have no time response to draw.
        if (!entry.visible || entry.curve)
            continue;
        // Kept designs are compared at the power the window shows, as on the other graphs.
        const TimeResponse keptResponse =
            TimeResponse::of(entry.design.analysis(entry.kind, design.inputPower));
        if (!keptResponse.isEmpty())
            drawn.append({entry.name, keptResponse, entry.colour});
    }
    // The axis spans the longest decay of the design and the kept designs; when none gives a
    // positive length (for example, all responses are empty), it falls back to 10.
    double length = response.isEmpty() ? 0.0 : response.shownLength();
    for (const Drawn &entry : std::as_const(drawn))
        length = std::max(length, entry.response.shownLength());
    if (!(length > 0))
        length = 10;

    QChart *plotChart = chart();
    // Only the kept series are rebuilt on each draw; the design's own series is refilled in place.
    for (QLineSeries *series : std::as_const(others)) {
        plotChart->removeSeries(series);
        delete series;
    }
    others.clear();
    // Starting both bounds at 0 keeps zero in the range, e.g. a step rising from 0 to 2.4 gives
    // low 0 and high 2.4.
    double low = 0, high = 0;
    auto extend = [&low, &high](const QList<QPointF> &points) {
        for (const QPointF &p : points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    };
    const QList<QPointF> points =
        response.isEmpty() ? QList<QPointF>() : curveOf(response, shown, length);
    own->replace(points);
    extend(points);
    for (const Drawn &entry : std::as_const(drawn)) {
        auto *series = new QLineSeries(plotChart);
        series->setName(entry.name);
        series->setPen(KeptPalette::pen(entry.colour));
        const QList<QPointF> keptPoints = curveOf(entry.response, shown, length);
        series->replace(keptPoints);
        extend(keptPoints);
        plotChart->addSeries(series);
        series->attachAxis(timeValues);
        series->attachAxis(values);
        others.append(series);
    }
    plotChart->legend()->setVisible(!others.isEmpty());
    timeValues->setRange(0, length);
    double niceLow, niceHigh;
    int ticks;
    // An empty or flat set of points would give a zero span; with every point at 0 the range
    // becomes 0 to 1.
    if (!(high > low))
        high = low + 1;
    // A 5% pad on each side, e.g. low 0 and high 2 give a margin of 0.1, so `niceRange` gets -0.1
    // to 2.1 and rounds outward from there.
    const double margin = (high - low) * 0.05;
    ChartContent::niceRange(low - margin, high + margin, &niceLow, &niceHigh, &ticks);
    values->setRange(niceLow, niceHigh);
    values->setTickCount(ticks);

    const EnclosureAnalysis::Missing missing =
        design.analysis(kind, design.inputPower).missingFor(EnclosureAnalysis::Quantity::Spl);
    // An empty text means nothing is missing, and `placeMessage` then hides the item.
    messageItem->setPlainText(missing == EnclosureAnalysis::Missing::None
                                  ? QString()
                                  : ChartContent::missingText(missing));
    placeMessage();
}

QString TimeChart::message() const
{
    return messageItem->toPlainText();
}

void TimeChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // The plot area moves with the view's size, so the message is centred again.
    placeMessage();
}

void TimeChart::placeMessage()
{
    if (messageItem->toPlainText().isEmpty()) {
        messageItem->setVisible(false);
        return;
    }
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    // The text wraps 20 pixels narrower than the plot area, but never below 100 pixels in a small
    // view.
    messageItem->setTextWidth(std::max(100.0, area.width() - 20));
    const QRectF box = messageItem->boundingRect();
    messageItem->setPos(area.center() - QPointF(box.width() / 2, box.height() / 2));
    messageItem->setVisible(true);
}
