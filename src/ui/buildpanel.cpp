/*
 * Lays out an enclosure tab's build page in code and keeps its widgets in step with the design.
 * The constructor builds a scrolling grid and connects each field's editingFinished or activated
 * signal. Wall, shape, ratio, fixed-dimension and bracing edits go through buildEdited(), which
 * pushes a BuildCommand only when the chamber's build really changes. A typed inner dimension
 * becomes an edit of the volume field, and a typed cut-out becomes a CutoutCommand. show() writes
 * a design back into the widgets and fills the figures, problems and panel table.
 */
#include "ui/buildpanel.h"

#include "export/buildreport.h"
#include "model/unitsystem.h"
#include "project/boxfield.h"
#include "project/design.h"
#include "ui/commands.h"
#include "ui/numberspinbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Measure = Units::Measure;

// The unit text is left out so that tripleText() can append it once after all three values.
QString lengthText(double cm)
{
    return Units::fixed(Measure::Length, cm, 1);
}

// Unlike lengthText(), a volume carries its unit, since each volume stands alone within a figures
// line.
QString volumeText(double litres)
{
    return Units::fixed(Measure::Volume, litres, 2) + QLatin1Char(' ') +
           Units::unit(Measure::Volume);
}

// The three values are written in the order t[0], t[1], t[2]; the outside line labels this order W
// × H × D.
QString tripleText(const ChamberBuild::Triple &t)
{
    return QStringLiteral("%1 × %2 × %3 %4")
        .arg(lengthText(t[0]), lengthText(t[1]), lengthText(t[2]), Units::unit(Measure::Length));
}

// Each object name is prefixed with the kind's cliName and "Build", so the same widget on
// different tabs gets distinct names. For example, a kind whose cliName is "x" gives
// "xBuildWallSpinBox".
QString widgetName(BoxKind kind, const char *name)
{
    return QLatin1String(namesOf(kind).cliName) + QLatin1String("Build") + QLatin1String(name);
}

// The volume field of the single chamber of a sealed or ported box.
BoxFieldId volumeField(BoxKind kind)
{
    // The only caller, dimensionEdited(), is connected only for kinds other than bandpass. Every
    // kind other than PassiveRadiator and Ported falls through to SealedVolume.
    if (kind == BoxKind::PassiveRadiator)
        return BoxFieldId::PassiveVolume;
    return kind == BoxKind::Ported ? BoxFieldId::PortedVolume : BoxFieldId::SealedVolume;
}

} // namespace

BuildPanel::BuildPanel(BoxKind kind, QWidget *page, QUndoStack &stack, CommandTarget &target,
                       QObject *parent)
    : QObject(parent), boxKind(kind), stack(stack), target(target)
{
    // Widgets nest as page, then a frameless scroll area, then a contents widget with a grid.
    // Every field is a child of contents, so Qt deletes it along with the page.
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *contents = new QWidget(scroll);
    auto *grid = new QGridLayout(contents);
    scroll->setWidget(contents);
    // The bandpass flag controls three things: two bracing boxes, read-only inner boxes, and no
    // dimensionEdited() connection.
    const bool bandpass = kind == BoxKind::BandPass;

    // lengthBox() first sets an upper bound of 1000 cm; setMaximum then narrows it to the thickest
    // wall, converted to the shown unit.
    wall = lengthBox(contents, "WallSpinBox", ChamberBuild::thinnestWall);
    wall->setMaximum(Units::toShown(Measure::Length, ChamberBuild::thickestWall));
    wall->setToolTip(tr("The thickness of the boards the box is built from"));
    shape = new QComboBox(contents);
    shape->setObjectName(widgetName(kind, "ShapeComboBox"));
    // Each item stores its Shape as int data. show() finds the item with findData, and the
    // activated handler reads the data back.
    shape->addItem(tr("Golden ratio (0.618 : 1 : 1.618)"), int(ChamberBuild::Shape::Golden));
    shape->addItem(tr("Cube"), int(ChamberBuild::Shape::Cube));
    shape->addItem(tr("1 : 1.26 : 1.59"), int(ChamberBuild::Shape::Ratio126));
    shape->addItem(tr("Custom width : height : depth"), int(ChamberBuild::Shape::Custom));
    shape->setToolTip(tr("The proportions of the inside; the presets stand with the depth "
                         "the least and the height the most"));
    ratio = new QLineEdit(contents);
    ratio->setObjectName(widgetName(kind, "RatioLineEdit"));
    ratio->setPlaceholderText(tr("W:H:D"));
    ratio->setToolTip(tr("Width : height : depth of a custom shape, three numbers above 0"));
    // Row 0 holds the wall and shape widgets across columns 0 to 4; each later block takes the
    // next rows.
    int row = 0;
    grid->addWidget(new QLabel(tr("Wall"), contents), row, 0);
    grid->addWidget(wall, row, 1);
    grid->addWidget(new QLabel(tr("Shape"), contents), row, 2);
    grid->addWidget(shape, row, 3);
    grid->addWidget(ratio, row, 4);
    ++row;
    // A bandpass box gets one bracing box per chamber, index 0 for the sealed chamber and 1 for
    // the ported one, in columns 0–1 and 2–3 of the same row. Other kinds get only index 0, so
    // bracing[1] stays null.
    for (int chamber = 0; chamber < (bandpass ? 2 : 1); ++chamber) {
        auto *box = new NumberSpinBox(contents);
        box->setObjectName(
            widgetName(kind, chamber == 0 ? "BracingSpinBox" : "PortedBracingSpinBox"));
        box->setRange(0, ChamberBuild::mostBracing);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" %"));
        box->setToolTip(tr("The share of the gross internal volume that the bracing takes"));
        bracing[chamber] = box;
        const QString label = !bandpass      ? tr("Bracing")
                              : chamber == 0 ? tr("Bracing, sealed chamber")
                                             : tr("Bracing, ported chamber");
        grid->addWidget(new QLabel(label, contents), row, chamber * 2);
        grid->addWidget(box, row, chamber * 2 + 1);
        // The chamber index is captured by value, so each box edits its own chamber's build.
        // Bracing is a percentage and is passed through without unit conversion.
        connect(box, &QAbstractSpinBox::editingFinished, this, [this, chamber] {
            const double value = bracing[chamber]->value();
            buildEdited(chamber, [value](ChamberBuild &b) { b.setBracing(value); });
        });
    }
    ++row;
    // With a minimum of 0, the lowest value reads "unknown" through the special value text; per
    // the tooltip, 0 lets the builder estimate the cut-out from the cone area.
    cutout = lengthBox(contents, "CutoutSpinBox", 0);
    cutout->setSpecialValueText(tr("unknown"));
    cutout->setToolTip(tr("The diameter of the hole each driver needs, kept with the design; "
                          "0 estimates it from the cone area"));
    cutoutNote = new QLabel(contents);
    cutoutNote->setObjectName(widgetName(kind, "CutoutNoteLabel"));
    grid->addWidget(new QLabel(tr("Driver cut-out"), contents), row, 0);
    grid->addWidget(cutout, row, 1);
    grid->addWidget(cutoutNote, row, 2, 1, 3);
    connect(cutout, &QAbstractSpinBox::editingFinished, this, &BuildPanel::cutoutEdited);
    ++row;
    // Both name arrays are indexed by the same axis number that is cast to ChamberBuild::Axis
    // below.
    const char *const fixedNames[] = {"FixedWidthSpinBox", "FixedHeightSpinBox",
                                      "FixedDepthSpinBox"};
    const char *const innerNames[] = {"InnerWidthSpinBox", "InnerHeightSpinBox",
                                      "InnerDepthSpinBox"};
    grid->addWidget(new QLabel(tr("Fixed inside (W, H, D)"), contents), row, 0);
    grid->addWidget(new QLabel(tr("Inside (W, H, D)"), contents), row + 1, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // A fixed dimension of 0 reads "free". An edit is converted to metric and always recorded
        // on chamber 0's build.
        fixed[axis] = lengthBox(contents, fixedNames[axis], 0);
        fixed[axis]->setSpecialValueText(tr("free"));
        fixed[axis]->setToolTip(tr("An inner dimension the box must have; the shape gives "
                                   "the others"));
        grid->addWidget(fixed[axis], row, axis + 1);
        connect(fixed[axis], &QAbstractSpinBox::editingFinished, this, [this, axis] {
            const double value = Units::toMetric(Measure::Length, fixed[axis]->value());
            buildEdited(
                0, [value, axis](ChamberBuild &b) { b.setFixed(ChamberBuild::Axis(axis), value); });
        });
        // Inner boxes have a minimum of 1 cm. On a bandpass box they only display the combined
        // inside computed in show(), so they are read-only and have no edit handler.
        inner[axis] = lengthBox(contents, innerNames[axis], 1);
        inner[axis]->setReadOnly(bandpass);
        inner[axis]->setToolTip(bandpass ? tr("The inside of the whole box")
                                         : tr("A typed inner dimension gives the box a new net "
                                              "volume; the shape and the fixed dimensions stay"));
        grid->addWidget(inner[axis], row + 1, axis + 1);
        if (!bandpass)
            connect(inner[axis], &QAbstractSpinBox::editingFinished, this,
                    [this, axis] { dimensionEdited(ChamberBuild::Axis(axis)); });
    }
    row += 2;
    figures = new QLabel(contents);
    figures->setObjectName(widgetName(kind, "FiguresLabel"));
    figures->setWordWrap(true);
    figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The figures label, the problems label and the table each span all five grid columns.
    grid->addWidget(figures, row++, 0, 1, 5);
    problems = new QLabel(contents);
    problems->setObjectName(widgetName(kind, "ProblemsLabel"));
    problems->setWordWrap(true);
    grid->addWidget(problems, row++, 0, 1, 5);
    panels = new QTableWidget(0, 5, contents);
    panels->setObjectName(widgetName(kind, "PanelTable"));
    panels->setHorizontalHeaderLabels(
        {tr("Panel"), tr("Count"), tr("Width"), tr("Height"), tr("Thickness")});
    // Cells cannot be edited in place; show() rewrites every cell.
    panels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panels->verticalHeader()->hide();
    panels->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    panels->setMinimumHeight(120);
    grid->addWidget(panels, row, 0, 1, 5);
    panels->setToolTip(tr("The panels of a butt-jointed box: top and bottom over the whole "
                          "box, the sides between them, front, back and divider inside"));
    // The table's corner button selects every panel.
    for (auto *corner : panels->findChildren<QAbstractButton *>())
        corner->setToolTip(panels->toolTip());

    // Every field says what it is in the status bar too.
    for (QWidget *widget : contents->findChildren<QWidget *>())
        widget->setStatusTip(widget->toolTip());

    // Wall, shape and ratio edits are all recorded on chamber 0's build.
    connect(wall, &QAbstractSpinBox::editingFinished, this, [this] {
        const double value = Units::toMetric(Measure::Length, wall->value());
        buildEdited(0, [value](ChamberBuild &b) { b.setWall(value); });
    });
    // activated is emitted only for a user's choice, not for setCurrentIndex. Because of this,
    // show() setting the index never makes an edit; show() also blocks the signals.
    connect(shape, &QComboBox::activated, this, [this](int index) {
        const auto chosen = ChamberBuild::Shape(shape->itemData(index).toInt());
        buildEdited(0, [chosen](ChamberBuild &b) {
            // proportions() is read before the shape changes, so a switch to Custom copies in the
            // preset's ratio and the box keeps its shape.
            if (chosen == ChamberBuild::Shape::Custom)
                b.setCustomRatio(b.proportions());
            b.setShape(chosen);
        });
    });
    connect(ratio, &QLineEdit::editingFinished, this, [this] {
        // If parseRatio yields no value for the text, no edit is made.
        if (const auto value = ChamberBuild::parseRatio(ratio->text()))
            buildEdited(0, [value](ChamberBuild &b) {
                // Typing a ratio also switches the shape to Custom, even if a preset was chosen.
                b.setShape(ChamberBuild::Shape::Custom);
                b.setCustomRatio(*value);
            });
    });
}

QDoubleSpinBox *BuildPanel::lengthBox(QWidget *parent, const char *name, double minimum)
{
    auto *box = new NumberSpinBox(parent);
    box->setObjectName(widgetName(boxKind, name));
    box->setDecimals(Units::decimals(Measure::Length, 1));
    // Both limits are stored in cm and converted to the unit shown when the box is made.
    box->setRange(Units::toShown(Measure::Length, minimum), Units::toShown(Measure::Length, 1000));
    box->setSuffix(QLatin1Char(' ') + Units::unit(Measure::Length));
    return box;
}

void BuildPanel::buildEdited(int chamber, const std::function<void(ChamberBuild &)> &change)
{
    // The old build is copied, change alters the copy, and a command is pushed only when the two
    // differ. An editingFinished that changed nothing, such as focus leaving the field, therefore
    // adds no undo step.
    const ChamberBuild old = target.editedDesign().chamberBuild(boxKind, chamber);
    ChamberBuild changed = old;
    change(changed);
    if (changed != old)
        stack.push(new BuildCommand(target, boxKind, chamber, old, changed));
}

void BuildPanel::dimensionEdited(ChamberBuild::Axis axis)
{
    const Design &design = target.editedDesign();
    const double value = Units::toMetric(Measure::Length, inner[axis]->value());
    // The comparison uses the first chamber's inner size, which is what show() writes for the
    // single-chamber kinds that reach here.
    const double shown = design.build(boxKind).chambers.front().inner[axis];
    // A dimension only shown again, not changed, is no edit.
    if (std::abs(Units::toShown(Measure::Length, shown) - inner[axis]->value()) < 0.05)
        return;
    // The design turns the typed dimension into a net volume, which is pushed as an edit of the
    // chamber's volume field. Per the tooltip, the shape and fixed dimensions stay as they are.
    FieldCommand::push(stack, target, volumeField(boxKind),
                       design.netVolumeForDimension(boxKind, axis, value));
}

void BuildPanel::cutoutEdited()
{
    const Design &design = target.editedDesign();
    // cutoutOf() is scaled by 100 into the centimetres that Units works in. The typed value is
    // divided by 100 again, so a shown 25 cm goes to the command as 0.25.
    const double shown = BoxBuilder::cutoutOf(design.speaker) * 100;
    // A value only shown again, not changed, is no edit.
    if (std::abs(Units::toShown(Measure::Length, shown) - cutout->value()) < 0.05)
        return;
    const double typed = Units::toMetric(Measure::Length, cutout->value()) / 100;
    stack.push(new CutoutCommand(target, boxKind, design.speaker.getDia(), typed));
}

void BuildPanel::show(const Design &design)
{
    // The box is built once for all the figures. Chamber 0's build supplies the shared wall and
    // shape. The blocker keeps the shape box's signals off until show() returns.
    const BoxBuilder::Result result = design.build(boxKind);
    const ChamberBuild build = design.chamberBuild(boxKind, 0);
    const QSignalBlocker blockShape(shape);
    NumberSpinBox::showValue(wall, Units::toShown(Measure::Length, build.getWall()));
    shape->setCurrentIndex(shape->findData(int(build.getShape())));
    const ChamberBuild::Triple p = build.proportions();
    // The ratio line shows the current proportions for every shape, but can be edited only for
    // Custom.
    ratio->setText(QStringLiteral("%1:%2:%3").arg(p[0]).arg(p[1]).arg(p[2]));
    ratio->setEnabled(build.getShape() == ChamberBuild::Shape::Custom);
    // Both chambers are visited, and the null bracing[1] of single-chamber kinds is skipped.
    for (int chamber = 0; chamber < 2; ++chamber) {
        if (bracing[chamber])
            NumberSpinBox::showValue(bracing[chamber],
                                     design.chamberBuild(boxKind, chamber).getBracing());
    }
    // When the builder has no cut-out, the box shows 0, which reads "unknown". The note tells the
    // user when the value is an estimate.
    NumberSpinBox::showValue(cutout, Units::toShown(Measure::Length, result.cutout.value_or(0)));
    cutoutNote->setText(result.cutoutEstimated ? tr("estimated from Sd") : QString());
    // A bandpass box shows the inside of both compartments together.
    ChamberBuild::Triple inside = result.chambers.front().inner;
    // For example, inner heights of 30 and 20 cm with a 1.8 cm wall give a shown height of 30 + 20
    // + 1.8 = 51.8 cm. The width and depth come from the first chamber.
    if (result.chambers.size() == 2)
        inside[1] += result.chambers[1].inner[1] + result.wall;
    for (int axis = 0; axis < 3; ++axis) {
        NumberSpinBox::showValue(
            fixed[axis], Units::toShown(Measure::Length, build.getFixed(ChamberBuild::Axis(axis))));
        NumberSpinBox::showValue(inner[axis], Units::toShown(Measure::Length, inside[axis]));
    }

    QStringList lines;
    const char *const names[] = {QT_TR_NOOP("sealed chamber"), QT_TR_NOOP("ported chamber")};
    // Each chamber gets one figures line. With two chambers, the line is prefixed with its chamber
    // name (sealed first) and ends with that chamber's own inside.
    for (std::size_t i = 0; i < result.chambers.size(); ++i) {
        const BoxBuilder::Chamber &c = result.chambers[i];
        // Driver displacement reads "unknown" only when the result marks it unknown and the value
        // is 0; any nonzero value is shown as a volume.
        const QString drivers = result.displacementKnown || c.displacement.drivers > 0
                                    ? volumeText(c.displacement.drivers)
                                    : tr("unknown, counted as 0");
        QString line =
            tr("Net %1, gross %2: drivers %3, ports %4, bracing %5")
                .arg(volumeText(c.net), volumeText(c.gross), drivers,
                     volumeText(c.displacement.ports), volumeText(c.displacement.bracing));
        if (result.chambers.size() == 2)
            line = tr(names[i]) + QLatin1String(": ") + line + QLatin1String("; ") +
                   tr("inside %1").arg(tripleText(c.inner));
        lines << line;
    }
    // The outside dimensions always come last, after every chamber's line.
    lines << tr("Outside %1 (W × H × D)").arg(tripleText(result.outer));
    figures->setText(lines.join(QLatin1Char('\n')));

    QStringList reasons;
    for (BoxBuilder::Problem problem : result.problems)
        reasons << BuildReport::problemText(problem);
    problems->setText(reasons.join(QLatin1Char('\n')));
    // The problems label is hidden when the builder reports no problems.
    problems->setVisible(!reasons.isEmpty());

    // setRowCount adds or drops rows to match the panel count. Each cell then gets a new item, and
    // the table deletes any item it replaces.
    panels->setRowCount(int(result.panels.size()));
    for (int i = 0; i < int(result.panels.size()); ++i) {
        const BoxBuilder::Panel &panel = result.panels[std::size_t(i)];
        const QStringList cells = {BuildReport::panelText(panel.kind), QString::number(panel.count),
                                   lengthText(panel.width), lengthText(panel.height),
                                   lengthText(panel.thickness)};
        for (int column = 0; column < cells.size(); ++column)
            panels->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
}
