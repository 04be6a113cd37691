/*
 * Produces the build summary for one box. addTo asks the design to build the box and stores the
 * builder's figures as JSON in the shown units. print turns such an object into "key value unit"
 * text lines. Both use the same keys, so print reads only what addTo writes, and a missing value
 * prints as "none". apply changes the wall and the shape of every chamber from --wall and --shape,
 * and must run before the box is built for them to count.
 */
#include "buildsummary.h"

#include "clicommand.h"
#include "model/unitsystem.h"
#include "project/design.h"

#include <QCommandLineParser>
#include <QJsonArray>

namespace {

using Measure = Units::Measure;

// Volumes arrive in litres and are converted to the shown units here, so the JSON already holds
// shown units.
QJsonValue volume(double litres)
{
    return CliCommand::jsonNumber(Units::toShown(Measure::Volume, litres));
}

QJsonValue length(double centimetres)
{
    return CliCommand::jsonNumber(Units::toShown(Measure::Length, centimetres));
}

// Writes the three values in the order that printTriple labels width, height and depth.
QJsonArray lengths(const ChamberBuild::Triple &values)
{
    return QJsonArray{length(values[0]), length(values[1]), length(values[2])};
}

QJsonObject chamberFigures(const BoxBuilder::Chamber &chamber)
{
    const BoxBuilder::Displacement &d = chamber.displacement;
    return QJsonObject{{QStringLiteral("net"), volume(chamber.net)},
                       {QStringLiteral("gross"), volume(chamber.gross)},
                       {QStringLiteral("inner"), lengths(chamber.inner)},
                       {QStringLiteral("displacement"),
                        QJsonObject{{QStringLiteral("drivers"), volume(d.drivers)},
                                    {QStringLiteral("ports"), volume(d.ports)},
                                    {QStringLiteral("bracing"), volume(d.bracing)}}}};
}

QString volumeUnit()
{
    return Units::unit(Measure::Volume, Units::Notation::Ascii);
}

QString lengthUnit()
{
    return Units::unit(Measure::Length, Units::Notation::Ascii);
}

QString numberText(const QJsonValue &value)
{
    // A null value, such as a box with no cutout, is written as "none".
    return value.isNull() ? QStringLiteral("none") : CliCommand::number(value.toDouble());
}

void printValue(const QString &key, const QJsonValue &value, const QString &unit)
{
    // The unit is added only when there is a value, so the line reads "cutout none" and not
    // "cutout none cm".
    CliCommand::print(key + QLatin1Char(' ') + numberText(value) +
                      (unit.isEmpty() || value.isNull() ? QString() : QLatin1Char(' ') + unit));
}

// "inner-width 30 cm", "inner-height ...", "inner-depth ...".
void printTriple(const QString &key, const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    const char *const axes[] = {"-width", "-height", "-depth"};
    for (int i = 0; i < 3; ++i)
        printValue(key + QLatin1String(axes[i]), a.at(i), lengthUnit());
}

void printChamber(const QString &prefix, const QJsonObject &chamber)
{
    printValue(prefix + QLatin1String("net"), chamber.value(QLatin1String("net")), volumeUnit());
    printValue(prefix + QLatin1String("gross"), chamber.value(QLatin1String("gross")),
               volumeUnit());
    printTriple(prefix + QLatin1String("inner"), chamber.value(QLatin1String("inner")));
    const QJsonObject d = chamber.value(QLatin1String("displacement")).toObject();
    // With the prefix "sealed-" these lines are "sealed-displacement-drivers",
    // "sealed-displacement-ports" and "sealed-displacement-bracing".
    for (const char *key : {"drivers", "ports", "bracing"})
        printValue(prefix + QLatin1String("displacement-") + QLatin1String(key),
                   d.value(QLatin1String(key)), volumeUnit());
}

} // namespace

BuildSummary::BuildSummary()
    : wallOption(QStringLiteral("wall"),
                 tr("The panels' thickness in cm for every chamber, instead of the project's "
                    "(1.8 cm unless it says otherwise)."),
                 tr("cm")),
      shapeOption(QStringLiteral("shape"),
                  tr("The inside's proportions for every chamber: cube, golden "
                     "(0.618:1:1.618), 1.26 (1:1.26:1.59) or a ratio W:H:D, instead of the "
                     "project's."),
                  tr("shape"))
{}

bool BuildSummary::apply(const QCommandLineParser &parser, Design &design, QString *error) const
{
    if (parser.isSet(wallOption)) {
        double wall = 0;
        // Both limits are inclusive. Text that is not a number gets the same message, which quotes
        // the limits.
        if (!CliCommand::readNumber(parser.value(wallOption), &wall) ||
            wall < ChamberBuild::thinnestWall || wall > ChamberBuild::thickestWall) {
            *error =
                tr("wall '%1' is not a thickness from %2 to %3 cm")
                    .arg(parser.value(wallOption), CliCommand::number(ChamberBuild::thinnestWall),
                         CliCommand::number(ChamberBuild::thickestWall));
            return false;
        }
        // The wall is set before --shape is checked, so a bad shape returns false with the wall
        // already changed in design.
        design.setWallEverywhere(wall);
    }
    if (parser.isSet(shapeOption)) {
        // A default ChamberBuild, used only to parse the shape text and carry it to
        // setShapeEverywhere.
        ChamberBuild shape;
        if (!shape.setShapeText(parser.value(shapeOption))) {
            *error = tr("unknown shape '%1': choose cube, golden, 1.26 or three numbers W:H:D "
                        "above 0")
                         .arg(parser.value(shapeOption));
            return false;
        }
        design.setShapeEverywhere(shape);
    }
    return true;
}

QString BuildSummary::problemName(BoxBuilder::Problem problem)
{
    // These names appear in both the JSON and the text lines. OverFixed is written as
    // "depth-not-fixed", and an unlisted value gives an empty string.
    switch (problem) {
    case BoxBuilder::Problem::NoRoom:
        return QStringLiteral("no-room");
    case BoxBuilder::Problem::OverFixed:
        return QStringLiteral("depth-not-fixed");
    case BoxBuilder::Problem::PortTooLong:
        return QStringLiteral("port-too-long");
    case BoxBuilder::Problem::PortTooWide:
        return QStringLiteral("port-too-wide");
    case BoxBuilder::Problem::CutoutTooWide:
        return QStringLiteral("cutout-too-wide");
    case BoxBuilder::Problem::RadiatorTooWide:
        return QStringLiteral("radiator-too-wide");
    }
    return QString();
}

QString BuildSummary::panelName(BoxBuilder::PanelKind kind)
{
    switch (kind) {
    case BoxBuilder::PanelKind::Front:
        return QStringLiteral("front");
    case BoxBuilder::PanelKind::Back:
        return QStringLiteral("back");
    case BoxBuilder::PanelKind::TopBottom:
        return QStringLiteral("top-bottom");
    case BoxBuilder::PanelKind::Sides:
        return QStringLiteral("sides");
    case BoxBuilder::PanelKind::Divider:
        return QStringLiteral("divider");
    }
    return QString();
}

void BuildSummary::addTo(QJsonObject &figures, const Design &design, BoxKind kind)
{
    const BoxBuilder::Result result = design.build(kind);
    // With one chamber its figures sit at the top level of the object. Any other count, including
    // none, goes under "chambers". With none that array is empty, and print then shows no chamber
    // lines.
    if (result.chambers.size() == 1) {
        const QJsonObject chamber = chamberFigures(result.chambers.front());
        for (auto it = chamber.begin(); it != chamber.end(); ++it)
            figures.insert(it.key(), it.value());
    } else {
        QJsonArray chambers;
        const char *const names[] = {"sealed", "ported"};
        // At most two chambers are listed, named "sealed" then "ported" in the order the builder
        // returns them, because the names array has only two entries.
        for (std::size_t i = 0; i < result.chambers.size() && i < 2; ++i) {
            QJsonObject chamber = chamberFigures(result.chambers[i]);
            chamber.insert(QStringLiteral("chamber"), QLatin1String(names[i]));
            chambers.append(chamber);
        }
        figures.insert(QStringLiteral("chambers"), chambers);
    }
    figures.insert(QStringLiteral("outer"), lengths(result.outer));
    figures.insert(QStringLiteral("wall"), length(result.wall));
    QJsonArray panels;
    for (const BoxBuilder::Panel &panel : result.panels)
        panels.append(QJsonObject{{QStringLiteral("name"), panelName(panel.kind)},
                                  {QStringLiteral("count"), panel.count},
                                  {QStringLiteral("width"), length(panel.width)},
                                  {QStringLiteral("height"), length(panel.height)},
                                  {QStringLiteral("thickness"), length(panel.thickness)}});
    figures.insert(QStringLiteral("panels"), panels);
    figures.insert(QStringLiteral("displacement-known"), result.displacementKnown);
    // The cutout is null when the builder gives no diameter. Otherwise it carries the diameter and
    // the flag saying whether it was estimated.
    figures.insert(QStringLiteral("cutout"),
                   result.cutout ? QJsonValue(QJsonObject{
                                       {QStringLiteral("diameter"), length(*result.cutout)},
                                       {QStringLiteral("estimated"), result.cutoutEstimated}})
                                 : QJsonValue(QJsonValue::Null));
    QJsonArray problems;
    for (BoxBuilder::Problem problem : result.problems)
        problems.append(problemName(problem));
    figures.insert(QStringLiteral("problems"), problems);
}

void BuildSummary::print(const QJsonObject &figures)
{
    // Whether "chambers" is present picks the layout, mirroring addTo: prefixed lines such as
    // "ported-net" or plain ones.
    if (figures.contains(QLatin1String("chambers"))) {
        for (const QJsonValue &chamber : figures.value(QLatin1String("chambers")).toArray()) {
            const QJsonObject c = chamber.toObject();
            printChamber(c.value(QLatin1String("chamber")).toString() + QLatin1Char('-'), c);
        }
    } else {
        // An empty prefix gives keys such as "net", "gross" and "inner-width".
        printChamber(QString(), figures);
    }
    printTriple(QStringLiteral("outer"), figures.value(QLatin1String("outer")));
    printValue(QStringLiteral("wall"), figures.value(QLatin1String("wall")), lengthUnit());
    for (const QJsonValue &value : figures.value(QLatin1String("panels")).toArray()) {
        const QJsonObject p = value.toObject();
        const QString prefix =
            QLatin1String("panel-") + p.value(QLatin1String("name")).toString() + QLatin1Char('-');
        printValue(prefix + QLatin1String("count"), p.value(QLatin1String("count")), QString());
        for (const char *key : {"width", "height", "thickness"})
            printValue(prefix + QLatin1String(key), p.value(QLatin1String(key)), lengthUnit());
    }
    const QJsonValue cutout = figures.value(QLatin1String("cutout"));
    const QJsonObject c = cutout.toObject();
    // A null cutout prints "cutout none". A present one prints its diameter in the length unit.
    printValue(QStringLiteral("cutout"), cutout.isNull() ? QJsonValue() : c.value("diameter"),
               lengthUnit());
    // The estimated flag is printed as 1 or 0, and only when there is a cutout.
    if (!cutout.isNull())
        CliCommand::print(QLatin1String("cutout-estimated ") +
                          QLatin1String(c.value(QLatin1String("estimated")).toBool() ? "1" : "0"));
    const QJsonArray problems = figures.value(QLatin1String("problems")).toArray();
    // A buildable box still gets one line, "build-problem none". Otherwise there is one line for
    // each problem, in the builder's order.
    if (problems.isEmpty())
        CliCommand::print(QStringLiteral("build-problem none"));
    for (const QJsonValue &problem : problems)
        CliCommand::print(QLatin1String("build-problem ") + problem.toString());
}
