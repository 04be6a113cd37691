#pragma once

#include "model/speaker.h"

#include <QObject>

class DesignDocument;
class FindDialog;
class MainWindow;
class QUndoStack;

namespace Ui {
class MainWindow;
}

// "Find drivers" in the Speaker menu: the dialog that searches the database for the
// drivers meeting a box's targets, and the loading of a chosen driver and box into its
// tab as one undo step.
class FindActions : public QObject
{
    Q_OBJECT

public:
    FindActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &document,
                QUndoStack &stack);

    void onFindDrivers();
    // The driver in the box of this kind (a BoxKind's number) that the search sized for
    // it, with this driver count; the rest of the design stays as it is.
    void onDriverChosen(const Speaker &speaker, int kind, int driverCount);

private:
    MainWindow &window;
    DesignDocument &document;
    QUndoStack &stack;
    FindDialog *dialog = nullptr;
};
