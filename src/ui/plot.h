#pragma once

#include "model/enclosureanalysis.h"
#include "project/chartcontent.h"

#include <QChartView>
#include <QFont>
#include <QList>
#include <QPointF>

#include <limits>
#include <memory>

class PlotAxes;
class PlotMarker;
class QAbstractAxis;
class QChart;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsTextItem;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// The chart of one enclosure tab: one quantity of the design (by default the relative
// response in dB) over a logarithmic frequency axis, under a title that names the box and
// the graph. The relative response carries a dashed marker at its -3 dB frequency; some
// quantities a dashed limit line (Xmax, the port velocity at which noise starts, the
// thermal limit); a vented box a thin marker at its port's first pipe resonance. While the
// left button is held, a dashed line and a tooltip read out the curve under the pointer.
//
// Every item on top of the chart is created once and moved afterwards: a refresh
// costs one replace of the curve's points and the repaint, nothing more.
class Plot : public QChartView
{
    Q_OBJECT

public:
    using Quantity = EnclosureAnalysis::Quantity;

    // The subject (the box, "Ported box") comes before the graph's name in the title.
    explicit Plot(const QString &subject, QWidget *parent = nullptr);
    explicit Plot(QWidget *parent = nullptr);
    ~Plot() override;

    void appendPoint(const QPointF &point);
    // Replaces the whole curve at once; points that are not finite (a driver or box
    // with zero parameters) are left out, so the chart only ever holds drawable points.
    // The value axis follows the curve.
    void setPoints(const QList<QPointF> &points);
    void clear();
    QLineSeries *getSeries() const { return curve; }

    double getMinFrequency() const { return minFrequency; }
    double getMaxFrequency() const { return maxFrequency; }
    // The frequency axis's range, Hz; the caller fills the curve again on its grid.
    void setFrequencyRange(double low, double high);

    // The quantity shown: the value axis's title, unit and scale. Clears the limit and
    // the message; the caller fills the curve again.
    void setQuantity(Quantity quantity);
    Quantity getQuantity() const { return quantity; }
    // The unit of a quantity as shown on its axis and in the read-out ("dB", "Ω", ...).
    static QString unitOf(Quantity quantity) { return ChartContent::unitOf(quantity); }
    // The name of a quantity as offered in the graph choice.
    static QString titleOf(Quantity quantity) { return ChartContent::titleOf(quantity); }
    // Why a quantity cannot be drawn, in the user's words.
    static QString missingText(EnclosureAnalysis::Missing missing)
    {
        return ChartContent::missingText(missing);
    }

    // A horizontal dashed line at this value of the shown quantity, with a text at its
    // right end; NaN (the default) hides it.
    void setLimit(double value, const QString &text = QString());
    double getLimit() const { return limit; }
    QLineSeries *getLimitSeries() const { return limitSeries; }
    // A text in the middle of the chart, saying why the curve is empty; an empty text
    // hides it.
    void setMessage(const QString &text);
    QString getMessage() const;
    // The values of other curves drawn on the chart (the kept designs'): the value axis
    // holds them too. NaN for none.
    void setOtherCurvesRange(double low, double high);
    // The value axis currently attached to the curve (linear, or logarithmic for the
    // maximum power).
    QAbstractAxis *valueAxis() const;

    // Moves the -3 dB marker to the current curve (relative response only).
    void updateCutoffMarker();
    // Marks both -3 dB points of a passband, measured from the curve's highest level,
    // instead of the one below 0 dB of a high-pass box.
    void setPassbandCutoffs(bool on);
    // The frequencies of the -3 dB markers on the chart, from low to high.
    QList<double> shownCutoffs() const;

    // Marks the port's first pipe resonance (Hz) while it lies in the frequency range; NaN
    // (the default) hides the marker.
    void setPipeResonance(double frequency);
    // The marker's text while it is shown, else an empty text.
    QString shownPipeResonance() const;
    // The labels between the decades of the logarithmic axes.
    QStringList minorAxisLabels() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupAxes();
    void updateRange();
    void updateOverlays();
    void placeLimitLabel();
    void placeMessage();
    // The lowest and highest value of the curve.
    void valueRange(double *low, double *high) const;
    // The value axis's ends.
    void axisBounds(double *low, double *high) const;
    void updateHoverLine(const QPoint &position);
    void showReadout(const QPoint &position, const QPoint &globalPosition, bool rounded);
    QString readout(double value, double frequency) const;
    double frequencyAt(const QPoint &position) const;
    double levelAt(double frequency) const;
    void placeCutoff(PlotMarker &marker, double fc, double level, bool shown);
    void placePipeResonance();
    void updateTitles();
    void fitValueTitle();

    QLineSeries *curve;
    QChart *plotChart;
    // A layout the chart asked for while the view was hidden, not yet done.
    bool layoutPending = false;
    // The chart's own minimum size is waived until the view first gives it a size.
    bool minimumWaived = true;
    double minFrequency;
    double maxFrequency;
    QString subject;
    QGraphicsLineItem *hoverLine;
    std::unique_ptr<PlotMarker> cutoff;
    // Made for a passband only: a high-pass chart has one -3 dB marker.
    std::unique_ptr<PlotMarker> highCutoff;
    bool passbandCutoffs = false;
    // The parent of the items drawn in a chart's own style: the pipe resonance marker and
    // the minor axis labels.
    QGraphicsItem *decorations;
    std::unique_ptr<PlotMarker> pipeMarker;
    double pipeResonance;
    std::unique_ptr<PlotAxes> axisLabels;
    // The value axis's title as the quantity gives it, and the font it starts from.
    QString valueTitle;
    QString valueShortTitle;
    QFont valueTitleFont;

    Quantity quantity = Quantity::Response;
    QValueAxis *linearAxis = nullptr;
    QLogValueAxis *logAxis = nullptr;
    QLineSeries *limitSeries = nullptr;
    QGraphicsTextItem *limitLabel = nullptr;
    QGraphicsTextItem *messageItem = nullptr;
    double limit;
    double otherLow = std::numeric_limits<double>::quiet_NaN();
    double otherHigh = std::numeric_limits<double>::quiet_NaN();
};
