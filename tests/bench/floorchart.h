#pragma once

#include "ui/plot.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QList>
#include <QLogValueAxis>
#include <QPointF>
#include <QSize>
#include <QTabWidget>
#include <QValueAxis>

#include <array>

// What a chart shows: its curve, its limit line (none when empty) and its ranges.
struct ShownCurve
{
    QList<QPointF> points;
    QList<QPointF> limit;
    double lowFrequency = 10;
    double highFrequency = 1000;
    double bottom = -40;
    double top = 10;
    bool logValues = false;
    // The grid: the value axis's lines (a linear axis) and both axes' minor lines.
    int valueTicks = 5;
    int minorFrequencyTicks = 0;
    int minorValueTicks = 0;
    // The frequencies of the -3 dB markers shown.
    QList<double> cutoffs;
};

// What a plot of the program shows now.
inline ShownCurve shownBy(const Plot &plot)
{
    ShownCurve shown;
    shown.points = plot.getSeries()->points();
    shown.cutoffs = plot.shownCutoffs();
    if (plot.getLimitSeries()->isVisible())
        shown.limit = plot.getLimitSeries()->points();
    const QChart *chart = plot.chart();
    if (const auto *x = qobject_cast<QLogValueAxis *>(chart->axes(Qt::Horizontal).value(0))) {
        shown.lowFrequency = x->min();
        shown.highFrequency = x->max();
        shown.minorFrequencyTicks = x->minorTickCount();
    }
    const QAbstractAxis *y = chart->axes(Qt::Vertical).value(0);
    if (const auto *linear = qobject_cast<const QValueAxis *>(y)) {
        shown.bottom = linear->min();
        shown.top = linear->max();
        shown.valueTicks = linear->tickCount();
        shown.minorValueTicks = linear->minorTickCount();
    } else if (const auto *log = qobject_cast<const QLogValueAxis *>(y)) {
        shown.bottom = log->min();
        shown.top = log->max();
        shown.logValues = true;
        shown.minorValueTicks = log->minorTickCount();
    }
    return shown;
}

// The floors the chart benchmarks are measured beside: bare charts with the plot's two
// axes, grid and antialiasing, nothing of ours. One step is what any program must do to show
// a new curve: replace the series' points (and the axes' ranges where they change) by
// ones computed beforehand, and repaint.
class FloorChart
{
public:
    explicit FloorChart(const QSize &size, bool logValues = false, QWidget *parent = nullptr)
        : view(parent), series(new QLineSeries), limit(new QLineSeries)
    {
        auto *chart = new QChart;
        chart->legend()->hide();
        chart->addSeries(series);
        chart->addSeries(limit);
        limit->setPen(QPen(Qt::red, 1, Qt::DashLine));
        x = new QLogValueAxis;
        x->setRange(10, 1000);
        chart->addAxis(x, Qt::AlignBottom);
        if (logValues)
            y = new QLogValueAxis;
        else
            y = new QValueAxis;
        y->setRange(-40, 10);
        chart->addAxis(y, Qt::AlignLeft);
        for (QLineSeries *s : {series, limit}) {
            s->attachAxis(x);
            s->attachAxis(y);
        }
        view.setChart(chart);
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(size);
        for (Marker &marker : markers) {
            marker.line = view.scene()->addLine(QLineF(), QPen(Qt::black, 1, Qt::DashLine));
            marker.text = view.scene()->addSimpleText(QString());
        }
    }

    // The chart shows first and second in turns, each as the work's chart shows it.
    void setCurves(const ShownCurve &first, const ShownCurve &second)
    {
        a = first;
        b = second;
        show(a);
    }

    // One replace (and the ranges and the limit line where they differ); the repaint is
    // the caller's (processEvents), so that several charts can change before one repaint.
    void replace()
    {
        show(flip ? a : b);
        flip = !flip;
    }

    // One replace and the repaint.
    void step()
    {
        replace();
        QCoreApplication::processEvents();
    }

    QChartView view;

private:
    QLineSeries *series;
    QLineSeries *limit;
    void show(const ShownCurve &shown)
    {
        series->replace(shown.points);
        // Each is a no-op when the range, the grid or the line is unchanged.
        x->setRange(shown.lowFrequency, shown.highFrequency);
        x->setMinorTickCount(shown.minorFrequencyTicks);
        y->setRange(shown.bottom, shown.top);
        if (auto *linear = qobject_cast<QValueAxis *>(y)) {
            linear->setTickCount(shown.valueTicks);
            linear->setMinorTickCount(shown.minorValueTicks);
        } else if (auto *log = qobject_cast<QLogValueAxis *>(y)) {
            log->setMinorTickCount(shown.minorValueTicks);
        }
        if (shown.limit != limit->points())
            limit->replace(shown.limit);
        // A marker is a dashed line over the plot area and its text, as a program draws one.
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const bool on = qsizetype(i) < shown.cutoffs.size();
            markers[i].line->setVisible(on);
            markers[i].text->setVisible(on);
            if (!on)
                continue;
            QChart *chart = view.chart();
            const double f = shown.cutoffs[qsizetype(i)];
            const QPointF top = chart->mapToScene(chart->mapToPosition({f, shown.top}, series));
            const QPointF bottom =
                chart->mapToScene(chart->mapToPosition({f, shown.bottom}, series));
            markers[i].line->setLine(QLineF(top, bottom));
            markers[i].text->setText(QStringLiteral("-3 dB at %1 Hz").arg(f, 0, 'g', 3));
            markers[i].text->setPos(top + QPointF(4, 4));
        }
    }

    struct Marker
    {
        QGraphicsLineItem *line = nullptr;
        QGraphicsSimpleTextItem *text = nullptr;
    };
    std::array<Marker, 2> markers;

    QLogValueAxis *x = nullptr;
    QAbstractAxis *y = nullptr;
    ShownCurve a;
    ShownCurve b;
    bool flip = false;
};

// Three bare charts in tabs, as the window's three enclosure tabs: the floor of a change
// that redraws every tab (a new driver). One step replaces the points of all three and
// repaints the one shown.
class FloorTabs
{
public:
    explicit FloorTabs(const QSize &size, const std::array<bool, 3> &logValues = {})
    {
        tabs.resize(size);
        for (int i = 0; i < 3; ++i) {
            charts[i] = new FloorChart(size, logValues[i]);
            tabs.addTab(&charts[i]->view, QStringLiteral("Tab %1").arg(i + 1));
        }
    }
    ~FloorTabs()
    {
        for (FloorChart *chart : charts) {
            // The tab widget owns the views, which are members of the floor charts.
            chart->view.setParent(nullptr);
            delete chart;
        }
    }
    FloorTabs(const FloorTabs &) = delete;
    FloorTabs &operator=(const FloorTabs &) = delete;

    FloorChart &chart(int i) { return *charts[i]; }

    void step()
    {
        for (FloorChart *chart : charts)
            chart->replace();
        QCoreApplication::processEvents();
    }

    QTabWidget tabs;

private:
    std::array<FloorChart *, 3> charts{};
};
