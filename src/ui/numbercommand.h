/*
 * Declares an undo-stack command that holds the driver count before and after one edit, both fixed
 * at construction.
 */
#pragma once

#include "ui/genericcommand.h"

// The number of identical drivers.
class NumberCommand : public GenericCommand
{
public:
    NumberCommand(MainWindow &mainWindow, int oldCount, int newCount);

    void undo() override;
    void redo() override;

protected:
    const int oldCount;
    const int newCount;

private:
    void apply(int count);
};
