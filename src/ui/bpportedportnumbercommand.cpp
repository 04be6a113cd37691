/*
 * Undo and redo pass their stored port count to apply(). It sets the count on the bandpass box,
 * sizes the port diameter again from totalSd() and xmax(), then refreshes the bandpass tab.
 */
#include "ui/bpportedportnumbercommand.h"

#include "ui/mainwindow.h"

BPPortedPortNumberCommand::BPPortedPortNumberCommand(MainWindow &mainWindow, int oldNumber,
                                                     int newNumber)
    : PortedPortNumberCommand(mainWindow, oldNumber, newNumber)
{}

void BPPortedPortNumberCommand::undo()
{
    apply(oldNumber);
}

void BPPortedPortNumberCommand::redo()
{
    apply(newNumber);
}

void BPPortedPortNumberCommand::apply(int number)
{
    bandPassBox().setPortNumber(static_cast<unsigned int>(number));
    bandPassBox().updatePortDiam(totalSd(), xmax());
    mainWindow.refreshBandPassTab(bandPassBox());
}
