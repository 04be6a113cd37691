#include "ui/genericcommand.h"

#include "ui/mainwindow.h"

GenericCommand::GenericCommand(MainWindow &mainWindow)
    : QUndoCommand(nullptr), mainWindow(mainWindow)
{}

void GenericCommand::undo() {}

void GenericCommand::redo() {}

SealedBox &GenericCommand::sealedBox() const
{
    return mainWindow.sealedBox;
}

PortedBox &GenericCommand::portedBox() const
{
    return mainWindow.portedBox;
}

BandPassBox &GenericCommand::bandPassBox() const
{
    return mainWindow.bandPassBox;
}

Ui::MainWindow *GenericCommand::form() const
{
    return mainWindow.ui;
}

double GenericCommand::totalSd() const
{
    return mainWindow.driverCount * mainWindow.currentSpeaker.getSd();
}

double GenericCommand::xmax() const
{
    return mainWindow.currentSpeaker.getXmax();
}
