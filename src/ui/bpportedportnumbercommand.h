#pragma once

#include "ui/portedportnumbercommand.h"

// The number of ports of the bandpass box's ported chamber.
class BPPortedPortNumberCommand : public PortedPortNumberCommand
{
public:
    BPPortedPortNumberCommand(MainWindow &mainWindow, int oldNumber, int newNumber);

    void undo() override;
    void redo() override;

private:
    void apply(int number);
};
