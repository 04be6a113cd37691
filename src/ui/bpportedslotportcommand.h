#pragma once

#include "ui/portedslotportcommand.h"

// Whether the bandpass box's port is built as a slot.
class BPPortedSlotPortCommand : public PortedSlotPortCommand
{
public:
    BPPortedSlotPortCommand(MainWindow &mainWindow, bool oldSlot, bool newSlot);

    void undo() override;
    void redo() override;

private:
    void apply(bool slot);
};
