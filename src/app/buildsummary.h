#pragma once

#include "model/boxbuilder.h"
#include "model/boxkind.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QJsonObject>

class QCommandLineParser;
struct Design;

// What the summary tells a builder about a box: the net and gross volumes, the inner and
// outer dimensions, the wall, what the inside loses, the panels, and why the box cannot
// be built as it stands; and the options that change the wall and the shape for a run.
class BuildSummary
{
    Q_DECLARE_TR_FUNCTIONS(BuildSummary)

public:
    BuildSummary();

    QList<QCommandLineOption> options() const { return {wallOption, shapeOption}; }
    // Applies --wall and --shape to every chamber; false, with the reason in error, for a
    // value that is none.
    bool apply(const QCommandLineParser &parser, Design &design, QString *error) const;

    // Adds the builder's figures to a box's JSON object: per chamber "net", "gross"
    // (volumes), "inner" ([width, height, depth]) and "displacement" ({"drivers",
    // "ports", "bracing"}); for the box "outer", "wall", "panels", "cutout" and
    // "problems". A bandpass box lists its two compartments under "chambers".
    static void addTo(QJsonObject &figures, const Design &design, BoxKind kind);
    // The same as text lines, one figure a line ("gross 45.2 L", "inner-width 30 cm",
    // "panel-front-count 1"); a bandpass box's chambers prefix theirs ("sealed-net 20 L").
    static void print(const QJsonObject &figures);
    // The problem's name as the summary writes it ("port-too-long").
    static QString problemName(BoxBuilder::Problem problem);
    static QString panelName(BoxBuilder::PanelKind kind);

private:
    const QCommandLineOption wallOption;
    const QCommandLineOption shapeOption;
};
