/*
 * An undoable switch between a round port and a slot for the ported box: apply sets the flag and
 * enables or disables the slot width and height fields to match, on undo as well as redo, then
 * refreshes the ported tab.
 */
#include "ui/portedslotportcommand.h"

#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

PortedSlotPortCommand::PortedSlotPortCommand(MainWindow &mainWindow, bool oldSlot, bool newSlot)
    : GenericCommand(mainWindow), oldSlot(oldSlot), newSlot(newSlot)
{}

void PortedSlotPortCommand::undo()
{
    apply(oldSlot);
}

void PortedSlotPortCommand::redo()
{
    apply(newSlot);
}

void PortedSlotPortCommand::apply(bool slot)
{
    portedBox().setSlotActivated(slot);
    // Done in apply rather than by the caller, so undoing also brings the fields' enabled state
    // back.
    form()->portedPortSlotWidthDoubleSpinBox->setEnabled(slot);
    form()->portedPortSlotHeightLineEdit->setEnabled(slot);
    mainWindow.refreshPortedTab(portedBox());
}
