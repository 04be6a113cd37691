#pragma once

#include <QLineF>
#include <QPen>
#include <QString>

class QChart;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QLineSeries;

// A vertical dashed line across the plot area at one frequency, with a short text beside
// it. The text stands a few pixels clear of the line: at its right, or at its left where
// it would run past the plot area.
class PlotMarker
{
public:
    // Where the text stands along the line.
    enum class TextAt
    {
        Top,
        Bottom
    };

    // With a parent item, the line and text are its children; without, they are items of
    // the scene of their own.
    PlotMarker(QGraphicsScene *scene, QGraphicsItem *parent, const QPen &pen, TextAt textAt);
    ~PlotMarker();
    PlotMarker(const PlotMarker &) = delete;
    PlotMarker &operator=(const PlotMarker &) = delete;

    // Moves the marker to the frequency, between the value axis's low and high ends, on the
    // chart of the curve; hides it when not shown or when the chart has no usable layout.
    void place(QChart *chart, QLineSeries *curve, double frequency, double low, double high,
               bool shown);
    void setText(const QString &text);
    QString text() const;
    double frequency() const { return at; }
    bool isVisible() const;

    QGraphicsLineItem *lineItem() const { return line; }
    QGraphicsSimpleTextItem *textItem() const { return label; }

    // A frequency in the user's locale with three significant digits and no exponent:
    // "45.7", "212", "1500". The grid's steps are 2.3 %: finer digits would be noise.
    static QString frequencyText(double frequency);

    // The room between the line and its text, in pixels.
    static constexpr double gap = 4.0;

private:
    QGraphicsLineItem *line;
    QGraphicsSimpleTextItem *label;
    TextAt textAt;
    double at = 0;
};
