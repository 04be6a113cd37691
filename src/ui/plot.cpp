#include "ui/plot.h"

#include "project/chartcontent.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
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
constexpr double cutoffLevel = ChartContent::cutoffLevel;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// The span of the SPL axes: what lies more than this below the top is cut off.
constexpr double splSpan = 60.0;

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

QPen dashedPen(const QColor &color = Qt::black)
{
    QPen pen(color);
    pen.setStyle(Qt::DashLine);
    return pen;
}

// A range from low to high widened to whole steps of 1, 2 or 5 times a power of ten,
// about five of them.
void niceRange(double low, double high, double *niceLow, double *niceHigh, int *ticks)
{
    if (!(high > low))
        high = low + 1;
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double step = (normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 5 ? 5 : 10) * magnitude;
    *niceLow = std::floor(low / step + 1e-9) * step;
    *niceHigh = std::ceil(high / step - 1e-9) * step;
    *ticks = int(std::lround((*niceHigh - *niceLow) / step)) + 1;
}

bool usesLogAxis(Plot::Quantity quantity)
{
    return quantity == Plot::Quantity::MaxPower;
}

} // namespace

Plot::Plot(const QString &title, QWidget *parent)
    // The chart is handed to the view at once: the view would otherwise build a default
    // chart of its own, only to have it replaced.
    : QChartView(new QChart, parent), minFrequency(10.0), maxFrequency(1000.0), hoverLine(nullptr),
      cutoffLine(nullptr), cutoffLabel(nullptr), limit(notANumber)
{
    setCursor(Qt::CrossCursor);

    plotChart = chart();
    plotChart->setTitle(title);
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

    curve = new QLineSeries(plotChart);
    plotChart->addSeries(curve);
    limitSeries = new QLineSeries(plotChart);
    limitSeries->setPen(dashedPen(Qt::red));
    limitSeries->setVisible(false);
    plotChart->addSeries(limitSeries);

    setupAxes();

    cutoffLine = scene()->addLine(QLineF(), dashedPen());
    cutoffLine->setVisible(false);
    cutoffLabel = scene()->addSimpleText(QString());
    cutoffLabel->setVisible(false);
    limitLabel = scene()->addText(QString());
    limitLabel->setDefaultTextColor(Qt::red);
    limitLabel->setVisible(false);
    messageItem = scene()->addText(QString());
    messageItem->setVisible(false);

    // The items on top follow the plot area, also when a longer axis label narrows it.
    connect(plotChart, &QChart::plotAreaChanged, this, &Plot::updateOverlays);
    plotChart->installEventFilter(this);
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
    delete cutoffLine;
    delete cutoffLabel;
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
    linearAxis->setTitleText(tr("Sound pressure [dB]"));
    linearAxis->setLabelFormat(QStringLiteral("%.6g"));
    linearAxis->setRange(minLevel, maxLevel);
    linearAxis->setTickCount(6);
    linearAxis->setMinorTickCount(1);
    plotChart->addAxis(linearAxis, Qt::AlignLeft);
    curve->attachAxis(linearAxis);
    limitSeries->attachAxis(linearAxis);
}

QAbstractAxis *Plot::valueAxis() const
{
    if (usesLogAxis(quantity))
        return logAxis;
    return linearAxis;
}

QString Plot::unitOf(Quantity quantity)
{
    return ChartContent::unitOf(quantity);
}

QString Plot::titleOf(Quantity quantity)
{
    return ChartContent::titleOf(quantity);
}

QString Plot::missingText(EnclosureAnalysis::Missing missing)
{
    return ChartContent::missingText(missing);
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
    if (quantity == Quantity::Response)
        newAxis->setTitleText(tr("Sound pressure [dB]"));
    else
        newAxis->setTitleText(tr("%1 [%2]").arg(titleOf(quantity), unitOf(quantity)));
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
    if (usesLogAxis(quantity)) {
        low = logAxis->min();
        high = logAxis->max();
    } else {
        low = linearAxis->min();
        high = linearAxis->max();
    }
    // The relative response's view never grows downwards.
    if (point.y() > high || (quantity != Quantity::Response && point.y() < low))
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

// The relative response keeps its -40 to +10 dB view and grows upwards in 10 dB steps
// for a curve above it; the other quantities take a range that holds the curve and
// the limit line.
void Plot::updateRange()
{
    double low, high;
    valueRange(&low, &high);
    const bool empty = !(low <= high);
    if (std::isfinite(limit)) {
        low = std::min(low, limit);
        high = std::max(high, limit * 1.1);
    }

    if (usesLogAxis(quantity)) {
        if (!(low <= high) || !(low > 0)) {
            low = 0.1;
            high = 1000;
        }
        double top = std::pow(10.0, std::ceil(std::log10(high) - 1e-9));
        double bottom = std::pow(10.0, std::floor(std::log10(low) + 1e-9));
        bottom = std::max(bottom, top * 1e-6);
        if (!(top > bottom))
            top = bottom * 10;
        if (logAxis->min() != bottom || logAxis->max() != top)
            logAxis->setRange(bottom, top);
        return;
    }

    double bottom = minLevel;
    double top = maxLevel;
    int ticks = 6;
    switch (quantity) {
    case Quantity::Response:
        if (!empty && high > maxLevel)
            top = std::ceil(high / 10 - 1e-9) * 10;
        ticks = int(std::lround((top - bottom) / 10)) + 1;
        break;
    case Quantity::Spl:
    case Quantity::MaxSpl:
        if (empty) {
            bottom = 40;
            top = 100;
        } else {
            // A fixed span under the top: the axis moves only when the peak crosses a
            // 10 dB line, not with every small change of the lowest level.
            top = std::ceil(high / 10 - 1e-9) * 10;
            bottom = top - splSpan;
        }
        ticks = int(std::lround((top - bottom) / 10)) + 1;
        break;
    case Quantity::GroupDelay:
        niceRange(empty ? 0 : std::min(0.0, low), empty ? 10 : high, &bottom, &top, &ticks);
        break;
    default:
        // Impedance, excursion and port velocity: from 0.
        niceRange(0, empty || !(high > 0) ? 1 : high, &bottom, &top, &ticks);
        break;
    }
    if (linearAxis->min() != bottom || linearAxis->max() != top)
        linearAxis->setRange(bottom, top);
    if (linearAxis->tickCount() != ticks)
        linearAxis->setTickCount(ticks);
}

void Plot::updateOverlays()
{
    updateCutoffMarker();
    placeLimitLabel();
    placeMessage();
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

// The lower sample of the first pair where the curve rises through the level; 1 Hz
// (left of the axis) when it never does.
double Plot::frequencyAtLevel(double level) const
{
    const double low = ChartContent::cutoffsAt(curve->points(), level).low;
    return std::isnan(low) ? 1.0 : low;
}

void Plot::updateCutoffMarker()
{
    const double fc = frequencyAtLevel(cutoffLevel);
    const QString text = tr("%1 dB at %2 Hz").arg(number(cutoffLevel), number(fc));
    if (cutoffLabel->text() != text)
        cutoffLabel->setText(text);
    const QPointF top = plotChart->mapToPosition(QPointF(fc, linearAxis->max()), curve);
    const QPointF bottom = plotChart->mapToPosition(QPointF(fc, linearAxis->min()), curve);
    // Before the first layout the plot area is empty and the mapping may be unusable.
    const bool shown =
        quantity == Quantity::Response && isFinitePoint(top) && isFinitePoint(bottom);
    if (shown) {
        const QLineF line(top, bottom);
        if (cutoffLine->line() != line)
            cutoffLine->setLine(line);
        if (cutoffLabel->pos() != top)
            cutoffLabel->setPos(top);
    }
    cutoffLine->setVisible(shown);
    cutoffLabel->setVisible(shown);
}

double Plot::frequencyAt(const QPoint &position) const
{
    const QPointF chartPosition = plotChart->mapFromScene(mapToScene(position));
    return plotChart->mapToValue(chartPosition, curve).x();
}

void Plot::updateHoverLine(const QPoint &position)
{
    const double f = frequencyAt(position);
    double low = minLevel;
    double high = maxLevel;
    if (usesLogAxis(quantity)) {
        low = logAxis->min();
        high = logAxis->max();
    } else {
        low = linearAxis->min();
        high = linearAxis->max();
    }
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
