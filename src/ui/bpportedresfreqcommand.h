#pragma once

#include "ui/portedresfreqcommand.h"

// The tuning frequency of the bandpass box's ported chamber, in Hz.
class BPPortedResFreqCommand : public PortedResFreqCommand
{
public:
    BPPortedResFreqCommand(MainWindow &mainWindow, double oldFreq, double newFreq);

    void undo() override;
    void redo() override;

private:
    void apply(double freq);
};
