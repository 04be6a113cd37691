#pragma once

#include "model/curvefilereader.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;

// The choices around an FRD or ZMA file: for an export, the points per octave of its
// frequency grid; for an import, whether the file holds a response or an impedance, and
// the level offset (dB) to draw it with.
class CurveFileDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        Export,
        Import
    };

    CurveFileDialog(Mode mode, QWidget *parent = nullptr);

    void setPointsPerOctave(int points);
    int pointsPerOctave() const;
    void setKind(CurveFileReader::Kind kind);
    CurveFileReader::Kind kind() const;
    double offset() const;

    // The points per octave offered: from a coarse 6 to 192.
    static const QList<int> &pointsChoices();

private:
    QComboBox *pointsCombo = nullptr;
    QComboBox *kindCombo = nullptr;
    QDoubleSpinBox *offsetSpin = nullptr;
};
