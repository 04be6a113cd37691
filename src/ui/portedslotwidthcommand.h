#pragma once

#include "ui/genericcommand.h"

// The slot width of the ported box's port, in cm.
class PortedSlotWidthCommand : public GenericCommand
{
public:
    PortedSlotWidthCommand(MainWindow &mainWindow, double oldWidth, double newWidth);

    void undo() override;
    void redo() override;

protected:
    const double oldWidth;
    const double newWidth;

private:
    void apply(double width);
};
