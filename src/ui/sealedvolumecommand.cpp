/*
 * Undo and redo both go through apply with a stored volume, which sets it on sealedBox() and then
 * refreshes the sealed tab from that same box.
 */
#include "ui/sealedvolumecommand.h"

#include "ui/mainwindow.h"

SealedVolumeCommand::SealedVolumeCommand(MainWindow &mainWindow, double oldVolume, double newVolume)
    : GenericCommand(mainWindow), oldVolume(oldVolume), newVolume(newVolume)
{}

void SealedVolumeCommand::undo()
{
    apply(oldVolume);
}

void SealedVolumeCommand::redo()
{
    apply(newVolume);
}

void SealedVolumeCommand::apply(double volume)
{
    sealedBox().setVolume(volume);
    mainWindow.refreshSealedTab(sealedBox());
}
