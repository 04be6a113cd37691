#pragma once

#include "ui/portedportdiamcommand.h"

// A port diameter typed for the bandpass box, in cm. Unlike the ported box, a slot width of 0 stays
// 0.
class BPPortedPortDiamCommand : public PortedPortDiamCommand
{
public:
    BPPortedPortDiamCommand(MainWindow &mainWindow, double oldDiam, double newDiam);

    void undo() override;
    void redo() override;

private:
    void apply(double diam);
};
