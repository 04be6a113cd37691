/*
 * Builds a small form, top to bottom, of a parameter chooser and two ParameterSpinBox bounds, and
 * reports the choice by signal instead of searching. Picking a parameter passes its
 * SpeakerParameter to both spin boxes. OK and Cancel end the dialog through QDialog's accept and
 * reject, and their accepted and rejected signals become searchRequested and searchCancelled.
 */
#include "ui/searchdialog.h"

#include "ui/parameterspinbox.h"
#include "ui/speakerparameter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Gives the label a fixed object name and centred text; parent owns it.
QLabel *centredLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SearchDialog::SearchDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SearchDialog"));
    resize(194, 213);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(centredLabel("searchParameterLabel", tr("Loudspeaker parameter"), this));
    searchComboBox = new QComboBox(this);
    searchComboBox->setObjectName(QStringLiteral("searchComboBox"));
    // The names are the parameters' own symbols; each item carries its attribute.
    for (const SpeakerParameter &parameter : SpeakerParameter::all())
        searchComboBox->addItem(parameter.name, parameter.attribute);
    layout->addWidget(searchComboBox);
    layout->addWidget(centredLabel("searchBetweenLabel", tr("is between"), this));
    searchMinDoubleSpinBox = new ParameterSpinBox(this);
    searchMinDoubleSpinBox->setObjectName(QStringLiteral("searchMinDoubleSpinBox"));
    layout->addWidget(searchMinDoubleSpinBox);
    layout->addWidget(centredLabel("searchAndLabel", tr("and"), this));
    searchMaxdoubleSpinBox = new ParameterSpinBox(this);
    searchMaxdoubleSpinBox->setObjectName(QStringLiteral("searchMaxdoubleSpinBox"));
    layout->addWidget(searchMaxdoubleSpinBox);
    searchButtonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    searchButtonBox->setObjectName(QStringLiteral("searchButtonBox"));
    layout->addWidget(searchButtonBox);

    // The index is set and its handler called by hand because the connection below is made
    // afterwards. Without this the spin boxes would not get the first parameter's range until
    // another parameter is picked.
    searchComboBox->setCurrentIndex(0);
    onParameterChanged(0);
    connect(searchComboBox, &QComboBox::currentIndexChanged, this,
            &SearchDialog::onParameterChanged);
    connect(searchButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(searchButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Routing through QDialog's accepted and rejected, not the buttons, means Escape and closing
    // the window also emit searchCancelled, because they reject the dialog.
    connect(this, &QDialog::accepted, this, &SearchDialog::onAccepted);
    connect(this, &QDialog::rejected, this, &SearchDialog::onRejected);
}

// Each parameter has its own range: a Vas or a Pe is searched far above 100.
void SearchDialog::onParameterChanged(int index)
{
    // The key is the item data, not the shown name. An attribute missing from the table still
    // yields a parameter through SpeakerParameter::of.
    const SpeakerParameter parameter =
        SpeakerParameter::of(searchComboBox->itemData(index).toString());
    searchMinDoubleSpinBox->setParameter(parameter);
    searchMaxdoubleSpinBox->setParameter(parameter);
}

void SearchDialog::onAccepted()
{
    // The attribute comes from the current item's data, and the bounds are sent as the spin boxes
    // hold them.
    emit searchRequested(searchComboBox->currentData().toString(), searchMinDoubleSpinBox->value(),
                         searchMaxdoubleSpinBox->value());
}

void SearchDialog::onRejected()
{
    emit searchCancelled();
}
