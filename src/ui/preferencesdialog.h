#pragma once

#include "model/unitsystem.h"

#include <QDialog>

class QComboBox;

// The program's preferences: the unit system the window shows values in.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);

    UnitSystem unitSystem() const;
    void setUnitSystem(UnitSystem system);

private:
    QComboBox *units;
};
