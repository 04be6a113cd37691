#pragma once

#include "model/enclosureanalysis.h"

#include <QFont>
#include <QList>
#include <QString>

class QAbstractAxis;
class QChart;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QLogValueAxis;

// What the chart's own axes lack: labels between the decades of a logarithmic axis (a
// frequency axis reads 10, 20, 50, 100 ..., not only 10, 100, 1000), and value-axis titles
// that fit the height of the plot area instead of being cut off.
class PlotAxes
{
public:
    // The minor labels are children of the container item.
    explicit PlotAxes(QGraphicsItem *container);
    ~PlotAxes();
    PlotAxes(const PlotAxes &) = delete;
    PlotAxes &operator=(const PlotAxes &) = delete;

    // Labels the chart's logarithmic axes between their decades (at 2, 3 and 5 times a
    // power of ten where there is room for them), in the font and colour of the axis's own
    // labels, beside them.
    void placeMinorLabels(QChart *chart);
    // The minor labels now shown.
    QStringList minorLabels() const;

    // Sets the axis's title: the whole title in the font the axis started with when it
    // fits the length of the axis, else in a slightly smaller font, else in two lines down
    // to a readable size, else the short title alone.
    static void fitTitle(QAbstractAxis *axis, const QString &title, const QString &shortTitle,
                         const QFont &font, double length);
    // The smallest size a title is shrunk to, in points.
    static constexpr double minimumTitlePoints = 7.0;

    // The range of a linear value axis for a curve from low to high (empty: no curve) and
    // its number of ticks. The relative response keeps its -40 to +10 dB view and grows
    // upwards in 10 dB steps for a curve above it; the SPL axes show a fixed span under
    // their top; the others hold the curve from 0 (the group delay from its lowest value
    // when that is below 0).
    static void linearRange(EnclosureAnalysis::Quantity quantity, bool empty, double low,
                            double high, double *bottom, double *top, int *ticks);
    // The range of a logarithmic value axis: whole decades around the curve, at most six.
    static void logRange(double low, double high, double *bottom, double *top);

private:
    QGraphicsSimpleTextItem *label(int index);
    int placeAxis(QChart *chart, QLogValueAxis *axis, Qt::Orientation orientation, int used);

    QGraphicsItem *container;
    QList<QGraphicsSimpleTextItem *> labels;
};
