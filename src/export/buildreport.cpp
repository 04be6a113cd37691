/*
 * Turns the box a Design builds for one kind into lines of report text. The first line gives the
 * outside size, the wall and the chambers, and the second lists the panels. A third line, giving
 * every reason, is added only when the build reports problems. Lengths and volumes are formatted
 * by Units, and each sentence goes through QObject::tr for translation.
 */
#include "export/buildreport.h"

#include "model/unitsystem.h"
#include "project/design.h"

#include <QObject>

namespace {

using Measure = Units::Measure;

QString length(double cm)
{
    // Lengths come in centimetres and are shown with one decimal and no unit, so a sentence names
    // the unit once for several figures.
    return Units::fixed(Measure::Length, cm, 1);
}

QString volume(double litres)
{
    // Volumes get two decimals and their unit, because each chamber figure stands on its own.
    return Units::fixed(Measure::Volume, litres, 2) + QLatin1Char(' ') +
           Units::unit(Measure::Volume);
}

} // namespace

namespace BuildReport {

QString problemText(BoxBuilder::Problem problem)
{
    switch (problem) {
    case BoxBuilder::Problem::NoRoom:
        return QObject::tr("The bracing and displacements leave no room for the air.");
    case BoxBuilder::Problem::OverFixed:
        return QObject::tr("All three dimensions are fixed: the depth follows the volume.");
    case BoxBuilder::Problem::PortTooLong:
        return QObject::tr("The port is longer than the box is deep inside: choose a deeper "
                           "shape or a shorter port.");
    case BoxBuilder::Problem::PortTooWide:
        return QObject::tr("The port is wider than the front panel.");
    case BoxBuilder::Problem::CutoutTooWide:
        return QObject::tr("The drivers' cut-outs do not fit on the panel that holds them.");
    case BoxBuilder::Problem::RadiatorTooWide:
        return QObject::tr("The passive radiator's cut-out is wider than the back panel.");
    }
    // A value that matches no case gives empty text.
    return QString();
}

QString panelText(BoxBuilder::PanelKind kind)
{
    switch (kind) {
    case BoxBuilder::PanelKind::Front:
        return QObject::tr("Front");
    case BoxBuilder::PanelKind::Back:
        return QObject::tr("Back");
    case BoxBuilder::PanelKind::TopBottom:
        return QObject::tr("Top and bottom");
    case BoxBuilder::PanelKind::Sides:
        return QObject::tr("Sides");
    case BoxBuilder::PanelKind::Divider:
        return QObject::tr("Divider");
    }
    return QString();
}

QStringList lines(const Design &design, BoxKind kind)
{
    const BoxBuilder::Result result = design.build(kind);
    const QString unit = Units::unit(Measure::Length);
    QStringList chambers;
    for (const BoxBuilder::Chamber &c : result.chambers) {
        // The drivers' displacement is shown when it is marked known, or when it is positive even
        // if unmarked. An unmarked zero reads as unknown rather than as 0.00.
        const QString drivers = result.displacementKnown || c.displacement.drivers > 0
                                    ? volume(c.displacement.drivers)
                                    : QObject::tr("unknown");
        chambers << QObject::tr("gross %1 (net %2, drivers %3, ports %4, bracing %5)")
                        .arg(volume(c.gross), volume(c.net), drivers, volume(c.displacement.ports),
                             volume(c.displacement.bracing));
    }
    // %4 appears twice in the template, so the one unit argument serves both the outside size and
    // the wall.
    QString first =
        QObject::tr("Box to build: outside %1 × %2 × %3 %4 (W × H × D), wall %5 %4; %6.")
            .arg(length(result.outer[0]), length(result.outer[1]), length(result.outer[2]), unit,
                 length(result.wall), chambers.join(QLatin1String("; ")));
    // cutout is optional; cutoutEstimated only chooses the wording.
    if (result.cutout)
        first += QLatin1Char(' ') + (result.cutoutEstimated
                                         ? QObject::tr("Driver cut-out Ø %1 %2, estimated from Sd.")
                                         : QObject::tr("Driver cut-out Ø %1 %2."))
                                        .arg(length(*result.cutout), unit);
    QStringList panels;
    for (const BoxBuilder::Panel &p : result.panels)
        panels << QObject::tr("%1 %2 × %3 × %4")
                      .arg(panelText(p.kind), QString::number(p.count), length(p.width),
                           length(p.height));
    // out always starts with these two lines.
    QStringList out{first, QObject::tr("Panels of %1 %2 (count × width × height): %3.")
                               .arg(length(result.wall), unit, panels.join(QLatin1String(", ")))};
    if (!result.problems.empty()) {
        QStringList reasons;
        for (BoxBuilder::Problem problem : result.problems)
            reasons << problemText(problem);
        // Each reason is a full sentence, so the reasons are joined with spaces.
        out << QObject::tr("Cannot be built as drawn: %1").arg(reasons.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace BuildReport
