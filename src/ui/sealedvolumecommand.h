/*
 * Keeps both volumes fixed from construction, so undo and redo each set an absolute value and
 * never read the box's current one.
 */
#pragma once

#include "ui/genericcommand.h"

// The sealed box volume, in litres.
class SealedVolumeCommand : public GenericCommand
{
public:
    SealedVolumeCommand(MainWindow &mainWindow, double oldVolume, double newVolume);

    void undo() override;
    void redo() override;

protected:
    const double oldVolume;
    const double newVolume;

private:
    void apply(double volume);
};
