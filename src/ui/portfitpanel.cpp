/*
 * Adds port-fitting controls to an existing box tab: a velocity limit field, a check box that
 * limits the power graphs by it, and a Fit port button. Edits to the two fields push a
 * PortLimitsCommand onto the undo stack; the button pushes a FitPortCommand with the port found by
 * the last call to show. show fills the fields from a Design with their signals blocked and keeps
 * the design's fit result. It enables the button only for a found port that differs from the box's
 * own, and returns the text that explains the result. connectFields must be called by the owner
 * for the edits to reach the stack.
 */
#include "ui/portfitpanel.h"
#include "model/unitsystem.h"

#include "project/design.h"
#include "ui/commands.h"
#include "ui/numberspinbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {

QString oneDecimal(double value)
{
    return NumberText::format(value, 'f', 1);
}

QString lengthUnit()
{
    return Units::unit(Units::Measure::Length);
}

// A port size (cm) and an air velocity (m/s) in the units the window shows.
QString size(double centimetres)
{
    using Measure = Units::Measure;
    // Converts from the centimetres the box keeps to the length unit the window shows.
    return NumberText::format(Units::toShown(Measure::Length, centimetres), 'f',
                              Units::decimals(Measure::Length, 1));
}

QString speed(double metresPerSecond)
{
    return oneDecimal(Units::toShown(Units::Measure::Velocity, metresPerSecond));
}

// The form's port fields and the names of the widgets added below them.
struct PanelNames
{
    // Object names: the first two are looked up in the form, the other three are given to the
    // widgets made here.
    const char *grid;
    const char *keep;
    const char *limit;
    const char *limitsPower;
    const char *fit;
};

PanelNames namesOfPanel(BoxKind kind)
{
    // Band-pass boxes have fields of their own; every other kind uses the ported names.
    if (kind == BoxKind::BandPass)
        return {"bandPassPortHorizontalLayout", "bandPassKeepDiameterCheckBox",
                "bandPassPortVelocityLimitSpinBox", "bandPassLimitPowerCheckBox",
                "bandPassFitPortButton"};
    return {"portedHorizontalLayout2", "portedKeepDiameterCheckBox",
            "portedPortVelocityLimitSpinBox", "portedLimitPowerCheckBox", "portedFitPortButton"};
}

bool samePort(const PortFit::Port &port, const Design &design, BoxKind kind)
{
    // Lets the button stay disabled once the box already has the fitted port.
    return design.visit(kind, [&port](const auto &box) {
        using Box = std::decay_t<decltype(box)>;
        if constexpr (std::is_same_v<Box, SealedBox> || std::is_same_v<Box, PassiveRadiatorBox>) {
            // These boxes have no port, so there is nothing to differ.
            return true;
        } else {
            // Slot widths count only for a slot, and a box that does not keep its diameter never
            // counts as the same, so Fit port stays enabled for it.
            return box.getPortNumber() == port.count && box.getPortDiam() == port.diameter &&
                   box.getSlotActivated() == port.slot &&
                   (!port.slot || box.getSlotWidth() == port.slotWidth) && box.getKeepDiam();
        }
    });
}

} // namespace

PortFitPanel::PortFitPanel(BoxKind kind, QWidget *tab, QBoxLayout *graphRow, QUndoStack &stack,
                           CommandTarget &target, QObject *parent)
    : QObject(parent), boxKind(kind), stack(stack), target(target)
{
    const PanelNames names = namesOfPanel(kind);
    // The form must hold a grid and a keep-diameter widget with these names; both lookups are used
    // without a check.
    auto *grid = tab->findChild<QGridLayout *>(QLatin1String(names.grid));
    // The limit beside the kept diameter, below the slot's fields.
    int keepRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(tab->findChild<QWidget *>(QLatin1String(names.keep))),
                          &keepRow, &column, &rowSpan, &columnSpan);
    auto *limitRow = new QWidget(tab);
    auto *limitLayout = new QHBoxLayout(limitRow);
    limitLayout->setContentsMargins(0, 0, 0, 0);
    limit = new NumberSpinBox(limitRow);
    limit->setObjectName(QLatin1String(names.limit));
    limit->setDecimals(1);
    limit->setToolTip(tr("The peak air velocity in the port above which port noise is to be "
                         "expected; a port that can be built stays within it"));
    auto *label = new QLabel(tr("Port velocity limit"), limitRow);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(limit);
    limitLayout->addWidget(label, 1);
    limitLayout->addWidget(limit);
    // The row of the keep-diameter box, across the grid's first two columns.
    grid->addWidget(limitRow, keepRow, 0, 1, 2);

    // The choice acts on the graphs, and Fit port on the box: beside the graph's choice.
    limitsPower = new QCheckBox(tr("Respect the port velocity limit"), tab);
    limitsPower->setObjectName(QLatin1String(names.limitsPower));
    limitsPower->setToolTip(tr("The maximum power and SPL graphs keep the port's air velocity "
                               "within the limit too, beside Xmax and the power handling"));
    fitButton = new QPushButton(tr("Fit port"), tab);
    fitButton->setObjectName(QLatin1String(names.fit));
    fitButton->setToolTip(tr("Gives the box the fewest and smallest ports (or a slot) that stay "
                             "within the velocity limit at the input power and fit inside the "
                             "box, at the same tuning"));
    // The status bar shows the same text as the tooltip.
    for (QWidget *widget : {static_cast<QWidget *>(limit), static_cast<QWidget *>(limitsPower),
                            static_cast<QWidget *>(fitButton)})
        widget->setStatusTip(widget->toolTip());
    // On a small screen in a language with long words the graph's row gives its room to the
    // chart: the check box's text may be cut there, its tooltip says it whole.
    limitsPower->setMinimumWidth(limitsPower->iconSize().width() * 3);
    limitsPower->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // It takes the row's spare room: with the Ignored policy it asks for none of its own.
    graphRow->insertWidget(graphRow->count() - 1, limitsPower, 1);
    graphRow->addWidget(fitButton);
    connect(fitButton, &QPushButton::clicked, this, &PortFitPanel::fitRequested);
}

void PortFitPanel::connectFields(QList<QMetaObject::Connection> &connections)
{
    // The connections go into the caller's list rather than being held here.
    connections << connect(limit, &QDoubleSpinBox::valueChanged, this, &PortFitPanel::limitsEdited)
                << connect(limitsPower, &QCheckBox::clicked, this, &PortFitPanel::limitsEdited);
}

void PortFitPanel::limitsEdited()
{
    // The shown value is converted back to metric, and both fields are pushed together on every
    // edit of either.
    PortLimitsCommand::push(
        stack, target,
        {Units::toMetric(Units::Measure::Velocity, limit->value()), limitsPower->isChecked()});
}

void PortFitPanel::fitRequested()
{
    // Uses the result kept by the last show, so show must have run on the current design; with no
    // result, or none found, nothing is pushed.
    if (shown && shown->found())
        stack.push(new FitPortCommand(target, boxKind, shown->port));
}

QString PortFitPanel::show(const Design &design)
{
    {
        // The limit in the units the window shows; the design keeps m/s.
        using Measure = Units::Measure;
        // Blocked so that reflecting the design pushes no command through limitsEdited.
        const QSignalBlocker blocker(limit);
        const QString suffix = QLatin1Char(' ') + Units::unit(Measure::Velocity);
        // The range is converted again only when the unit changes, which the suffix reveals.
        if (limit->suffix() != suffix) {
            limit->setSuffix(suffix);
            limit->setRange(Units::toShown(Measure::Velocity, Design::minPortVelocityLimit),
                            Units::toShown(Measure::Velocity, Design::maxPortVelocityLimit));
        }
        NumberSpinBox::showValue(limit,
                                 Units::toShown(Measure::Velocity, design.portVelocityLimit));
    }
    {
        const QSignalBlocker blocker(limitsPower);
        limitsPower->setChecked(design.limitPowerByPortVelocity);
    }
    // Kept for fitRequested, which pushes this port.
    shown = design.portFit(boxKind);
    fitButton->setEnabled(shown && shown->found() && !samePort(shown->port, design, boxKind));
    // No result gives an empty text.
    return shown ? offerText(*shown, design.inputPower) : QString();
}

QString PortFitPanel::portText(const PortFit::Port &port)
{
    // A slot reads as width × height; round ports as count × Ø diameter.
    if (port.slot)
        return tr("a slot of %1 × %2 %3")
            .arg(size(port.slotWidth), size(port.slotHeight), lengthUnit());
    return tr("%1 × Ø %2 %3").arg(port.count).arg(size(port.diameter), lengthUnit());
}

QString PortFitPanel::offerText(const PortFit::Result &fit, double inputPower)
{
    // Nothing is said when the fit is unknown or the current port already stays within the limit.
    if (fit.outcome == PortFit::Outcome::Unknown || fit.currentFits())
        return QString();
    const QString watts = NumberText::format(inputPower, 'g', 6);
    const QString limit =
        NumberText::format(Units::toShown(Units::Measure::Velocity, fit.limit), 'g', 4);
    const QString length = lengthUnit();
    const QString velocity = Units::unit(Units::Measure::Velocity);
    QString text;
    // A port longer than the box is said by the warning above; a loud one here.
    if (fit.currentVelocity > fit.limit)
        text = tr("The port's air reaches %1 %4 peak at %2 W, above the limit of %3 %4.")
                   .arg(speed(fit.currentVelocity), watts, limit, velocity) +
               QLatin1Char(' ');
    const PortFit::Port &port = fit.port;
    switch (fit.outcome) {
    case PortFit::Outcome::Found:
        // A found port ends the message here, without the ways out below.
        return text +
               tr("A port that can be built: %1, %2 %4 long, %3 %5 peak. Fit port "
                  "gives the box this port.")
                   .arg(portText(port), size(port.length), speed(port.velocity), length, velocity);
    case PortFit::Outcome::TooLoud:
        // The port named is the best that fits the box, and it is still too fast.
        text += tr("No port that fits the box stays within %1 %5 at %2 W: even %3 reaches "
                   "%4 %5.")
                    .arg(limit, watts, portText(port), speed(port.velocity), velocity);
        break;
    case PortFit::Outcome::TooLong:
        // The shortest port that stays within the limit is longer than the box's inside length.
        text += tr("No port quiet enough at %1 W fits the box: the shortest, %2, is %3 %5 long, "
                   "the box about %4 %5 inside.")
                    .arg(watts, portText(port), size(port.length), size(fit.longest), length);
        break;
    // Already answered with an empty text above; listed only to complete the switch.
    case PortFit::Outcome::Unknown:
        break;
    }
    // Reached only for too loud or too long ports.
    return text + QLatin1Char(' ') +
           tr("Ways out: a slot folded along the walls, a lower tuning, or a passive radiator.");
}
