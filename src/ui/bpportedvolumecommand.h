#pragma once

#include "ui/portedvolumecommand.h"

// The volume of the bandpass box's ported chamber, in litres; its port is sized again.
class BPPortedVolumeCommand : public PortedVolumeCommand
{
public:
    BPPortedVolumeCommand(MainWindow &mainWindow, double oldVolume, double newVolume);

    void undo() override;
    void redo() override;

private:
    void apply(double volume);
};
