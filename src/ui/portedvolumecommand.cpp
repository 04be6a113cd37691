/*
 * An undoable change of the ported box's volume: apply sets the stored old or new volume, sizes
 * the port diameter again from the total cone area and Xmax, then refreshes the ported tab.
 */
#include "ui/portedvolumecommand.h"

#include "ui/mainwindow.h"

PortedVolumeCommand::PortedVolumeCommand(MainWindow &mainWindow, double oldVolume, double newVolume)
    : GenericCommand(mainWindow), oldVolume(oldVolume), newVolume(newVolume)
{}

void PortedVolumeCommand::undo()
{
    apply(oldVolume);
}

void PortedVolumeCommand::redo()
{
    apply(newVolume);
}

void PortedVolumeCommand::apply(double volume)
{
    portedBox().setBoxVolume(volume);
    portedBox().updatePortDiam(totalSd(), xmax());
    mainWindow.refreshPortedTab(portedBox());
}
