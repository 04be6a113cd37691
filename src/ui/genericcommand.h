#pragma once

#include <QUndoCommand>

class BandPassBox;
class MainWindow;
class PortedBox;
class SealedBox;

namespace Ui {
class MainWindow;
}

// Base of the window's undo commands: one edit of the design, held as the value before
// and the value after. redo applies the new value and undo the old one, each ending
// with the refresh of the tab they change, which is what keeps the widgets and the
// curve in step. The base itself changes nothing.
class GenericCommand : public QUndoCommand
{
public:
    explicit GenericCommand(MainWindow &mainWindow);

    void undo() override;
    void redo() override;

protected:
    // The window's own boxes and form; the window outlives every command on its stack.
    SealedBox &sealedBox() const;
    PortedBox &portedBox() const;
    BandPassBox &bandPassBox() const;
    Ui::MainWindow *form() const;
    // Piston area of all the drivers (m^2) and the driver's Xmax (mm), for port sizing.
    double totalSd() const;
    double xmax() const;

    MainWindow &mainWindow;
};
