/*
 * An undoable change of the ported box's tuning frequency: apply sets the stored old or new
 * frequency, sizes the port diameter again from the total cone area and Xmax, then refreshes the
 * ported tab.
 */
#include "ui/portedresfreqcommand.h"

#include "ui/mainwindow.h"

PortedResFreqCommand::PortedResFreqCommand(MainWindow &mainWindow, double oldFreq, double newFreq)
    : GenericCommand(mainWindow), oldFreq(oldFreq), newFreq(newFreq)
{}

void PortedResFreqCommand::undo()
{
    apply(oldFreq);
}

void PortedResFreqCommand::redo()
{
    apply(newFreq);
}

void PortedResFreqCommand::apply(double freq)
{
    portedBox().setResFreq(freq);
    portedBox().updatePortDiam(totalSd(), xmax());
    mainWindow.refreshPortedTab(portedBox());
}
