#include "ui/plot.h"

#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

namespace {

constexpr double minLevel = -40.0;
constexpr double maxLevel = 10.0;
constexpr double cutoffLevel = -3.0;

bool isFinitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QString readout(double level, double frequency)
{
    return Plot::tr("%1 dB at %2 Hz")
        .arg(QString::number(level, 'g', 6), QString::number(frequency, 'g', 6));
}

QPen dashedPen()
{
    QPen pen;
    pen.setStyle(Qt::DashLine);
    return pen;
}

} // namespace

Plot::Plot(const QString &title, QWidget *parent)
    : QChartView(parent), minFrequency(10.0), maxFrequency(1000.0), hoverLine(nullptr),
      cutoffLine(nullptr), cutoffLabel(nullptr)
{
    setCursor(Qt::CrossCursor);

    plotChart = new QChart();
    plotChart->setTitle(title);
    plotChart->legend()->hide();
    setChart(plotChart);
    setRenderHint(QPainter::Antialiasing);

    curve = new QLineSeries(plotChart);
    plotChart->addSeries(curve);

    setupAxes();
}

Plot::Plot(QWidget *parent) : Plot(QString(), parent) {}

Plot::~Plot()
{
    curve->clear();
    delete curve;
    delete plotChart;
    delete hoverLine;
    delete cutoffLine;
    delete cutoffLabel;
}

void Plot::setupAxes()
{
    auto *frequencyAxis = new QLogValueAxis;
    frequencyAxis->setBase(10.0);
    frequencyAxis->setLabelFormat(QStringLiteral("%g"));
    frequencyAxis->setTitleText(tr("Frequency [Hz]"));
    frequencyAxis->setMax(maxFrequency);
    frequencyAxis->setMin(minFrequency);
    frequencyAxis->setMinorTickCount(8);
    plotChart->addAxis(frequencyAxis, Qt::AlignBottom);
    curve->attachAxis(frequencyAxis);

    auto *levelAxis = new QValueAxis;
    levelAxis->setTitleText(tr("Sound pressure [dB]"));
    levelAxis->setLabelFormat(QStringLiteral("%g"));
    levelAxis->setMax(maxLevel);
    levelAxis->setMin(minLevel);
    levelAxis->setTickCount(6);
    levelAxis->setMinorTickCount(1);
    plotChart->addAxis(levelAxis, Qt::AlignLeft);
    curve->attachAxis(levelAxis);
}

void Plot::appendPoint(const QPointF &point)
{
    if (isFinitePoint(point))
        curve->append(point);
}

void Plot::setPoints(const QList<QPointF> &points)
{
    QList<QPointF> finite;
    finite.reserve(points.size());
    for (const QPointF &p : points) {
        if (isFinitePoint(p))
            finite.append(p);
    }
    // One replace instead of clear() and one append() per point: the series then
    // repaints once rather than once per point.
    curve->replace(finite);
}

void Plot::clear()
{
    curve->clear();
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
    const QList<QPointF> points = curve->points();
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        if (points[i].y() <= level && level < points[i + 1].y())
            return points[i].x();
    }
    return 1.0;
}

void Plot::updateCutoffMarker()
{
    const double fc = frequencyAtLevel(cutoffLevel);
    const QPointF top = plotChart->mapToPosition(QPointF(fc, maxLevel), curve);
    const QPointF bottom = plotChart->mapToPosition(QPointF(fc, minLevel), curve);

    if (cutoffLine) {
        scene()->removeItem(cutoffLine);
        delete cutoffLine;
        cutoffLine = nullptr;
    }
    if (cutoffLabel) {
        scene()->removeItem(cutoffLabel);
        delete cutoffLabel;
        cutoffLabel = nullptr;
    }
    // Before the first layout the plot area is empty and the mapping may be unusable.
    if (!isFinitePoint(top) || !isFinitePoint(bottom))
        return;

    cutoffLine = scene()->addLine(QLineF(top, bottom), dashedPen());
    cutoffLabel = scene()->addSimpleText(readout(cutoffLevel, fc));
    cutoffLabel->setPos(top);
}

double Plot::frequencyAt(const QPoint &position) const
{
    const QPointF chartPosition = plotChart->mapFromScene(mapToScene(position));
    return plotChart->mapToValue(chartPosition, curve).x();
}

void Plot::updateHoverLine(const QPoint &position)
{
    const double f = frequencyAt(position);
    const auto axes = curve->attachedAxes();
    double low = minLevel;
    double high = maxLevel;
    for (QAbstractAxis *axis : axes) {
        if (axis->orientation() == Qt::Vertical) {
            const auto *levelAxis = static_cast<QValueAxis *>(axis);
            low = levelAxis->min();
            high = levelAxis->max();
            break;
        }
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

void Plot::showReadout(const QPoint &position, const QPoint &globalPosition, bool rounded)
{
    double f = frequencyAt(position);
    double level = levelAt(f);
    if (rounded) {
        f = std::round(f);
        level = std::round(level);
    }
    QToolTip::showText(globalPosition, readout(level, f), this, QRect(), 10000);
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
    updateCutoffMarker();
}

bool Plot::viewportEvent(QEvent *event)
{
    // The read-out tooltip is shown on button press only, not on hover.
    if (event->type() == QEvent::ToolTip)
        return false;
    return QChartView::viewportEvent(event);
}
