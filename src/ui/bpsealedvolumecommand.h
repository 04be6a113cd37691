#pragma once

#include "ui/sealedvolumecommand.h"

// The volume of the bandpass box's sealed chamber, in litres.
class BPSealedVolumeCommand : public SealedVolumeCommand
{
public:
    BPSealedVolumeCommand(MainWindow &mainWindow, double oldVolume, double newVolume);

    void undo() override;
    void redo() override;

private:
    void apply(double volume);
};
