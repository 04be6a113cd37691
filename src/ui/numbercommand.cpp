/*
 * Undoable change of the driver count: redo and undo pass the stored new or old count to the main
 * window's setDriverCount.
 */
#include "ui/numbercommand.h"

#include "ui/mainwindow.h"

NumberCommand::NumberCommand(MainWindow &mainWindow, int oldCount, int newCount)
    : GenericCommand(mainWindow), oldCount(oldCount), newCount(newCount)
{}

void NumberCommand::undo()
{
    apply(oldCount);
}

void NumberCommand::redo()
{
    apply(newCount);
}

void NumberCommand::apply(int count)
{
    mainWindow.setDriverCount(count);
}
