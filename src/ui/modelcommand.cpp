/*
 * Undoable change of the chosen model: undo and redo both hand the stored old or new model to the
 * main window's applyModel.
 */
#include "ui/modelcommand.h"

#include "ui/mainwindow.h"

ModelCommand::ModelCommand(MainWindow &mainWindow, const QString &oldModel, const QString &newModel)
    : GenericCommand(mainWindow), oldModel(oldModel), newModel(newModel)
{}

void ModelCommand::undo()
{
    apply(oldModel);
}

void ModelCommand::redo()
{
    apply(newModel);
}

void ModelCommand::apply(const QString &model)
{
    mainWindow.applyModel(model);
}
