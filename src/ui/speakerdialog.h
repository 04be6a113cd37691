#pragma once

#include "model/speaker.h"

#include <QDialog>
#include <QHash>

class ParameterSpinBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

// The form in which a driver is entered (New) or changed (Modify). OK completes the
// derived parameters, stores the driver in the user's database and announces it; the
// window closes the dialog when one of its signals arrives. Escape and closing the
// window cancel.
class SpeakerDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty form for a new driver: OK stores it under the typed vendor and model,
    // replacing a driver of that name.
    explicit SpeakerDialog(QWidget *parent = nullptr);
    // A form filled from speaker: OK replaces the database's driver of speaker's vendor
    // and model, which keeps what the form does not show (where its figures come
    // from), even when the names were changed.
    explicit SpeakerDialog(const Speaker &speaker, QWidget *parent = nullptr);
    ~SpeakerDialog() override;

    // The names of the driver the dialog was opened on; empty for a new driver.
    const QString &editedVendor() const { return oldVendor; }
    const QString &editedModel() const { return oldModel; }

    // Stores the driver; the dialog closes only once the database has taken it.
    void accept() override;

signals:
    // The driver as stored, derived parameters included.
    void speakerInserted(Speaker spk);
    void speakerCancelled();
    // OK was pressed but the database could not be written; the dialog stays open.
    void speakerNotStored(Speaker spk);

private slots:
    void onVendorTextChanged(const QString &text);
    void onModelTextChanged(const QString &text);
    void onSpeakerRejected();
    void showDerivedValues();

private:
    void buildForm();
    void addDerivedRows(QFormLayout *form, QWidget *contents);
    void connectForm();
    void updateOkButton();
    Speaker speakerFromForm() const;

    QString oldVendor;
    QString oldModel;
    bool modifying = false;
    QLineEdit *vendorLineEdit = nullptr;
    QLineEdit *modelLineEdit = nullptr;
    QSpinBox *vcSpinBox = nullptr;
    // The real-number fields by attribute name.
    QHash<QString, ParameterSpinBox *> fields;
    QDialogButtonBox *buttonBox = nullptr;
    QLabel *mmsLabel = nullptr;
    QLabel *cmsLabel = nullptr;
    QLabel *derivedBlLabel = nullptr;
    QLabel *cutoutEstimateLabel = nullptr;
    QLabel *qtsWarningLabel = nullptr;
};
