/*
 * Adds the Preferences action to the Edit menu and keeps the chosen unit system in the settings
 * under one key. The constructor sets the current units from the settings and lets every box panel
 * take them before any design is shown. The dialog is made on first use and then reused; accepting
 * it stores the chosen system and, only when that differs from the shown one, shows the design
 * again in the new units.
 */
#include "ui/preferencesactions.h"
#include "ui_mainwindow.h"

#include "ui/boxpanel.h"
#include "ui/mainwindow.h"
#include "ui/preferencesdialog.h"
#include "ui/speakerselector.h"

#include <QAction>
#include <QSettings>

namespace {

const QString unitsKey = QStringLiteral("units");

} // namespace

PreferencesActions::PreferencesActions(MainWindow &window, Ui::MainWindow *ui)
    : QObject(&window), window(window), ui(ui)
{
    preferences = new QAction(tr("&Preferences..."), &window);
    preferences->setObjectName(QStringLiteral("actionPreferences"));
    preferences->setMenuRole(QAction::PreferencesRole);
    preferences->setShortcuts(QKeySequence::Preferences);
    preferences->setToolTip(tr("Choose the units of the window and the report"));
    preferences->setStatusTip(tr("Choose the units the fields, the charts and the report use: "
                                 "metric (L, cm, mm, m/s) or imperial (ft³, in, ft/s)"));
    ui->menuEdit->addSeparator();
    ui->menuEdit->addAction(preferences);
    connect(preferences, &QAction::triggered, this, &PreferencesActions::showDialog);

    // The fields take their decimals and ranges now; the design is shown later.
    Units::setCurrent(storedUnitSystem());
    for (BoxPanel *panel : window.findChildren<BoxPanel *>())
        panel->applyUnits();
}

UnitSystem PreferencesActions::storedUnitSystem()
{
    UnitSystem system = UnitSystem::Metric;
    // fromName is handed the metric default to overwrite, so an empty or unrecognised stored name
    // leaves the result metric.
    Units::fromName(QSettings().value(unitsKey).toString(), &system);
    return system;
}

void PreferencesActions::applyUnitSystem(UnitSystem system)
{
    // Written before the comparison, so the choice is stored even when it matches the units
    // already shown.
    QSettings().setValue(unitsKey, Units::name(system));
    if (system == Units::current())
        return;
    Units::setCurrent(system);
    showInUnits();
}

void PreferencesActions::showDialog()
{
    if (!dialog) {
        dialog = new PreferencesDialog(&window);
        connect(dialog, &QDialog::accepted, this,
                [this] { applyUnitSystem(dialog->unitSystem()); });
    }
    dialog->setUnitSystem(Units::current());
    dialog->open();
}

void PreferencesActions::showInUnits()
{
    const Design &design = window.getDesign();
    // The widgets are disconnected while the panels are refilled, so the values put into the
    // fields do not come back as edits of the design.
    window.disconnectWidgets();
    for (BoxPanel *panel : window.findChildren<BoxPanel *>()) {
        panel->applyUnits();
        panel->show(design);
    }
    window.connectWidgets();
    SpeakerSelector::showSpeakerSizes(ui, design.speaker);
}
