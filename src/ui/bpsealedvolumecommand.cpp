/*
 * Undo and redo pass their stored volume to apply(). It sets the sealed chamber's volume on the
 * bandpass box and refreshes the bandpass tab; no port is sized again.
 */
#include "ui/bpsealedvolumecommand.h"

#include "ui/mainwindow.h"

BPSealedVolumeCommand::BPSealedVolumeCommand(MainWindow &mainWindow, double oldVolume,
                                             double newVolume)
    : SealedVolumeCommand(mainWindow, oldVolume, newVolume)
{}

void BPSealedVolumeCommand::undo()
{
    apply(oldVolume);
}

void BPSealedVolumeCommand::redo()
{
    apply(newVolume);
}

void BPSealedVolumeCommand::apply(double volume)
{
    bandPassBox().setSealedVolume(volume);
    mainWindow.refreshBandPassTab(bandPassBox());
}
