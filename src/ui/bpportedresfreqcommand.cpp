/*
 * Undo and redo hand their stored tuning frequency to apply(). It sets the frequency on the
 * bandpass box, sizes the port diameter again from totalSd() and xmax(), and refreshes the tab.
 */
#include "ui/bpportedresfreqcommand.h"

#include "ui/mainwindow.h"

BPPortedResFreqCommand::BPPortedResFreqCommand(MainWindow &mainWindow, double oldFreq,
                                               double newFreq)
    : PortedResFreqCommand(mainWindow, oldFreq, newFreq)
{}

void BPPortedResFreqCommand::undo()
{
    apply(oldFreq);
}

void BPPortedResFreqCommand::redo()
{
    apply(newFreq);
}

void BPPortedResFreqCommand::apply(double freq)
{
    bandPassBox().setPortedResFreq(freq);
    bandPassBox().updatePortDiam(totalSd(), xmax());
    mainWindow.refreshBandPassTab(bandPassBox());
}
