/*
 * An undoable change of the ported box's Ql value: undo and redo set the stored old or new value
 * and refresh the ported tab, with no port resizing.
 */
#include "ui/portedqualitycommand.h"

#include "ui/mainwindow.h"

PortedQualityCommand::PortedQualityCommand(MainWindow &mainWindow, int oldQl, int newQl)
    : GenericCommand(mainWindow), oldQl(oldQl), newQl(newQl)
{}

void PortedQualityCommand::undo()
{
    apply(oldQl);
}

void PortedQualityCommand::redo()
{
    apply(newQl);
}

void PortedQualityCommand::apply(int ql)
{
    portedBox().setQl(ql);
    mainWindow.refreshPortedTab(portedBox());
}
