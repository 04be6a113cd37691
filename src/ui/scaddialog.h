#pragma once

#include <QDialog>
#include <QList>

class QSpinBox;

// Asks for the construction sizes of the OpenSCAD export, in millimetres: the margin
// around the drivers, the wood thickness and, for a cutting plan, the saw kerf.
class ScadDialog : public QDialog
{
    Q_OBJECT

public:
    // The values start from initial where it has them, else from 50, 20 and 1 mm.
    ScadDialog(int count, QWidget *parent = nullptr, const QList<double> &initial = {});

    // Runs a dialog with count values modally. Returns the values in order when it is
    // accepted and an empty list when it is not; *ok, when given, tells which.
    static QList<double> getValues(int count, QWidget *parent, bool *ok = nullptr,
                                   const QList<double> &initial = {});

private:
    QList<QSpinBox *> spinBoxes;
};
