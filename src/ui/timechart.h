#pragma once

#include "model/boxkind.h"

#include <QChartView>
#include <QList>
#include <QString>

class QGraphicsTextItem;
class QLineSeries;
class QValueAxis;
struct Design;
struct KeptDesign;

// The step or the impulse response of one tab's design over time, beside those of the
// visible kept designs (at the window's input power), on linear axes from 0 to a length
// that shows the decay. The step response is the pressure (Pa, 1 m, half space) after
// the amplifier's voltage steps from 0 to that of the input power; the impulse response
// its rate of change (Pa/ms). Curves imported from files have no time response and are
// left out.
class TimeChart : public QChartView
{
    Q_OBJECT

public:
    enum class Graph
    {
        Step,
        Impulse
    };

    TimeChart(const QString &subject, QWidget *parent = nullptr);

    void setGraph(Graph graph);
    Graph graph() const { return shown; }
    static QString titleOf(Graph graph);

    // Draws the design's box of this kind and the kept designs.
    void draw(const Design &design, BoxKind kind, const QList<KeptDesign> &kept);

    // The design's own curve, and the kept designs' in the order drawn.
    QLineSeries *series() const { return own; }
    QList<QLineSeries *> keptSeries() const { return others; }
    QValueAxis *timeAxis() const { return timeValues; }
    QString message() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeMessage();

    QString subject;
    Graph shown = Graph::Step;
    QLineSeries *own;
    QList<QLineSeries *> others;
    QValueAxis *timeValues;
    QValueAxis *values;
    QGraphicsTextItem *messageItem;
};
