/*
 * Undo and redo pass their stored slot flag to apply(). It sets the flag on the bandpass box and
 * enables or disables the slot width and slot height fields to match, then refreshes the bandpass
 * tab.
 */
#include "ui/bpportedslotportcommand.h"

#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

BPPortedSlotPortCommand::BPPortedSlotPortCommand(MainWindow &mainWindow, bool oldSlot, bool newSlot)
    : PortedSlotPortCommand(mainWindow, oldSlot, newSlot)
{}

void BPPortedSlotPortCommand::undo()
{
    apply(oldSlot);
}

void BPPortedSlotPortCommand::redo()
{
    apply(newSlot);
}

void BPPortedSlotPortCommand::apply(bool slot)
{
    bandPassBox().setSlotActivated(slot);
    form()->bandpassPortSlotWidthDoubleSpinBox->setEnabled(slot);
    form()->bandpassPortSlotHeightLineEdit->setEnabled(slot);
    mainWindow.refreshBandPassTab(bandPassBox());
}
