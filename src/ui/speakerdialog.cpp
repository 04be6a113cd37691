/*
 * Builds a scrolled form of two name fields, a voice coil count and fifteen real-number spin boxes
 * driven by the realFields table, with read-only derived rows under them that are kept up to date.
 * Values cross between the form and a Speaker in both directions: the Modify constructor shows a
 * record's figures, with the cut-out times 1000, and speakerFromForm divides them back whenever
 * the derived rows refresh or OK is pressed. OK completes the driver and writes it to
 * SpeakerDatabase. Only a successful write finishes the dialog and emits speakerInserted; a failed
 * one emits speakerNotStored and leaves the form open. Signals are connected only after a form is
 * filled.
 */
#include "ui/speakerdialog.h"

#include "db/speakerdatabase.h"
#include "model/boxbuilder.h"
#include "ui/numberspinbox.h"
#include "ui/parameterspinbox.h"
#include "ui/speakerparameter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The real-number fields, top to bottom; the voice coil count stands above them.
struct Field
{
    // The record attribute, used both as the key into fields and to look up its SpeakerParameter.
    const char *attribute;
    const char *label;
    // Label text marked for translation in the SpeakerDialog context; tr() translates it when the
    // row is built.
    const char *text;
    // The field shows the record's value times this: the cut-out is typed in mm and
    // kept in m.
    double scale = 1.0;
};

// The order here sets both the creation order of the spin boxes and the order of the form's rows,
// since both loops in buildForm walk this table.
const Field realFields[] = {
    {"fs", "fsLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Fs (Hz)")},
    {"qts", "qtsLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Qts")},
    {"vas", "vasLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Vas (L)")},
    {"dia", "diaLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Cut-out diameter (mm)"), 1000.0},
    {"z", "zLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Z (Ohm)")},
    {"sd", "sdLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Sd (m²)")},
    {"re", "reLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Re (Ohm)")},
    {"le", "leLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Le (mH)")},
    {"xmax", "xmaxLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Xmax (mm)")},
    {"qms", "qmsLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Qms")},
    {"qes", "qesLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Qes")},
    {"spl", "splLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Spl (dB)")},
    {"pe", "peLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Pe (W)")},
    {"bl", "blLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "BL (Tm)")},
    {"displacement", "displacementLabel", QT_TRANSLATE_NOOP("SpeakerDialog", "Displacement (L)")},
};

// Linear search of realFields. An attribute not in the table reads as scale 1, so its value passes
// through unchanged.
double scaleOf(const QString &attribute)
{
    for (const Field &field : realFields) {
        if (attribute == QLatin1String(field.attribute))
            return field.scale;
    }
    return 1.0;
}

// A name of blanks alone reads back as no name at all.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// The new-driver form. The fields keep the values buildForm gave them, and OK stays disabled until
// both names hold more than blanks.
SpeakerDialog::SpeakerDialog(QWidget *parent) : QDialog(parent)
{
    buildForm();
    connectForm();
}

// oldVendor and oldModel are kept so that accept can still find the driver to replace after the
// names are edited in the form.
SpeakerDialog::SpeakerDialog(const Speaker &speaker, QWidget *parent)
    : QDialog(parent), oldVendor(speaker.getVendor()), oldModel(speaker.getModel()), modifying(true)
{
    buildForm();
    vendorLineEdit->setText(speaker.getVendor());
    modelLineEdit->setText(speaker.getModel());
    const int vc = speaker.getVc();
    // Widens the range to take in the stored count before setting it, so a count outside 1 to
    // maximumVoiceCoils shows as it is and is not clamped. For example, a stored 12 gives a range
    // of 1 to 12, and a stored 0 gives 0 to 8.
    vcSpinBox->setRange(qMin(vc, vcSpinBox->minimum()), qMax(vc, vcSpinBox->maximum()));
    vcSpinBox->setValue(vc);
    fields.value(QStringLiteral("fs"))->showValue(speaker.getFs());
    fields.value(QStringLiteral("qts"))->showValue(speaker.getQts());
    fields.value(QStringLiteral("vas"))->showValue(speaker.getVas());
    // Only the cut-out is scaled: a record value of 0.28 m appears as 280 in the millimetre field.
    fields.value(QStringLiteral("dia"))
        ->showValue(speaker.getDia() * scaleOf(QStringLiteral("dia")));
    fields.value(QStringLiteral("z"))->showValue(speaker.getZ());
    fields.value(QStringLiteral("sd"))->showValue(speaker.getSd());
    fields.value(QStringLiteral("re"))->showValue(speaker.getRe());
    fields.value(QStringLiteral("le"))->showValue(speaker.getLe());
    fields.value(QStringLiteral("xmax"))->showValue(speaker.getXmax());
    fields.value(QStringLiteral("qms"))->showValue(speaker.getQms());
    fields.value(QStringLiteral("qes"))->showValue(speaker.getQes());
    fields.value(QStringLiteral("spl"))->showValue(speaker.getSpl());
    fields.value(QStringLiteral("pe"))->showValue(speaker.getPe());
    fields.value(QStringLiteral("bl"))->showValue(speaker.getBl());
    fields.value(QStringLiteral("displacement"))->showValue(speaker.getDisplacement());
    // connectForm runs last, so none of the filling above fires a slot. The derived rows and the
    // OK button are therefore brought up to date by hand here, once the fields hold the record.
    showDerivedValues();
    updateOkButton();
    connectForm();
}

SpeakerDialog::~SpeakerDialog() = default;

// Creates every widget and layout but connects no signals, which is left to connectForm so the
// Modify constructor can fill the form first.
void SpeakerDialog::buildForm()
{
    setObjectName(QStringLiteral("SpeakerDialog"));
    setWindowTitle(tr("Loudspeaker"));
    resize(400, 561);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget(scrollArea);
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));

    // Created in the keyboard focus order, which is the order of the rows: the names, the
    // voice coils, the real numbers.
    vendorLineEdit = new QLineEdit(contents);
    vendorLineEdit->setObjectName(QStringLiteral("vendorLineEdit"));
    vendorLineEdit->setPlaceholderText(tr("speaker vendor name"));
    modelLineEdit = new QLineEdit(contents);
    modelLineEdit->setObjectName(QStringLiteral("modelLineEdit"));
    modelLineEdit->setPlaceholderText(tr("speaker name or reference number"));
    // The range starts at 1 to maximumVoiceCoils with 1 shown; the Modify constructor may widen
    // it.
    vcSpinBox = new CountSpinBox(contents);
    vcSpinBox->setObjectName(QStringLiteral("vcSpinBox"));
    vcSpinBox->setRange(1, SpeakerParameter::maximumVoiceCoils);
    vcSpinBox->setValue(1);
    for (const Field &field : realFields) {
        auto *spinBox = new ParameterSpinBox(contents);
        spinBox->setObjectName(QLatin1String(field.attribute) + QLatin1String("DoubleSpinBox"));
        SpeakerParameter parameter = SpeakerParameter::of(QLatin1String(field.attribute));
        // The parameter's limits are in record units, so they are scaled with the field: the
        // cut-out's 100 m maximum and 0.01 m step become 100000 and 10 in millimetres.
        parameter.maximum *= field.scale;
        parameter.step *= field.scale;
        spinBox->setParameter(parameter);
        // Every later step reads fields, so this loop must run before any field is shown or read.
        fields.insert(QLatin1String(field.attribute), spinBox);
    }

    auto *form = new QFormLayout(contents);
    form->setObjectName(QStringLiteral("speakerFormLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(label("vendorLabel", tr("Vendor"), contents), vendorLineEdit);
    form->addRow(label("modelLabel", tr("Model"), contents), modelLineEdit);
    form->addRow(label("vcLabel", tr("Voice Coil (#)"), contents), vcSpinBox);
    // A second pass over the same table, so each row pairs its label with the spin box of the same
    // attribute, in table order.
    for (const Field &field : realFields)
        form->addRow(label(field.label, tr(field.text), contents),
                     fields.value(QLatin1String(field.attribute)));
    // Must follow the fields, because it calls showDerivedValues, which reads every field through
    // speakerFromForm.
    addDerivedRows(form, contents);

    scrollArea->setWidget(contents);
    verticalLayout->addWidget(scrollArea);
    buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("speakerButtonBox"));
    verticalLayout->addWidget(buttonBox);
    // OK starts disabled; in this file only updateOkButton enables it.
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

// Read-only rows under the fields: what the figures typed imply, and a warning when
// the three quality factors disagree.
void SpeakerDialog::addDerivedRows(QFormLayout *form, QWidget *contents)
{
    // Value labels start empty and can be selected with the mouse, so a derived figure can be
    // copied.
    const auto valueLabel = [contents](const char *name) {
        auto *l = label(name, QString(), contents);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    mmsLabel = valueLabel("mmsValueLabel");
    cmsLabel = valueLabel("cmsValueLabel");
    derivedBlLabel = valueLabel("derivedBlValueLabel");
    cutoutEstimateLabel = valueLabel("cutoutEstimateValueLabel");
    form->addRow(label("mmsLabel", tr("Mms (g), derived"), contents), mmsLabel);
    form->addRow(label("cmsLabel", tr("Cms (mm/N), derived"), contents), cmsLabel);
    form->addRow(label("derivedBlLabel", tr("BL (Tm), derived"), contents), derivedBlLabel);
    form->addRow(label("cutoutEstimateLabel", tr("Cut-out (mm), estimated from Sd"), contents),
                 cutoutEstimateLabel);
    cutoutEstimateLabel->setToolTip(
        tr("About 10 % wider than the piston diameter that Sd gives; used while no cut-out "
           "diameter is typed. Check it against the datasheet before cutting."));
    const QString derivedTip = tr("Computed from Fs, Vas, Sd, Re and Qes");
    for (QLabel *l : {mmsLabel, cmsLabel, derivedBlLabel})
        l->setToolTip(derivedTip);
    qtsWarningLabel = valueLabel("qtsWarningLabel");
    qtsWarningLabel->setWordWrap(true);
    form->addRow(qtsWarningLabel);
    // Fills the new labels once from the form as it stands, which in the new-driver form means its
    // starting values.
    showDerivedValues();
}

void SpeakerDialog::showDerivedValues()
{
    // A whole Speaker is built from the form on each change, so every derived row reflects all
    // fields at once.
    const Speaker speaker = speakerFromForm();
    // Four significant digits: the figures they come from are rarely known better.
    const auto text = [](double value) {
        // NaN or infinite results show as the word unknown instead of a number.
        return std::isfinite(value) ? NumberText::format(value, 'g', 4) : tr("unknown");
    };
    // Both are scaled by 1000 to the units named in the row labels.
    mmsLabel->setText(text(speaker.derivedMms() * 1000.0));
    cmsLabel->setText(text(speaker.derivedCms() * 1000.0));
    derivedBlLabel->setText(text(speaker.derivedBl()));
    const double estimate = BoxBuilder::estimatedCutout(speaker.getSd());
    // A positive estimate is rounded to whole millimetres, so 0.2456 m gives 246. Zero or less
    // shows as unknown.
    cutoutEstimateLabel->setText(estimate > 0 ? NumberText::format(estimate * 1000.0, 'f', 0)
                                              : tr("unknown"));
    const double deviation = speaker.qtsDeviation();
    // The deviation is a fraction: 0.123 reads as 12.3 % in the warning. A NaN deviation compares
    // false, so the warning then stays hidden.
    const bool disagrees = deviation > Speaker::qtsTolerance;
    qtsWarningLabel->setVisible(disagrees);
    if (disagrees)
        qtsWarningLabel->setText(tr("Qts %1 differs by %2 % from %3, the Qts that Qes and Qms give "
                                    "(Qes·Qms/(Qes+Qms)). Check the three figures.")
                                     .arg(NumberText::format(speaker.getQts()),
                                          NumberText::format(deviation * 100.0, 'f', 1),
                                          NumberText::format(speaker.combinedQts(), 'g', 4)));
}

void SpeakerDialog::connectForm()
{
    // Any real-number field refreshes the derived rows. The voice coil count is not connected, and
    // the names drive only the OK button.
    for (ParameterSpinBox *field : std::as_const(fields))
        connect(field, &QDoubleSpinBox::valueChanged, this, &SpeakerDialog::showDerivedValues);
    // Although it is connected through &QDialog::accept, the button still reaches
    // SpeakerDialog::accept, because a pointer to a virtual member dispatches virtually.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // QDialog::rejected follows reject(), which Escape and closing the window also call, so each
    // of these emits speakerCancelled.
    connect(this, &QDialog::rejected, this, &SpeakerDialog::onSpeakerRejected);
    connect(vendorLineEdit, &QLineEdit::textChanged, this, &SpeakerDialog::onVendorTextChanged);
    connect(modelLineEdit, &QLineEdit::textChanged, this, &SpeakerDialog::onModelTextChanged);
}

void SpeakerDialog::onVendorTextChanged(const QString &)
{
    updateOkButton();
}

void SpeakerDialog::onModelTextChanged(const QString &)
{
    updateOkButton();
}

void SpeakerDialog::updateOkButton()
{
    // Both names must be non-blank after trimming; a single name keeps OK disabled.
    buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(!isBlank(vendorLineEdit->text()) && !isBlank(modelLineEdit->text()));
}

Speaker SpeakerDialog::speakerFromForm() const
{
    // Divides by the field's scale to undo the display scaling: 280 in the cut-out field becomes
    // 0.28.
    const auto value = [this](const char *attribute) {
        return fields.value(QLatin1String(attribute))->value() / scaleOf(QLatin1String(attribute));
    };
    // Starts from a default Speaker, so anything the form does not show keeps its default in this
    // object.
    Speaker speaker;
    // Blanks around a name would make a second vendor or model that looks the same.
    speaker.setVendor(vendorLineEdit->text().trimmed());
    speaker.setModel(modelLineEdit->text().trimmed());
    speaker.setVc(vcSpinBox->value());
    speaker.setFs(value("fs"));
    speaker.setQts(value("qts"));
    speaker.setVas(value("vas"));
    speaker.setDia(value("dia"));
    speaker.setZ(value("z"));
    speaker.setSd(value("sd"));
    speaker.setRe(value("re"));
    speaker.setLe(value("le"));
    speaker.setXmax(value("xmax"));
    speaker.setQms(value("qms"));
    speaker.setQes(value("qes"));
    speaker.setSpl(value("spl"));
    speaker.setPe(value("pe"));
    speaker.setBl(value("bl"));
    speaker.setDisplacement(value("displacement"));
    return speaker;
}

void SpeakerDialog::accept()
{
    // Checked again because accept() is public and can be reached without the OK button. With a
    // blank name nothing is stored and the dialog stays open.
    if (isBlank(vendorLineEdit->text()) || isBlank(modelLineEdit->text()))
        return;
    Speaker speaker = speakerFromForm();
    // Completed before storing, so the database and speakerInserted both get the derived
    // parameters.
    speaker.completeParameters();

    // A changed driver replaces the one the dialog was opened on, under its old names;
    // a new one replaces any driver of the names typed.
    const bool stored = modifying ? SpeakerDatabase::modifySpeaker(oldVendor, oldModel, speaker)
                                  : SpeakerDatabase::insertOrReplace(speaker.getVendor(),
                                                                     speaker.getModel(), speaker);
    // On a failed write the dialog neither accepts nor closes, so the form stays intact and OK can
    // be pressed again.
    if (!stored) {
        emit speakerNotStored(speaker);
        return;
    }
    // The dialog finishes before speakerInserted is emitted, so receivers of that signal find it
    // already accepted.
    QDialog::accept();
    emit speakerInserted(speaker);
}

void SpeakerDialog::onSpeakerRejected()
{
    emit speakerCancelled();
}
