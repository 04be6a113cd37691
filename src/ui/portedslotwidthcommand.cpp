/*
 * An undoable change of the ported box's slot width: undo and redo set the stored old or new width
 * and refresh the ported tab, without resizing the port.
 */
#include "ui/portedslotwidthcommand.h"

#include "ui/mainwindow.h"

PortedSlotWidthCommand::PortedSlotWidthCommand(MainWindow &mainWindow, double oldWidth,
                                               double newWidth)
    : GenericCommand(mainWindow), oldWidth(oldWidth), newWidth(newWidth)
{}

void PortedSlotWidthCommand::undo()
{
    apply(oldWidth);
}

void PortedSlotWidthCommand::redo()
{
    apply(newWidth);
}

void PortedSlotWidthCommand::apply(double width)
{
    portedBox().setSlotWidth(width);
    mainWindow.refreshPortedTab(portedBox());
}
