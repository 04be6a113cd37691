#pragma once

#include "ui/genericcommand.h"

// Whether the ported box's port is built as a slot.
class PortedSlotPortCommand : public GenericCommand
{
public:
    PortedSlotPortCommand(MainWindow &mainWindow, bool oldSlot, bool newSlot);

    void undo() override;
    void redo() override;

protected:
    const bool oldSlot;
    const bool newSlot;

private:
    void apply(bool slot);
};
