/*
 * Builds one of two forms by mode: an export gets only a points-per-octave combo, an import gets a
 * file-kind combo and a level offset spin box. The other mode's widgets stay null, so each getter
 * returns a fixed fallback (48 points, FRD, 0 dB) and each setter does nothing when its widget is
 * absent. A caller sets the starting values, runs the dialog, then reads the getters.
 */
#include "ui/curvefiledialog.h"

#include "project/importedcurve.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

CurveFileDialog::CurveFileDialog(Mode mode, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("curveFileDialog"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    if (mode == Mode::Export) {
        setWindowTitle(tr("Export for a Crossover Tool"));
        pointsCombo = new QComboBox(this);
        pointsCombo->setObjectName(QStringLiteral("curvePointsCombo"));
        // Each item's data is its count, so findData and currentData work on the number rather
        // than the shown text.
        for (int points : pointsChoices())
            pointsCombo->addItem(QString::number(points), points);
        pointsCombo->setToolTip(tr("How many frequencies per octave the file lists, from "
                                   "10 Hz to 20 kHz"));
        form->addRow(tr("Points per octave:"), pointsCombo);
        // 48 is both the starting choice and the fallback for a value not offered.
        setPointsPerOctave(48);
    } else {
        setWindowTitle(tr("Import Curve"));
        kindCombo = new QComboBox(this);
        kindCombo->setObjectName(QStringLiteral("curveKindCombo"));
        // The kind is stored as an int in the item data; kind() casts it back.
        kindCombo->addItem(tr("Frequency response (FRD): dB"), int(CurveFileReader::Kind::Frd));
        kindCombo->addItem(tr("Impedance (ZMA): ohm"), int(CurveFileReader::Kind::Zma));
        form->addRow(tr("The file holds:"), kindCombo);
        offsetSpin = new QDoubleSpinBox(this);
        offsetSpin->setObjectName(QStringLiteral("curveOffsetSpin"));
        // The offset range is symmetric, for example ±maxOffset around 0 dB.
        offsetSpin->setRange(-ImportedCurve::maxOffset, ImportedCurve::maxOffset);
        offsetSpin->setDecimals(1);
        offsetSpin->setSingleStep(0.5);
        offsetSpin->setSuffix(tr(" dB"));
        offsetSpin->setToolTip(tr("Shifts the curve by this level: a measurement at another "
                                  "distance or voltage laid over the simulation"));
        form->addRow(tr("Level offset:"), offsetSpin);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

const QList<int> &CurveFileDialog::pointsChoices()
{
    static const QList<int> choices{6, 12, 24, 48, 96, 192};
    return choices;
}

void CurveFileDialog::setPointsPerOctave(int points)
{
    if (pointsCombo) {
        const int index = pointsCombo->findData(points);
        // A value not in pointsChoices, say 50, gives findData -1, and 48 is selected instead, so
        // the combo always has a current item.
        pointsCombo->setCurrentIndex(index >= 0 ? index : pointsCombo->findData(48));
    }
}

int CurveFileDialog::pointsPerOctave() const
{
    return pointsCombo ? pointsCombo->currentData().toInt() : 48;
}

void CurveFileDialog::setKind(CurveFileReader::Kind kind)
{
    if (kindCombo)
        kindCombo->setCurrentIndex(kindCombo->findData(int(kind)));
}

CurveFileReader::Kind CurveFileDialog::kind() const
{
    // An export dialog has no kind combo and answers FRD.
    return kindCombo ? CurveFileReader::Kind(kindCombo->currentData().toInt())
                     : CurveFileReader::Kind::Frd;
}

double CurveFileDialog::offset() const
{
    // An export dialog has no offset and answers 0 dB.
    return offsetSpin ? offsetSpin->value() : 0.0;
}
