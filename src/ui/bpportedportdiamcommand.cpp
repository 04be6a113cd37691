/*
 * Undo and redo both pass their stored diameter to apply(). It sets the diameter on the bandpass
 * box, works out the port length from the new diameter, then refreshes the bandpass tab.
 */
#include "ui/bpportedportdiamcommand.h"

#include "ui/mainwindow.h"

BPPortedPortDiamCommand::BPPortedPortDiamCommand(MainWindow &mainWindow, double oldDiam,
                                                 double newDiam)
    : PortedPortDiamCommand(mainWindow, oldDiam, newDiam)
{}

void BPPortedPortDiamCommand::undo()
{
    apply(oldDiam);
}

void BPPortedPortDiamCommand::redo()
{
    apply(newDiam);
}

void BPPortedPortDiamCommand::apply(double diam)
{
    bandPassBox().setPortDiam(diam);
    bandPassBox().updatePortLen();
    mainWindow.refreshBandPassTab(bandPassBox());
}
