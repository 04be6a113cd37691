#pragma once

#include "model/enclosureanalysis.h"
#include "model/unitsystem.h"
#include "project/chartcontent.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class DesignDocument;
class KeptCurvesItem;
class Plot;
struct KeptDesign;

// The curves of the visible kept designs on one tab's chart, whatever the graph: each kept
// design computed for the chart's quantity and frequency range at the window's input
// power, in its palette colour, named in a legend in the plot area's upper right corner.
// A kept design that cannot be computed for the graph keeps its legend entry, which says
// why, and draws nothing. The curves are computed again only when the graph, the range,
// the power, the units or the kept designs change: an edit of the design itself costs a
// comparison. They are painted by one item that keeps its picture while the axes stay as
// they are, so that the repaint after an edit copies them instead of drawing every line.
class KeptCurves : public QObject
{
    Q_OBJECT

public:
    struct Curve
    {
        QString name; // with the reason when nothing can be drawn
        QList<QPointF> points;
        QPen pen;
    };

    // The item that paints the curves belongs to the plot's scene and goes with it.
    KeptCurves(Plot &plot, const DesignDocument &document, QObject *parent = nullptr);

    // Brings the curves up to date for the input power (W).
    void draw(double power, ChartContent::Chain chain = ChartContent::Chain::Left);

    const Plot &chart() const { return plot; }
    // Everything kept, drawn here or not: the time charts draw the same designs.
    const QList<KeptDesign> &keptDesigns() const;
    // The kept designs' curves on the chart, in the order of the list.
    const QList<Curve> &curves() const { return shownCurves; }
    bool legendShown() const;
    // How often the curves were computed: a view that only repaints computes nothing.
    int computations() const { return computeCount; }

private:
    struct Key
    {
        quint64 revision;
        EnclosureAnalysis::Quantity quantity;
        ChartContent::Chain chain;
        double power;
        double low;
        double high;
        UnitSystem units;
        bool operator==(const Key &other) const;
    };

    // Places the curves on the chart again: after a new computation, a new plot area or a
    // new axis range.
    void place();
    void emphasizeOwnCurve(bool others);

    Plot &plot;
    const DesignDocument &document;
    std::optional<Key> drawn;
    QList<Curve> shownCurves;
    KeptCurvesItem *item;
    QMetaObject::Connection axisConnection;
    int computeCount = 0;
};
