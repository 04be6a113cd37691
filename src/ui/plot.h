#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

class QChart;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLineSeries;

// The response chart of one enclosure tab: level in dB over a logarithmic frequency
// axis, with a dashed marker at the -3 dB frequency and, while the left button is
// held, a dashed line and a tooltip that read out the curve under the pointer.
class Plot : public QChartView
{
    Q_OBJECT

public:
    explicit Plot(const QString &title, QWidget *parent = nullptr);
    explicit Plot(QWidget *parent = nullptr);
    ~Plot() override;

    void appendPoint(const QPointF &point);
    // Replaces the whole curve at once; levels that are not finite (a driver or box
    // with zero parameters) are left out, so the chart only ever holds drawable points.
    void setPoints(const QList<QPointF> &points);
    void clear();
    QLineSeries *getSeries() const { return curve; }

    double getMinFrequency() const { return minFrequency; }
    double getMaxFrequency() const { return maxFrequency; }

    void updateCutoffMarker();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void setupAxes();
    void updateHoverLine(const QPoint &position);
    void showReadout(const QPoint &position, const QPoint &globalPosition, bool rounded);
    double frequencyAt(const QPoint &position) const;
    double levelAt(double frequency) const;
    double frequencyAtLevel(double level) const;

    QLineSeries *curve;
    QChart *plotChart;
    double minFrequency;
    double maxFrequency;
    QGraphicsLineItem *hoverLine;
    QGraphicsLineItem *cutoffLine;
    QGraphicsSimpleTextItem *cutoffLabel;
};
