/*
 * Turns the dialog's closing into signals: accepting it sends the ripple and gain read from its
 * two fields, and rejecting it sends a cancel. The dialog applies nothing itself.
 */
#include "ui/bandpassdialog.h"

#include "ui_bandpassdialog.h"

#include <QLocale>

BandpassDialog::BandpassDialog(QWidget *parent) : QDialog(parent), ui(new Ui::BandpassDialog)
{
    ui->setupUi(this);
    // The ripple's reference value in the user's number form, like the field beside it.
    ui->rippleLabel->setText(tr("Curve ripple (%1 = 0dB)").arg(QLocale().toString(0.7)));
    connect(this, &QDialog::accepted, this, &BandpassDialog::onAccepted);
    connect(this, &QDialog::rejected, this, &BandpassDialog::onRejected);
}

BandpassDialog::~BandpassDialog()
{
    delete ui;
}

void BandpassDialog::onAccepted()
{
    const double ripple = ui->rippleDoubleSpinBox->value();
    const double gain = ui->gainSpinBox->value();
    // Both values are read only when the dialog is accepted, so editing the fields before then
    // sends nothing.
    emit optimizeRequested(ripple, gain);
}

void BandpassDialog::onRejected()
{
    emit optimizeCancelled();
}
