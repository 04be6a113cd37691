#pragma once

#include "model/enclosureanalysis.h"
#include "model/unitsystem.h"

#include <QList>
#include <QObject>

#include <optional>

class DesignDocument;
class Plot;
class QLineSeries;

// The curves of the visible kept designs on one tab's chart, whatever the graph: each kept
// design computed for the chart's quantity and frequency range at the window's input
// power, in its palette colour, named in the chart's legend. A kept design that cannot be
// computed for the graph keeps its legend entry, which says why, and draws nothing. The
// curves are computed again only when the graph, the range, the power, the units or the
// kept designs change: an edit of the design itself costs a comparison.
class KeptCurves : public QObject
{
    Q_OBJECT

public:
    KeptCurves(Plot &plot, const DesignDocument &document, QObject *parent = nullptr);

    // Brings the curves up to date for the input power (W).
    void draw(double power);
    // The kept designs' curves on the chart, in the order of the list.
    const QList<QLineSeries *> &curves() const { return lines; }

private:
    struct Key
    {
        quint64 revision;
        EnclosureAnalysis::Quantity quantity;
        double power;
        double low;
        double high;
        UnitSystem units;
        bool operator==(const Key &other) const;
    };

    void showLegend(bool shown);

    Plot &plot;
    const DesignDocument &document;
    std::optional<Key> drawn;
    QList<QLineSeries *> lines;
};
