/*
 * Undo re-applies the old vendor together with the driver kept at construction; redo applies the
 * new vendor with a default-constructed Speaker.
 */
#include "ui/vendorcommand.h"

#include "ui/mainwindow.h"

VendorCommand::VendorCommand(MainWindow &mainWindow, const Speaker &oldSpeaker,
                             const QString &oldVendor, const QString &newVendor)
    : GenericCommand(mainWindow), oldSpeaker(oldSpeaker), oldVendor(oldVendor), newVendor(newVendor)
{}

void VendorCommand::undo()
{
    mainWindow.applyVendor(oldVendor, oldSpeaker);
}

void VendorCommand::redo()
{
    mainWindow.applyVendor(newVendor, Speaker());
}
