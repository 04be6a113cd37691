/*
 * Undo and redo pass their stored volume to apply(). It sets the ported chamber's volume, sizes
 * the port diameter again from totalSd() and xmax(), then refreshes the bandpass tab.
 */
#include "ui/bpportedvolumecommand.h"

#include "ui/mainwindow.h"

BPPortedVolumeCommand::BPPortedVolumeCommand(MainWindow &mainWindow, double oldVolume,
                                             double newVolume)
    : PortedVolumeCommand(mainWindow, oldVolume, newVolume)
{}

void BPPortedVolumeCommand::undo()
{
    apply(oldVolume);
}

void BPPortedVolumeCommand::redo()
{
    apply(newVolume);
}

void BPPortedVolumeCommand::apply(double volume)
{
    bandPassBox().setPortedVolume(volume);
    bandPassBox().updatePortDiam(totalSd(), xmax());
    mainWindow.refreshBandPassTab(bandPassBox());
}
