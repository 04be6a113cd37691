/*
 * Shows the drivers a search found as a read-only list in a dialog with OK and Cancel. Both
 * constructors build the same widgets and then give the view a SpeakerListModel. The constructor
 * that takes an attribute first sorts the drivers by that attribute's value. Accepting reads the
 * current row's text and the Speaker stored under Qt::UserRole and emits them, and rejecting emits
 * speakerItemCancelled.
 */
#include "ui/listdialog.h"

#include "ui/speakerlistmodel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The list is taken by value and returned sorted, so the caller's list keeps its order.
QList<Speaker> sortedBy(QList<Speaker> speakers, const QString &attribute)
{
    // Values that are not numbers (never found by a range) sort last all the same.
    const auto key = [&attribute](const Speaker &s) {
        // NaN compares false with everything, which would break the ordering the sort needs; as
        // infinity it compares greater than any number, so values 3, NaN and 1 sort as 1, 3, NaN.
        const double value = s.number(attribute);
        return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
    };
    // Equal values are ordered by vendor and then by model, in the locale's order; drivers equal
    // in all three keep their input order because the sort is stable.
    std::stable_sort(speakers.begin(), speakers.end(), [&](const Speaker &a, const Speaker &b) {
        if (key(a) != key(b))
            return key(a) < key(b);
        if (const int byVendor = a.getVendor().localeAwareCompare(b.getVendor()))
            return byVendor < 0;
        return a.getModel().localeAwareCompare(b.getModel()) < 0;
    });
    return speakers;
}

} // namespace

ListDialog::ListDialog(const QList<Speaker> &speakers, QWidget *parent) : QDialog(parent)
{
    // build() runs first because it creates the view that the model is then set on.
    build();
    model = new SpeakerListModel(speakers, this);
    listDialogListView->setModel(model);
}

ListDialog::ListDialog(const QList<Speaker> &speakers, const QString &attribute, QWidget *parent)
    : QDialog(parent)
{
    build();
    model = new SpeakerListModel(sortedBy(speakers, attribute), attribute, this);
    listDialogListView->setModel(model);
}

void ListDialog::build()
{
    setObjectName(QStringLiteral("ListDialog"));
    resize(400, 300);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    listDialogLabel = new QLabel(tr("Please select an item"), this);
    listDialogLabel->setObjectName(QStringLiteral("listDialogLabel"));
    listDialogLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(listDialogLabel);
    listDialogListView = new QListView(this);
    listDialogListView->setObjectName(QStringLiteral("listDialogListView"));
    listDialogListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line of text per driver: the view need not measure thousands of rows one by one.
    listDialogListView->setUniformItemSizes(true);
    layout->addWidget(listDialogListView);
    listDialogButtonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    listDialogButtonBox->setObjectName(QStringLiteral("listDialogButtonBox"));
    layout->addWidget(listDialogButtonBox);

    connect(listDialogButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(listDialogButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK, Cancel and closing the dialog all end in accepted or rejected, so every way out reaches
    // one of these two slots.
    connect(this, &QDialog::accepted, this, &ListDialog::onAccepted);
    connect(this, &QDialog::rejected, this, &ListDialog::onRejected);
}

void ListDialog::onAccepted()
{
    const QModelIndex index = listDialogListView->currentIndex();
    const QString title = model->data(index, Qt::DisplayRole).toString();
    const QVariant record = model->data(index, Qt::UserRole);
    // With no current row the index is invalid and data() gives a QVariant that holds no Speaker,
    // so a default Speaker is sent.
    const Speaker speaker =
        record.metaType() == QMetaType::fromType<Speaker>() ? record.value<Speaker>() : Speaker();
    emit speakerItemSelected(title, speaker);
}

void ListDialog::onRejected()
{
    emit speakerItemCancelled();
}
