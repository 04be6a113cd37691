/*
 * Undo and redo pass their stored width to apply(). It sets the width on the bandpass box and
 * refreshes the bandpass tab; no port dimension is worked out again here.
 */
#include "ui/bpportedslotwidthcommand.h"

#include "ui/mainwindow.h"

BPPortedSlotWidthCommand::BPPortedSlotWidthCommand(MainWindow &mainWindow, double oldWidth,
                                                   double newWidth)
    : PortedSlotWidthCommand(mainWindow, oldWidth, newWidth)
{}

void BPPortedSlotWidthCommand::undo()
{
    apply(oldWidth);
}

void BPPortedSlotWidthCommand::redo()
{
    apply(newWidth);
}

void BPPortedSlotWidthCommand::apply(double width)
{
    bandPassBox().setSlotWidth(width);
    mainWindow.refreshBandPassTab(bandPassBox());
}
