/*
 * An undoable change of the ported box's number of ports: apply sets the stored old or new number,
 * sizes the port diameter again from the total cone area and Xmax, and refreshes the ported tab.
 */
#include "ui/portedportnumbercommand.h"

#include "ui/mainwindow.h"

PortedPortNumberCommand::PortedPortNumberCommand(MainWindow &mainWindow, int oldNumber,
                                                 int newNumber)
    : GenericCommand(mainWindow), oldNumber(oldNumber), newNumber(newNumber)
{}

void PortedPortNumberCommand::undo()
{
    apply(oldNumber);
}

void PortedPortNumberCommand::redo()
{
    apply(newNumber);
}

void PortedPortNumberCommand::apply(int number)
{
    portedBox().setPortNumber(static_cast<unsigned int>(number));
    // Runs after the number is set, so the diameter is sized for the new count.
    portedBox().updatePortDiam(totalSd(), xmax());
    mainWindow.refreshPortedTab(portedBox());
}
