/*
 * An undoable change of the ported box's port diameter: undo and redo both go through apply with
 * the stored old or new value. The box updates its slot width and port length after the diameter
 * is set, then the ported tab is refreshed from the box.
 */
#include "ui/portedportdiamcommand.h"

#include "ui/mainwindow.h"

PortedPortDiamCommand::PortedPortDiamCommand(MainWindow &mainWindow, double oldDiam, double newDiam)
    : GenericCommand(mainWindow), oldDiam(oldDiam), newDiam(newDiam)
{}

void PortedPortDiamCommand::undo()
{
    apply(oldDiam);
}

void PortedPortDiamCommand::redo()
{
    apply(newDiam);
}

void PortedPortDiamCommand::apply(double diam)
{
    portedBox().setPortDiam(diam);
    // These updates follow the new diameter, so they must come after setPortDiam.
    portedBox().updateSlotWidth();
    portedBox().updatePortLen();
    mainWindow.refreshPortedTab(portedBox());
}
