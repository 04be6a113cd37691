#include "ui/plot.h"

#include "project/chartcontent.h"
#include "ui/plotaxes.h"
#include "ui/plotmarker.h"

#include <QChart>
#include <QGraphicsItemGroup>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double minLevel = -40.0;
constexpr double maxLevel = 10.0;
constexpr double cutoffLevel = -3.0;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

bool isFinitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The user's locale, without group separators: "1000 Hz", not "1,000 Hz".
QLocale shownLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString number(double value, int digits = 6)
{
    return shownLocale().toString(value, 'g', digits);
}

QPen dashedPen(const QColor &color = Qt::black, Qt::PenStyle style = Qt::DashLine)
{
    QPen pen(color);
    pen.setStyle(style);
    return pen;
}

bool usesLogAxis(Plot::Quantity quantity)
{
    return quantity == Plot::Quantity::MaxPower;
}

} // namespace

Plot::Plot(const QString &subject, QWidget *parent)
    // The chart is handed to the view at once: the view would otherwise build a default
    // chart of its own, only to have it replaced.
    : QChartView(new QChart, parent), minFrequency(10.0), maxFrequency(1000.0), subject(subject),
      hoverLine(nullptr), pipeResonance(notANumber), limit(notANumber)
{
    setCursor(Qt::CrossCursor);

    plotChart = chart();
    plotChart->legend()->hide();
    // The view gives its chart its size. Otherwise a chart whose view is still hidden
    // (the plots of the other tabs) is laid out once at a size of its own when the scene
    // first polishes it (its preferred size, or its minimum size for the empty geometry
    // it starts with), only to be laid out again at the view's size when it is shown.
    // The minimum holds again from the view's first resize on.
    plotChart->setAttribute(Qt::WA_Resized);
    plotChart->setMinimumSize(0, 0);
    // Axis labels in the user's locale; the curve itself keeps plain numbers.
    plotChart->setLocalizeNumbers(true);
    plotChart->setLocale(shownLocale());
    setRenderHint(QPainter::Antialiasing);
    // One rectangle per repaint: a curve and a moved marker would otherwise make a region of
    // several, and the dashed grid lines under such a clip are stroked on the slow path.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);

    curve = new QLineSeries(plotChart);
    plotChart->addSeries(curve);
    limitSeries = new QLineSeries(plotChart);
    limitSeries->setPen(dashedPen(Qt::red));
    limitSeries->setVisible(false);
    plotChart->addSeries(limitSeries);

    setupAxes();

    cutoff = std::make_unique<PlotMarker>(scene(), nullptr, dashedPen(), PlotMarker::TextAt::Top);
    decorations = new QGraphicsItemGroup;
    scene()->addItem(decorations);
    // The pipe resonance is information, not a limit: a thin grey dotted line.
    pipeMarker = std::make_unique<PlotMarker>(
        scene(), decorations, dashedPen(Qt::darkGray, Qt::DotLine), PlotMarker::TextAt::Bottom);
    axisLabels = std::make_unique<PlotAxes>(decorations);
    limitLabel = scene()->addText(QString());
    limitLabel->setDefaultTextColor(Qt::red);
    limitLabel->setVisible(false);
    messageItem = scene()->addText(QString());
    messageItem->setVisible(false);

    // The items on top follow the plot area, also when a longer axis label narrows it.
    connect(plotChart, &QChart::plotAreaChanged, this, &Plot::updateOverlays);
    plotChart->installEventFilter(this);
    updateTitles();
}

Plot::Plot(QWidget *parent) : Plot(QString(), parent) {}

Plot::~Plot()
{
    // The value axis not in use is ours, the other one the chart's.
    const auto axes = plotChart->axes(Qt::Vertical);
    if (!axes.contains(linearAxis))
        delete linearAxis;
    if (!axes.contains(logAxis))
        delete logAxis;
    curve->clear();
    delete curve;
    delete limitSeries;
    delete plotChart;
    delete hoverLine;
    cutoff.reset();
    highCutoff.reset();
    pipeMarker.reset();
    axisLabels.reset();
    delete decorations;
    delete limitLabel;
    delete messageItem;
}

void Plot::setupAxes()
{
    auto *frequencyAxis = new QLogValueAxis;
    frequencyAxis->setBase(10.0);
    // A localized chart reads only "%.Ng" forms; a bare "%g" leaves every tick blank.
    frequencyAxis->setLabelFormat(QStringLiteral("%.6g"));
    frequencyAxis->setTitleText(tr("Frequency [Hz]"));
    frequencyAxis->setMax(maxFrequency);
    frequencyAxis->setMin(minFrequency);
    frequencyAxis->setMinorTickCount(8);
    plotChart->addAxis(frequencyAxis, Qt::AlignBottom);
    curve->attachAxis(frequencyAxis);
    limitSeries->attachAxis(frequencyAxis);

    linearAxis = new QValueAxis;
    valueTitleFont = linearAxis->titleFont();
    linearAxis->setLabelFormat(QStringLiteral("%.6g"));
    linearAxis->setRange(minLevel, maxLevel);
    linearAxis->setTickCount(6);
    linearAxis->setMinorTickCount(1);
    plotChart->addAxis(linearAxis, Qt::AlignLeft);
    curve->attachAxis(linearAxis);
    limitSeries->attachAxis(linearAxis);
    // A new range moves what stands at a value (the limit's text) without a new plot area.
    connect(linearAxis, &QValueAxis::rangeChanged, this, &Plot::updateOverlays);
}

void Plot::setFrequencyRange(double low, double high)
{
    if (!(low > 0) || !(high > low) || (low == minFrequency && high == maxFrequency))
        return;
    minFrequency = low;
    maxFrequency = high;
    auto *frequencyAxis = qobject_cast<QLogValueAxis *>(plotChart->axes(Qt::Horizontal).value(0));
    if (frequencyAxis)
        frequencyAxis->setRange(low, high);
    if (std::isfinite(limit))
        limitSeries->replace({QPointF(minFrequency, limit), QPointF(maxFrequency, limit)});
    updateOverlays();
}

void Plot::updateTitles()
{
    const QString graph = titleOf(quantity);
    plotChart->setTitle(subject.isEmpty() ? graph : tr("%1: %2").arg(subject, graph));
    valueShortTitle = tr("[%1]").arg(unitOf(quantity));
    if (quantity == Quantity::Response)
        valueTitle = tr("Sound pressure [dB]");
    else
        valueTitle = tr("%1 [%2]").arg(graph, unitOf(quantity));
    fitValueTitle();
}

// The value axis's title runs along the height of the plot area.
void Plot::fitValueTitle()
{
    PlotAxes::fitTitle(valueAxis(), valueTitle, valueShortTitle, valueTitleFont,
                       plotChart->plotArea().height());
}

QAbstractAxis *Plot::valueAxis() const
{
    if (usesLogAxis(quantity))
        return logAxis;
    return linearAxis;
}

void Plot::setQuantity(Quantity newQuantity)
{
    QAbstractAxis *oldAxis = valueAxis();
    // Made when first needed: most charts never show the maximum power.
    if (usesLogAxis(newQuantity) && !logAxis) {
        logAxis = new QLogValueAxis;
        logAxis->setBase(10.0);
        logAxis->setLabelFormat(QStringLiteral("%.6g"));
        logAxis->setMinorTickCount(8);
        logAxis->setRange(0.1, 1000);
        connect(logAxis, &QLogValueAxis::rangeChanged, this, &Plot::updateOverlays);
    }
    quantity = newQuantity;
    QAbstractAxis *newAxis = valueAxis();
    if (newAxis != oldAxis) {
        curve->detachAxis(oldAxis);
        limitSeries->detachAxis(oldAxis);
        plotChart->removeAxis(oldAxis);
        plotChart->addAxis(newAxis, Qt::AlignLeft);
        curve->attachAxis(newAxis);
        limitSeries->attachAxis(newAxis);
    }
    updateTitles();
    setLimit(notANumber);
    setMessage(QString());
    updateRange();
    updateCutoffMarker();
}

void Plot::setLimit(double value, const QString &text)
{
    const bool same = value == limit || (!std::isfinite(value) && !std::isfinite(limit));
    if (!same || text != limitLabel->toPlainText()) {
        limit = value;
        limitLabel->setPlainText(text);
        if (std::isfinite(limit))
            limitSeries->replace({QPointF(minFrequency, limit), QPointF(maxFrequency, limit)});
        else
            limitSeries->clear();
        limitSeries->setVisible(std::isfinite(limit));
        updateRange();
    }
    placeLimitLabel();
}

void Plot::setOtherCurvesRange(double low, double high)
{
    otherLow = low;
    otherHigh = high;
    updateRange();
}

void Plot::setMessage(const QString &text)
{
    if (text != messageItem->toPlainText())
        messageItem->setPlainText(text);
    placeMessage();
}

QString Plot::getMessage() const
{
    return messageItem->toPlainText();
}

void Plot::appendPoint(const QPointF &point)
{
    if (!isFinitePoint(point) || (usesLogAxis(quantity) && point.y() <= 0))
        return;
    curve->append(point);
    // Only a point outside the view changes it; a whole range pass per point would make
    // filling a curve quadratic.
    double low, high;
    axisBounds(&low, &high);
    // The relative levels' view never grows downwards.
    if (point.y() > high ||
        (quantity != Quantity::Response && quantity != Quantity::Chain && point.y() < low))
        updateRange();
}

void Plot::setPoints(const QList<QPointF> &points)
{
    QList<QPointF> finite;
    finite.reserve(points.size());
    for (const QPointF &p : points) {
        // A logarithmic axis cannot show 0 or less.
        if (isFinitePoint(p) && (!usesLogAxis(quantity) || p.y() > 0))
            finite.append(p);
    }
    // One replace instead of clear() and one append() per point: the series then
    // repaints once rather than once per point.
    curve->replace(finite);
    updateRange();
}

void Plot::clear()
{
    curve->clear();
    updateRange();
}

void Plot::axisBounds(double *low, double *high) const
{
    if (usesLogAxis(quantity)) {
        *low = logAxis->min();
        *high = logAxis->max();
    } else {
        *low = linearAxis->min();
        *high = linearAxis->max();
    }
}

void Plot::valueRange(double *low, double *high) const
{
    *low = std::numeric_limits<double>::infinity();
    *high = -std::numeric_limits<double>::infinity();
    const QList<QPointF> points = curve->points();
    for (const QPointF &p : points) {
        *low = std::min(*low, p.y());
        *high = std::max(*high, p.y());
    }
}

// A range that holds the curve and the limit line.
void Plot::updateRange()
{
    double low, high;
    valueRange(&low, &high);
    if (otherLow <= otherHigh) {
        low = std::min(low, otherLow);
        high = std::max(high, otherHigh);
    }
    const bool empty = !(low <= high);
    if (std::isfinite(limit)) {
        low = std::min(low, limit);
        high = std::max(high, limit * 1.1);
    }

    if (usesLogAxis(quantity)) {
        double bottom, top;
        PlotAxes::logRange(low, high, &bottom, &top);
        if (logAxis->min() != bottom || logAxis->max() != top)
            logAxis->setRange(bottom, top);
        return;
    }
    double bottom, top;
    int ticks;
    PlotAxes::linearRange(quantity, empty, low, high, &bottom, &top, &ticks);
    if (linearAxis->min() != bottom || linearAxis->max() != top)
        linearAxis->setRange(bottom, top);
    if (linearAxis->tickCount() != ticks)
        linearAxis->setTickCount(ticks);
}

void Plot::updateOverlays()
{
    fitValueTitle();
    updateCutoffMarker();
    placePipeResonance();
    placeLimitLabel();
    placeMessage();
    axisLabels->placeMinorLabels(plotChart);
}

void Plot::placeLimitLabel()
{
    if (!std::isfinite(limit) || limitLabel->toPlainText().isEmpty()) {
        limitLabel->setVisible(false);
        return;
    }
    const QPointF end = plotChart->mapToPosition(QPointF(maxFrequency, limit), curve);
    if (!isFinitePoint(end)) {
        limitLabel->setVisible(false);
        return;
    }
    const QRectF box = limitLabel->boundingRect();
    limitLabel->setPos(plotChart->mapToScene(end) - QPointF(box.width(), box.height()));
    limitLabel->setVisible(true);
}

void Plot::placeMessage()
{
    if (messageItem->toPlainText().isEmpty()) {
        messageItem->setVisible(false);
        return;
    }
    const QRectF area = plotChart->mapRectToScene(plotChart->plotArea());
    messageItem->setTextWidth(std::max(100.0, area.width() - 20));
    const QRectF box = messageItem->boundingRect();
    messageItem->setPos(area.center() - QPointF(box.width() / 2, box.height() / 2));
    messageItem->setVisible(true);
}

// The sample at or below the frequency, not interpolated; 0 outside the curve.
double Plot::levelAt(double frequency) const
{
    const QList<QPointF> points = curve->points();
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        if (points[i].x() <= frequency && frequency < points[i + 1].x())
            return points[i].y();
    }
    return 0.0;
}

void Plot::placeCutoff(PlotMarker &marker, double fc, double level, bool shown)
{
    marker.setText(tr("%1 dB at %2 Hz").arg(number(cutoffLevel), PlotMarker::frequencyText(fc)));
    marker.place(plotChart, curve, fc, linearAxis->min(), linearAxis->max(),
                 shown && std::isfinite(level));
}

void Plot::setPassbandCutoffs(bool on)
{
    passbandCutoffs = on;
    if (on && !highCutoff)
        highCutoff =
            std::make_unique<PlotMarker>(scene(), nullptr, dashedPen(), PlotMarker::TextAt::Top);
    updateCutoffMarker();
}

void Plot::updateCutoffMarker()
{
    const bool response = quantity == Quantity::Response;
    const ChartContent::Cutoffs at =
        ChartContent::cutoffsOf(curve->points(), cutoffLevel, passbandCutoffs);
    // A high-pass marker that finds no point stands at 1 Hz, left of the axis; a passband's
    // marker is hidden.
    placeCutoff(*cutoff, at.low, at.level, response && (!passbandCutoffs || at.low > 1.0));
    if (passbandCutoffs)
        placeCutoff(*highCutoff, at.high, at.level, response && at.high > 1.0);
}

QList<double> Plot::shownCutoffs() const
{
    QList<double> shown;
    if (cutoff->isVisible())
        shown << cutoff->frequency();
    if (highCutoff && highCutoff->isVisible())
        shown << highCutoff->frequency();
    return shown;
}

void Plot::setPipeResonance(double frequency)
{
    if (frequency == pipeResonance || (std::isnan(frequency) && std::isnan(pipeResonance)))
        return;
    pipeResonance = frequency;
    pipeMarker->setText(tr("Pipe resonance %1 Hz").arg(PlotMarker::frequencyText(frequency)));
    placePipeResonance();
}

void Plot::placePipeResonance()
{
    double low, high;
    axisBounds(&low, &high);
    pipeMarker->place(plotChart, curve, pipeResonance, low, high,
                      pipeResonance >= minFrequency && pipeResonance <= maxFrequency);
}

QString Plot::shownPipeResonance() const
{
    return pipeMarker->isVisible() ? pipeMarker->text() : QString();
}

QStringList Plot::minorAxisLabels() const
{
    return axisLabels->minorLabels();
}

double Plot::frequencyAt(const QPoint &position) const
{
    const QPointF chartPosition = plotChart->mapFromScene(mapToScene(position));
    return plotChart->mapToValue(chartPosition, curve).x();
}

void Plot::updateHoverLine(const QPoint &position)
{
    const double f = frequencyAt(position);
    double low, high;
    axisBounds(&low, &high);
    const QPointF from = plotChart->mapToPosition(QPointF(f, low), curve);
    const QPointF to = plotChart->mapToPosition(QPointF(f, high), curve);

    if (hoverLine) {
        scene()->removeItem(hoverLine);
        delete hoverLine;
        hoverLine = nullptr;
    }
    if (isFinitePoint(from) && isFinitePoint(to))
        hoverLine = scene()->addLine(QLineF(from, to), dashedPen());
}

QString Plot::readout(double value, double frequency) const
{
    if (quantity == Quantity::Response)
        return tr("%1 dB at %2 Hz").arg(number(value), number(frequency));
    return tr("%1 %2 at %3 Hz").arg(number(value), unitOf(quantity), number(frequency));
}

void Plot::showReadout(const QPoint &position, const QPoint &globalPosition, bool rounded)
{
    double f = frequencyAt(position);
    double value = levelAt(f);
    if (rounded) {
        f = std::round(f);
        // Levels in whole dB; the other quantities to three significant digits, so that
        // a fraction of a millimetre does not read as 0.
        if (unitOf(quantity) == unitOf(Quantity::Response))
            value = std::round(value);
        else if (std::isfinite(value) && value != 0) {
            const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::abs(value))));
            value = std::round(value * scale) / scale;
        }
    }
    QToolTip::showText(globalPosition, readout(value, f), this, QRect(), 10000);
    updateHoverLine(position);
}

void Plot::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    showReadout(event->position().toPoint(), event->globalPosition().toPoint(), true);
    event->accept();
}

void Plot::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    showReadout(event->position().toPoint(), event->globalPosition().toPoint(), false);
    event->accept();
}

void Plot::mouseReleaseEvent(QMouseEvent *event)
{
    if (hoverLine) {
        scene()->removeItem(hoverLine);
        delete hoverLine;
        hoverLine = nullptr;
    }
    event->accept();
}

void Plot::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    if (minimumWaived) {
        // Now that the chart has the view's size, its own minimum size applies again,
        // and the view takes it on as its minimum.
        minimumWaived = false;
        plotChart->setMinimumSize(-1, -1);
        QChartView::resizeEvent(event);
    }
    updateOverlays();
}

// A chart asks for its layout after changes of its axes or data. While the view is
// hidden (the plots of the other tabs) that layout is put off until it is shown: done
// at once, it would be done at a size the chart may not have by then, and again.
bool Plot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == plotChart && event->type() == QEvent::LayoutRequest && !isVisible()) {
        layoutPending = true;
        return true;
    }
    return QChartView::eventFilter(watched, event);
}

void Plot::showEvent(QShowEvent *event)
{
    QChartView::showEvent(event);
    if (layoutPending && plotChart->layout()) {
        layoutPending = false;
        plotChart->layout()->activate();
    }
}

bool Plot::viewportEvent(QEvent *event)
{
    // The read-out tooltip is shown on button press only, not on hover.
    if (event->type() == QEvent::ToolTip)
        return false;
    return QChartView::viewportEvent(event);
}
