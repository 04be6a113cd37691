/*
 * Adds the find-drivers action to the speaker menu, before the remove action, and keeps at most
 * one non-modal find dialog. When the dialog reports a chosen driver, a design sized for it is put
 * into the window's design through a LoadKeptCommand on the undo stack, so the whole load is one
 * undoable step.
 */
#include "ui/findactions.h"
#include "ui_mainwindow.h"

#include "project/designdocument.h"
#include "project/driverfinder.h"
#include "project/keptdesign.h"
#include "ui/finddialog.h"
#include "ui/keptcommands.h"
#include "ui/mainwindow.h"
#include "ui/nonmodaldialog.h"

#include <QAction>
#include <QUndoStack>

FindActions::FindActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &document,
                         QUndoStack &stack)
    : QObject(&window), window(window), document(document), stack(stack)
{
    auto *find = new QAction(tr("&Find drivers..."), &window);
    find->setObjectName(QStringLiteral("actionFindDrivers"));
    find->setStatusTip(tr("Find the drivers of the database that meet a box's targets: its "
                          "volume, F3, level and port"));
    find->setToolTip(tr("Find the drivers that meet a box's targets"));
    ui->menuSpeaker->insertAction(ui->actionSpeakerRemove, find);
    connect(find, &QAction::triggered, this, &FindActions::onFindDrivers);
}

void FindActions::onFindDrivers()
{
    // When raise reports a dialog already open, no second one is made.
    if (NonModalDialog::raise(dialog))
        return;
    const Design &design = document.design();
    // The dialog starts from the window's driver count and input power.
    dialog = new FindDialog(design.driverCount, design.inputPower, &window);
    connect(dialog, &FindDialog::driverChosen, this, &FindActions::onDriverChosen);
    connect(dialog, &QDialog::rejected, this, [this] { NonModalDialog::close(dialog, this); });
    dialog->show();
}

void FindActions::onDriverChosen(const Speaker &speaker, int kind, int driverCount)
{
    // The kind arrives as an int; a value that is not a box kind is ignored.
    if (!isBoxKind(kind))
        return;
    const BoxKind boxKind = BoxKind(kind);
    const std::optional<Design> sized = DriverFinder::sizedDesign(speaker, boxKind, driverCount);
    // When no sized design results, nothing is pushed and the history gets no step.
    if (!sized)
        return;
    // The window's design with the driver, the count and the box found: the power, the
    // port limits and the other tabs stay the user's. Loaded as a kept design is, in one
    // step.
    KeptDesign found;
    found.kind = boxKind;
    found.design = document.design();
    found.design.speaker = speaker;
    found.design.driverCount = driverCount;
    // Only the chosen kind's box is taken from the sized design; the other tabs' boxes stay as
    // they were.
    found.design.setBox(sized->boxValue(boxKind));
    auto *command = new LoadKeptCommand(window, found);
    command->setText(QCoreApplication::translate("FindActions", "Load %1 %2 in the %3 box")
                         .arg(speaker.getVendor(), speaker.getModel(),
                              QCoreApplication::translate("QObject", namesOf(boxKind).label)));
    // QUndoStack::push runs the command's redo at once, which loads the design.
    stack.push(command);
}
