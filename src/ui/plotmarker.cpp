/*
 * Draws a vertical line across the plot area at one frequency, with text beside it, as two
 * graphics items made hidden in the constructor. place maps the frequency at the axis's low and
 * high values through the chart into scene coordinates, moves the line and text there, and shows
 * or hides both together. The items are children of a given parent or, without one, belong to the
 * scene and are deleted here. frequencyText formats frequencies for the text.
 */
#include "ui/plotmarker.h"

#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>

#include <cmath>

namespace {

// Rejects NaN and infinite coordinates, which the chart's mapping can produce when it has no
// usable layout.
bool isFinitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

QString PlotMarker::frequencyText(double frequency)
{
    QLocale locale;
    // Without grouping, 1500 does not read "1,500".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(frequency, 'g', 3);
    // 'g' with 3 digits writes 1500 as "1.5e+03"; such a value is written whole instead, with no
    // decimals, so 12345 stays "12345".
    if (text.contains(locale.exponential(), Qt::CaseInsensitive))
        return locale.toString(frequency, 'f', 0);
    return text;
}

PlotMarker::PlotMarker(QGraphicsScene *scene, QGraphicsItem *parent, const QPen &pen, TextAt textAt)
    : textAt(textAt)
{
    if (parent) {
        line = new QGraphicsLineItem(parent);
        line->setPen(pen);
        label = new QGraphicsSimpleTextItem(parent);
    } else {
        // With no parent, the scene creates and holds the items.
        line = scene->addLine(QLineF(), pen);
        label = scene->addSimpleText(QString());
    }
    // The text takes the colour of the line's pen.
    label->setBrush(pen.color());
    line->setVisible(false);
    label->setVisible(false);
}

// The items of the scene's own are deleted with it; deleting them first takes them out.
PlotMarker::~PlotMarker()
{
    if (!line->parentItem()) {
        delete line;
        delete label;
    }
}

void PlotMarker::setText(const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

QString PlotMarker::text() const
{
    return label->text();
}

bool PlotMarker::isVisible() const
{
    return line->isVisible();
}

void PlotMarker::place(QChart *chart, QLineSeries *curve, double frequency, double low, double high,
                       bool shown)
{
    // Recorded even when hidden, so frequency() reports the last value asked for.
    at = frequency;
    // The negated test also hides the marker for NaN.
    if (!shown || !(frequency > 0)) {
        line->setVisible(false);
        label->setVisible(false);
        return;
    }
    // Both ends are found through the curve's axes, so the line spans the value axis from low to
    // high at the frequency.
    const QPointF top = chart->mapToPosition(QPointF(frequency, high), curve);
    const QPointF bottom = chart->mapToPosition(QPointF(frequency, low), curve);
    // Before the first layout the plot area is empty and the mapping may be unusable.
    shown = isFinitePoint(top) && isFinitePoint(bottom);
    // When the mapping fails, the old line and position are kept but hidden.
    if (shown) {
        const QPointF sceneTop = chart->mapToScene(top);
        const QPointF sceneBottom = chart->mapToScene(bottom);
        const QLineF dashes(sceneTop, sceneBottom);
        if (line->line() != dashes)
            line->setLine(dashes);
        const QRectF area = chart->mapRectToScene(chart->plotArea());
        const QRectF box = label->boundingRect();
        double x = sceneTop.x() + gap;
        // With the line at 790, a 40-pixel-wide text and the area ending at 800, 834 runs past, so
        // the text moves to 746, left of the line.
        if (x + box.width() > area.right())
            x = sceneTop.x() - gap - box.width();
        // At the top the text hangs gap pixels below the line's top; at the bottom it ends gap
        // pixels above its lower end.
        const double y =
            textAt == TextAt::Top ? sceneTop.y() + gap : sceneBottom.y() - gap - box.height();
        const QPointF position(x, y);
        if (label->pos() != position)
            label->setPos(position);
    }
    // Both items are always shown or hidden together, so isVisible can read the line alone.
    line->setVisible(shown);
    label->setVisible(shown);
}
