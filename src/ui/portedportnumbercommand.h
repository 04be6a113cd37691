#pragma once

#include "ui/genericcommand.h"

// The number of ports of the ported box; the ports are sized again.
class PortedPortNumberCommand : public GenericCommand
{
public:
    PortedPortNumberCommand(MainWindow &mainWindow, int oldNumber, int newNumber);

    void undo() override;
    void redo() override;

protected:
    const int oldNumber;
    const int newNumber;

private:
    void apply(int number);
};
