#pragma once

#include "model/unitsystem.h"

#include <QObject>

class MainWindow;
class PreferencesDialog;
class QAction;

namespace Ui {
class MainWindow;
}

// Edit > Preferences: the unit system, remembered in the settings and applied to the whole
// window (fields, driver values, charts, warnings) at once.
class PreferencesActions : public QObject
{
    Q_OBJECT

public:
    // Reads the remembered unit system and adds the action to the Edit menu.
    PreferencesActions(MainWindow &window, Ui::MainWindow *ui);

    // The unit system the settings keep; metric when none or an unknown one is kept.
    static UnitSystem storedUnitSystem();
    // Remembers the system, makes it the shown one and shows the design in it. Nothing is
    // edited: the design, its undo history and its saved state stay as they are.
    void applyUnitSystem(UnitSystem system);

private:
    void showDialog();
    void showInUnits();

    MainWindow &window;
    Ui::MainWindow *ui;
    QAction *preferences;
    PreferencesDialog *dialog = nullptr;
};
