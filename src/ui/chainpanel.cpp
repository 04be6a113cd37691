/*
 * Places a chain button and a summary line in a tab's row and keeps the line in step with the
 * design. show rebuilds the text only when the chain, input power, wiring or driver count differ
 * from the last values shown. The button opens one ChainDialog for the panel and reuses it while
 * it exists.
 */
#include "ui/chainpanel.h"

#include "project/chartcontent.h"
#include "project/design.h"
#include "project/stagetext.h"
#include "ui/chaindialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <cmath>

ChainPanel::ChainPanel(BoxKind kind, QWidget *tab, QBoxLayout *row, QUndoStack &stack,
                       CommandTarget &target, QObject *parent)
    : QObject(parent), boxKind(kind), tab(tab), stack(stack), target(target)
{
    const QString prefix = QLatin1String(namesOf(kind).cliName);
    button = new QPushButton(tr("Chain…"), tab);
    button->setObjectName(prefix + QLatin1String("ChainButton"));
    button->setToolTip(tr("The filters, equalisation and room gain in front of the amplifier, "
                          "and how the drivers are wired"));
    button->setStatusTip(button->toolTip());
    summary = new QLabel(tab);
    summary->setObjectName(prefix + QLatin1String("ChainLabel"));
    row->addWidget(button);
    row->addWidget(summary);
    connect(button, &QPushButton::clicked, this, &ChainPanel::openEditor);
}

QString ChainPanel::boostText(const Design &design, BoxKind kind)
{
    const SignalChain::Boost boost = design.chain(kind).maxBoost(ChartContent::frequencyGrid());
    // Written as !(x > 0) so that a NaN boost also counts as no boost.
    if (!(boost.decibels > 0))
        return QString();
    const QLocale locale;
    // Converts decibels into a power ratio: a 6 dB boost on 10 W gives 10 × 10^0.6 ≈ 39.8 W.
    const double watts = design.inputPower * std::pow(10.0, boost.decibels / 10);
    return tr("boost %1 dB at %2 Hz: %3 W from the amplifier")
        .arg(locale.toString(boost.decibels, 'f', 1), locale.toString(boost.frequency, 'f', 0),
             locale.toString(watts, 'g', 3));
}

void ChainPanel::show(const Design &design)
{
    const SignalChain &chain = design.chain(boxKind);
    // Returns without changes when nothing the line depends on has changed; the first call always
    // builds the line, because shown is still empty.
    if (shown && shown->chain == chain && shown->inputPower == design.inputPower &&
        shown->wiring == design.wiring && shown->driverCount == design.driverCount)
        return;
    shown = Shown{chain, design.inputPower, design.wiring, design.driverCount};
    QString text =
        chain.isEmpty() ? tr("No chain") : tr("%n stage(s)", nullptr, int(chain.stages.size()));
    if (const QString boost = boostText(design, boxKind); !boost.isEmpty())
        text += QLatin1String(", ") + boost;
    summary->setText(text);
    // Only a chain is worth the room on the row.
    summary->setVisible(!chain.isEmpty());
    QStringList tip;
    for (const SignalStage &stage : chain.stages)
        tip << StageText::describe(stage);
    // The tooltip lists each stage and then the wiring, one per line.
    tip << StageText::describe(design.wiring, design.driverCount);
    summary->setToolTip(tip.join(QLatin1Char('\n')));
}

void ChainPanel::openEditor()
{
    // The QPointer becomes null once the dialog deletes itself on close, so the next click builds
    // a new dialog.
    if (!dialog) {
        dialog = new ChainDialog(boxKind, stack, target, tab->window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Reloaded on every opening, so a reused dialog shows the current design before it is raised.
    dialog->reload();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
