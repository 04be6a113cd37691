/*
 * Draws kept designs and imported curves on a tab's chart beside the design's own series. draw
 * computes each visible entry's points in chart values and keeps them in shownCurves. It skips
 * that work when the Key matches the last computation's. place maps those points into the scene
 * through the chart's mapping for the own series, and gives the paths and legend entries to a
 * KeptCurvesItem in the plot's scene. place runs again when the plot area or the value axis's
 * range changes, so those changes only re-map the points without recomputing them.
 */
#include "ui/keptcurves.h"

#include "export/keptpalette.h"
#include "project/chartcontent.h"
#include "project/designdocument.h"
#include "ui/plot.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPainterPath>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// Paints the kept curves and their legend, clipped to the plot area, from a picture it
// keeps until something on it changes.
class KeptCurvesItem : public QGraphicsItem
{
public:
    // One legend line: the name and the pen that both the swatch and the curve use.
    struct Entry
    {
        QString name;
        QPen pen;
    };

    KeptCurvesItem()
    {
        // The cached picture is kept until update() or a geometry change; the item takes no mouse
        // buttons, so clicks reach the chart beneath.
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        setAcceptedMouseButtons(Qt::NoButton);
        // Above the chart's own series, below the markers and texts on top.
        setZValue(5);
    }

    void set(const QRectF &area, const QList<QPainterPath> &newPaths,
             const QList<Entry> &newEntries)
    {
        // prepareGeometryChange must come before boundingRect changes, so it runs only when the
        // area moved; update() then drops the cached picture.
        if (area != plotArea) {
            prepareGeometryChange();
            plotArea = area;
        }
        paths = newPaths;
        entries = newEntries;
        update();
    }

    QRectF boundingRect() const override { return plotArea; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // place sends empty lists when no kept curve is shown, which leaves nothing to paint.
        if (entries.isEmpty())
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipRect(plotArea);
        // paths[0] is empty for the design's own entry, so only the kept curves draw lines, while
        // entries[0] still appears in the legend.
        for (qsizetype i = 0; i < paths.size() && i < entries.size(); ++i) {
            painter->setPen(entries[i].pen);
            painter->drawPath(paths[i]);
        }
        paintLegend(painter);
    }

private:
    // In the upper right corner, as many entries as the plot area's height holds; the
    // comparison list names them all.
    void paintLegend(QPainter *painter)
    {
        QFont font = painter->font();
        // The legend text is 80% of the painter's font size, never below 6 points.
        font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.8));
        painter->setFont(font);
        const QFontMetricsF metrics(font);
        const qreal line = metrics.height();
        const qreal swatch = 2 * line;
        // A name gets at most a third of the plot width less the swatch, but never less than 40
        // pixels.
        const qreal maxText = std::max(40.0, plotArea.width() / 3 - swatch);
        // Lines that fit, less one for margin, at least one: a 200 pixel area with 16 pixel lines
        // gives int(184 / 16) = 11.
        const int fit = std::max(1, int((plotArea.height() - line) / line));
        qreal width = 0;
        for (const Entry &entry : std::as_const(entries))
            width = std::max(width, std::min(maxText, metrics.horizontalAdvance(entry.name)));
        const int shown = int(std::min<qsizetype>(entries.size(), fit));
        const bool more = shown < entries.size();
        // With 14 entries and 11 fitting, 11 rows plus an "and 3 more" row show, and the height is
        // 16 × 12 + 8 = 200.
        const qreal height = line * (shown + (more ? 1 : 0)) + line / 2;
        // The box's left edge sits width + swatch + line from the right, and its width is width +
        // swatch + 0.75 line, so it ends a quarter line inside the plot area.
        const QRectF box(plotArea.right() - width - swatch - line, plotArea.top() + line / 4,
                         width + swatch + line * 3 / 4, height);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 215));
        painter->drawRect(box);
        for (int i = 0; i < shown; ++i) {
            const qreal y = box.top() + line / 4 + line * i;
            QPen pen = entries[i].pen;
            painter->setPen(pen);
            painter->drawLine(QPointF(box.left() + line / 4, y + line / 2),
                              QPointF(box.left() + line / 4 + swatch * 0.8, y + line / 2));
            painter->setPen(Qt::black);
            painter->drawText(QRectF(box.left() + swatch + line / 4, y, width, line),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(entries[i].name, Qt::ElideRight, width));
        }
        if (more)
            painter->drawText(QRectF(box.left() + swatch + line / 4,
                                     box.top() + line / 4 + line * shown, width, line),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              KeptCurves::tr("and %n more", nullptr, int(entries.size() - shown)));
    }

    QRectF plotArea;
    QList<QPainterPath> paths;
    QList<Entry> entries;
};

bool KeptCurves::Key::operator==(const Key &other) const
{
    // Every field takes part, units included, since shown values change with the unit system.
    return revision == other.revision && quantity == other.quantity && chain == other.chain &&
           power == other.power && low == other.low && high == other.high && units == other.units;
}

KeptCurves::KeptCurves(Plot &plot, const DesignDocument &document, QObject *parent)
    : QObject(parent), plot(plot), document(document), item(new KeptCurvesItem)
{
    // Added to the plot's scene, which then owns the item; a change of the plot area places the
    // curves again.
    plot.scene()->addItem(item);
    connect(plot.chart(), &QChart::plotAreaChanged, this, &KeptCurves::place);
}

void KeptCurves::draw(double power, ChartContent::Chain chain)
{
    const EnclosureAnalysis::Quantity quantity = plot.getQuantity();
    // A power that the graph does not depend on changes nothing drawn.
    const double drawnPower = ChartContent::dependsOnPower(quantity) ? power : 0.0;
    const Key key{
        document.keptRevision(), quantity,        chain, drawnPower, plot.getMinFrequency(),
        plot.getMaxFrequency(),  Units::current()};
    // drawn is empty before the first call, so the first draw always computes; computeCount counts
    // only the real computations.
    if (drawn && *drawn == key)
        return;
    drawn = key;
    ++computeCount;

    // The MaxPower graph has a logarithmic axis, where values at or below zero cannot be placed.
    const bool logarithmic = quantity == EnclosureAnalysis::Quantity::MaxPower;
    // Starting from +∞ and −∞, the first kept point sets both bounds; with no points low stays
    // above high.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    shownCurves.clear();
    for (const KeptDesign &kept : document.kept()) {
        if (!kept.visible)
            continue;
        if (kept.curve) {
            // An imported curve is drawn on its own graph only, as it was read.
            if (kept.curve->quantity() != quantity)
                continue;
            Curve curve{kept.name, kept.curve->shown(quantity, key.low, key.high),
                        KeptPalette::pen(kept.colour)};
            // Imported points go through ChartContent::toShown before their range is taken, and
            // unlike computed points they are not checked for finite values.
            ChartContent::toShown(quantity, curve.points);
            for (const QPointF &p : std::as_const(curve.points)) {
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
            shownCurves << curve;
            continue;
        }
        // Kept designs are compared at the power the window shows.
        Design design = kept.design;
        // Only the copy takes the window's power; the kept design keeps the power it was kept
        // with.
        design.inputPower = power;
        const ChartContent content =
            ChartContent::of(design, kept.kind, quantity, key.low, key.high, chain);
        Curve curve{kept.name, {}, KeptPalette::pen(kept.colour)};
        curve.points.reserve(content.points.size());
        for (const QPointF &p : content.points) {
            // NaN or infinite points, and non-positive ones on the MaxPower graph, are dropped and
            // do not widen the range.
            if (std::isfinite(p.x()) && std::isfinite(p.y()) && (!logarithmic || p.y() > 0)) {
                curve.points << p;
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        }
        // The name tells why a curve is short or absent; a missing input is named even when some
        // points remain.
        if (content.missing != EnclosureAnalysis::Missing::None)
            curve.name = tr("%1 (%2)").arg(kept.name, Plot::missingText(content.missing));
        else if (curve.points.isEmpty())
            curve.name = tr("%1 (cannot be computed)").arg(kept.name);
        shownCurves << curve;
    }
    emphasizeOwnCurve(!shownCurves.isEmpty());
    // The value axis holds the kept curves too; its new range places them again.
    disconnect(axisConnection);
    if (auto *linear = qobject_cast<QValueAxis *>(plot.valueAxis()))
        axisConnection = connect(linear, &QValueAxis::rangeChanged, this, &KeptCurves::place);
    else if (auto *log = qobject_cast<QLogValueAxis *>(plot.valueAxis()))
        axisConnection = connect(log, &QLogValueAxis::rangeChanged, this, &KeptCurves::place);
    // The plot is given the kept curves' value range so its axis can hold them, with NaN for both
    // bounds when no point was found.
    plot.setOtherCurvesRange(low <= high ? low : std::nan(""), low <= high ? high : std::nan(""));
    // Called directly as well, since the axis range may not change.
    place();
}

void KeptCurves::place()
{
    QChart *chart = plot.chart();
    // The plot area in scene coordinates, where the item lives.
    const QRectF area = chart->mapRectToScene(chart->plotArea());
    QList<QPainterPath> paths;
    QList<KeptCurvesItem::Entry> entries;
    if (!shownCurves.isEmpty()) {
        // The design's own curve is on the chart's axes: its mapping is the chart's.
        QLineSeries *own = plot.getSeries();
        entries << KeptCurvesItem::Entry{tr("This design"), own->pen()};
        for (const Curve &curve : std::as_const(shownCurves)) {
            QPainterPath path;
            for (const QPointF &p : curve.points) {
                // Mapping through the own series puts the kept points on the same axes as the
                // design's curve.
                const QPointF at = chart->mapToScene(chart->mapToPosition(p, own));
                if (path.elementCount() == 0)
                    path.moveTo(at);
                else
                    path.lineTo(at);
            }
            paths << path;
            entries << KeptCurvesItem::Entry{curve.name, curve.pen};
        }
        // The legend's first entry is the design's own, which has no path.
        paths.prepend(QPainterPath());
    }
    item->set(area, paths, entries);
}

const QList<KeptDesign> &KeptCurves::keptDesigns() const
{
    return document.kept();
}

bool KeptCurves::legendShown() const
{
    // The legend counts as shown only while curves are drawn and the item is visible.
    return !shownCurves.isEmpty() && item->isVisible();
}

// The design's own curve is the thickest line while others are drawn beside it.
void KeptCurves::emphasizeOwnCurve(bool others)
{
    QLineSeries *own = plot.getSeries();
    QPen pen = own->pen();
    // With other curves drawn, the palette's currentWidth is used, and 2.0 otherwise; the pen is
    // set only when its width differs.
    const qreal width = others ? KeptPalette::currentWidth : 2.0;
    if (pen.widthF() != width) {
        pen.setWidthF(width);
        own->setPen(pen);
    }
}
