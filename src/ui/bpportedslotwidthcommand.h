#pragma once

#include "ui/portedslotwidthcommand.h"

// The slot width of the bandpass box's port, in cm.
class BPPortedSlotWidthCommand : public PortedSlotWidthCommand
{
public:
    BPPortedSlotWidthCommand(MainWindow &mainWindow, double oldWidth, double newWidth);

    void undo() override;
    void redo() override;

private:
    void apply(double width);
};
