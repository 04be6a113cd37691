#pragma once

#include "ui/genericcommand.h"

#include <QString>

// A model picked in the model box of the current vendor.
class ModelCommand : public GenericCommand
{
public:
    ModelCommand(MainWindow &mainWindow, const QString &oldModel, const QString &newModel);

    void undo() override;
    void redo() override;

protected:
    const QString oldModel;
    const QString newModel;

private:
    void apply(const QString &model);
};
