#pragma once

#include "ui/genericcommand.h"

// The ported box volume, in litres; the port is sized again for it.
class PortedVolumeCommand : public GenericCommand
{
public:
    PortedVolumeCommand(MainWindow &mainWindow, double oldVolume, double newVolume);

    void undo() override;
    void redo() override;

protected:
    const double oldVolume;
    const double newVolume;

private:
    void apply(double volume);
};
