#include "ui/bandpassdialog.h"

#include "ui_bandpassdialog.h"

BandpassDialog::BandpassDialog(QWidget *parent) : QDialog(parent), ui(new Ui::BandpassDialog)
{
    ui->setupUi(this);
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
    emit optimizeRequested(ripple, gain);
}

void BandpassDialog::onRejected()
{
    emit optimizeCancelled();
}
