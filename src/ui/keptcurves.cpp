#include "ui/keptcurves.h"

#include "export/keptpalette.h"
#include "project/chartcontent.h"
#include "project/designdocument.h"
#include "ui/plot.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>

#include <algorithm>
#include <cmath>
#include <limits>

bool KeptCurves::Key::operator==(const Key &other) const
{
    return revision == other.revision && quantity == other.quantity && power == other.power &&
           low == other.low && high == other.high && units == other.units;
}

KeptCurves::KeptCurves(Plot &plot, const DesignDocument &document, QObject *parent)
    : QObject(parent), plot(plot), document(document)
{}

void KeptCurves::draw(double power)
{
    const EnclosureAnalysis::Quantity quantity = plot.getQuantity();
    // A power that the graph does not depend on changes nothing drawn.
    const double drawnPower = ChartContent::dependsOnPower(quantity) ? power : 0.0;
    const Key key{document.keptRevision(), quantity,        drawnPower, plot.getMinFrequency(),
                  plot.getMaxFrequency(),  Units::current()};
    if (drawn && *drawn == key)
        return;
    drawn = key;

    QList<const KeptDesign *> shown;
    for (const KeptDesign &kept : document.kept()) {
        if (kept.visible)
            shown << &kept;
    }
    QChart *chart = plot.chart();
    while (lines.size() > shown.size()) {
        QLineSeries *line = lines.takeLast();
        chart->removeSeries(line);
        delete line;
    }
    while (lines.size() < shown.size()) {
        auto *line = new QLineSeries(chart);
        chart->addSeries(line);
        lines << line;
    }

    // The value axis changes with the graph (the maximum power's is logarithmic).
    QAbstractAxis *frequencyAxis = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis *valueAxis = plot.valueAxis();
    const bool logarithmic = key.quantity == EnclosureAnalysis::Quantity::MaxPower;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const KeptDesign &kept = *shown[i];
        QLineSeries *line = lines[i];
        // Kept designs are compared at the power the window shows.
        Design design = kept.design;
        design.inputPower = power;
        const ChartContent content =
            ChartContent::of(design, kept.kind, key.quantity, key.low, key.high);
        QList<QPointF> points;
        points.reserve(content.points.size());
        for (const QPointF &p : content.points) {
            if (std::isfinite(p.x()) && std::isfinite(p.y()) && (!logarithmic || p.y() > 0)) {
                points << p;
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        }
        line->setPen(KeptPalette::pen(kept.colour));
        if (content.missing != EnclosureAnalysis::Missing::None)
            line->setName(tr("%1 (%2)").arg(kept.name, Plot::missingText(content.missing)));
        else if (points.isEmpty())
            line->setName(tr("%1 (cannot be computed)").arg(kept.name));
        else
            line->setName(kept.name);
        // The points first: a logarithmic axis refuses the values of the graph before.
        line->replace(points);
        for (QAbstractAxis *axis : line->attachedAxes()) {
            if (axis != frequencyAxis && axis != valueAxis)
                line->detachAxis(axis);
        }
        if (!line->attachedAxes().contains(frequencyAxis))
            line->attachAxis(frequencyAxis);
        if (!line->attachedAxes().contains(valueAxis))
            line->attachAxis(valueAxis);
    }
    plot.setOtherCurvesRange(low <= high ? low : std::nan(""), low <= high ? high : std::nan(""));
    showLegend(!shown.isEmpty());
}

// The legend, right of the plot area, names the design's own curve and each kept one; the
// design's own curve is the thickest line while others are drawn beside it.
void KeptCurves::showLegend(bool shown)
{
    QChart *chart = plot.chart();
    QLineSeries *own = plot.getSeries();
    QPen pen = own->pen();
    pen.setWidthF(shown ? KeptPalette::currentWidth : 2.0);
    own->setPen(pen);
    own->setName(tr("This design"));
    QLegend *legend = chart->legend();
    legend->setAlignment(Qt::AlignRight);
    legend->setVisible(shown);
    if (!shown)
        return;
    QFont font = legend->font();
    font.setPointSizeF(std::max(6.0, QFont().pointSizeF() * 0.8));
    legend->setFont(font);
    // The limit line is named by its own text.
    for (QLegendMarker *marker : legend->markers()) {
        auto *series = qobject_cast<QLineSeries *>(marker->series());
        if (series != own && !lines.contains(series))
            marker->setVisible(false);
    }
}
