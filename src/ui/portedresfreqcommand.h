#pragma once

#include "ui/genericcommand.h"

// The ported box tuning frequency, in Hz; the port is sized again for it.
class PortedResFreqCommand : public GenericCommand
{
public:
    PortedResFreqCommand(MainWindow &mainWindow, double oldFreq, double newFreq);

    void undo() override;
    void redo() override;

protected:
    const double oldFreq;
    const double newFreq;

private:
    void apply(double freq);
};
