#pragma once

#include "ui/genericcommand.h"

// The quality loss factor of the bandpass box as a whole.
class BPQualityCommand : public GenericCommand
{
public:
    BPQualityCommand(MainWindow &mainWindow, int oldQl, int newQl);

    void undo() override;
    void redo() override;

protected:
    const int oldQl;
    const int newQl;

private:
    void apply(int ql);
};
