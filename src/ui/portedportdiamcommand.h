#pragma once

#include "ui/genericcommand.h"

// A port diameter typed for the ported box, in cm; a slot width is filled in if there is none.
class PortedPortDiamCommand : public GenericCommand
{
public:
    PortedPortDiamCommand(MainWindow &mainWindow, double oldDiam, double newDiam);

    void undo() override;
    void redo() override;

protected:
    const double oldDiam;
    const double newDiam;

private:
    void apply(double diam);
};
