#pragma once

#include <QDialog>

namespace Ui {
class BandpassDialog;
}

// Asks for the ripple and the passband gain of the bandpass alignment. It changes no
// box itself; the window acts on its signals.
class BandpassDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BandpassDialog(QWidget *parent = nullptr);
    ~BandpassDialog() override;

signals:
    // s: the ripple parameter; pa: the passband gain in dB.
    void optimizeRequested(double s, double pa);
    void optimizeCancelled();

public slots:
    void onAccepted();
    void onRejected();

private:
    Ui::BandpassDialog *ui;
};
