/*
 * Builds a small dialog with one combo box of unit systems, a note on what the units affect, and
 * OK and Cancel buttons wired to accept and reject; each item carries its UnitSystem as int data.
 */
#include "ui/preferencesdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Preferences"));
    units = new QComboBox(this);
    units->setObjectName(QStringLiteral("unitsComboBox"));
    units->addItem(tr("Metric (L, cm, mm, m/s)"), int(UnitSystem::Metric));
    units->addItem(tr("Imperial (ft³, in, ft/s)"), int(UnitSystem::Imperial));
    auto *note = new QLabel(
        tr("Fields, charts, warnings, the report and the exports show values in these units. "
           "Project files and the driver database always keep metric values."),
        this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("preferencesButtonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("&Units:"), units);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addStretch();
    layout->addWidget(buttons);
}

UnitSystem PreferencesDialog::unitSystem() const
{
    // Turns the current item's data, stored as int by the constructor, back into the enum.
    return UnitSystem(units->currentData().toInt());
}

void PreferencesDialog::setUnitSystem(UnitSystem system)
{
    // findData gives -1 for a system that has no item, and setCurrentIndex(-1) then clears the
    // selection.
    units->setCurrentIndex(units->findData(int(system)));
}
