/*
 * Asks for count whole numbers, each from 1 to 1000, in a form of spin boxes. The first three
 * boxes have labels and their own defaults, and any further boxes are unlabelled. getValues builds
 * the dialog, runs it modally and returns the values as doubles only when the dialog was accepted.
 */
#include "ui/scaddialog.h"

#include "ui/numberspinbox.h"

#include <QDialogButtonBox>
#include <QFormLayout>

#include <utility>

ScadDialog::ScadDialog(int count, QWidget *parent, const QList<double> &initial) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScadDialog"));
    const QString labels[] = {tr("Loudspeaker margin (mm)"), tr("Wood thick (mm)"),
                              tr("Saw thick (mm)")};
    const int initialValues[] = {50, 20, 1};
    constexpr int labelled = 3;

    auto *layout = new QFormLayout(this);
    for (int i = 0; i < count; ++i) {
        auto *spinBox = new CountSpinBox(this);
        spinBox->setObjectName(QStringLiteral("valueSpinBox%1").arg(i));
        spinBox->setRange(1, 1000);
        // Given values are rounded to whole numbers, so 1.5 becomes 2, and the range set above
        // clamps anything outside 1 to 1000.
        if (i < initial.size())
            spinBox->setValue(qRound(initial[i]));
        if (i < labelled) {
            // A default applies only to a labelled box with no given value; an unlabelled box
            // without one keeps the range's minimum, 1.
            if (i >= initial.size())
                spinBox->setValue(initialValues[i]);
            layout->addRow(labels[i], spinBox);
        } else {
            layout->addRow(static_cast<QWidget *>(nullptr), spinBox);
        }
        spinBoxes.append(spinBox);
    }

    auto *buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addRow(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QList<double> ScadDialog::getValues(int count, QWidget *parent, bool *ok,
                                    const QList<double> &initial)
{
    auto *dialog = new ScadDialog(count, parent, initial);
    // Cancelling gives an empty list, which is the caller's only sign of it when ok is null; an
    // accepted dialog with a count of zero also gives an empty list.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;

    QList<double> values;
    if (accepted) {
        for (const QSpinBox *spinBox : std::as_const(dialog->spinBoxes))
            values.append(spinBox->value());
    }
    // The values are read out before the dialog is scheduled for deletion.
    dialog->deleteLater();
    return values;
}
