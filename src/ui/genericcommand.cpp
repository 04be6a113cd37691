/*
 * Implements the command base. undo and redo do nothing here. The helpers reach through the window
 * to its live design and form, so they read the design as it stands when called, not as it stood
 * when the command was made.
 */
#include "ui/genericcommand.h"

#include "ui/mainwindow.h"

GenericCommand::GenericCommand(MainWindow &mainWindow)
    : QUndoCommand(nullptr), mainWindow(mainWindow)
{}

void GenericCommand::undo() {}

void GenericCommand::redo() {}

SealedBox &GenericCommand::sealedBox() const
{
    return mainWindow.design.sealedBox;
}

PortedBox &GenericCommand::portedBox() const
{
    return mainWindow.design.portedBox;
}

BandPassBox &GenericCommand::bandPassBox() const
{
    return mainWindow.design.bandPassBox;
}

Ui::MainWindow *GenericCommand::form() const
{
    return mainWindow.ui;
}

// For example, two drivers of 0.05 m^2 each give 0.1 m^2.
double GenericCommand::totalSd() const
{
    return mainWindow.design.driverCount * mainWindow.design.speaker.getSd();
}

double GenericCommand::xmax() const
{
    return mainWindow.design.speaker.getXmax();
}
