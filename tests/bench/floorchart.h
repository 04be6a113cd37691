#pragma once

#include "paintcounter.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QList>
#include <QLogValueAxis>
#include <QPointF>
#include <QSize>
#include <QTest>
#include <QValueAxis>

// The floor the chart benchmarks are measured beside: a bare chart with the plot's two
// axes and antialiasing, one replace of precomputed points and the repaint.
class FloorChart
{
public:
    explicit FloorChart(const QSize &size) : series(new QLineSeries)
    {
        auto *chart = new QChart;
        chart->legend()->hide();
        chart->addSeries(series);
        auto *x = new QLogValueAxis;
        x->setRange(10, 1000);
        chart->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
        auto *y = new QValueAxis;
        y->setRange(-40, 10);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(y);
        view.setChart(chart);
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(size);
    }

    // Shows the chart and times replacing its points by a and b in turns, each time
    // until the repaint is done. False when the chart was not shown or not repainted
    // every time.
    bool measure(const QList<QPointF> &a, const QList<QPointF> &b)
    {
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        PaintCounter paints;
        view.viewport()->installEventFilter(&paints);
        bool flip = false;
        int iterations = 0;
        QBENCHMARK
        {
            series->replace(flip ? a : b);
            flip = !flip;
            QCoreApplication::processEvents();
            ++iterations;
        }
        return paints.count >= iterations;
    }

private:
    QChartView view;
    QLineSeries *series;
};
