/*
 * Builds the comparison list: one checkable, editable row per kept design with a colour swatch and
 * a tooltip that describes it, and below it the Load and Remove buttons. show() refills the rows
 * from a copy of the kept designs that it stores in shown, and itemChanged compares each edited
 * row with that copy to decide which request to emit. The copy itself never changes until the next
 * show(). Both buttons emit the index that selectedIndex() checks against the copy, and
 * updateButtons() runs on each row change and at the end of every show().
 */
#include "ui/keptlist.h"

#include "export/keptpalette.h"
#include "model/unitsystem.h"
#include "ui/numberspinbox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The colour and the line style of a kept design's curves, as a short line.
QIcon swatch(int colour)
{
    // The line runs along the middle of the 24 by 12 pixmap (y 6) with one pixel left at each end;
    // the width of 2.5 replaces the palette pen's own width for the swatch only.
    QPixmap pixmap(24, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QPen pen = KeptPalette::pen(colour);
    pen.setWidthF(2.5);
    painter.setPen(pen);
    painter.drawLine(QPointF(1, 6), QPointF(23, 6));
    return QIcon(pixmap);
}

// The litres are converted into the volume unit on show and written with at most four significant
// digits ('g', 4), followed by that unit's name.
QString volumeText(double litres)
{
    return NumberText::format(Units::toShown(Units::Measure::Volume, litres), 'g', 4) +
           QLatin1Char(' ') + Units::unit(Units::Measure::Volume);
}

// What a kept design is, for its row's tooltip.
QString description(const KeptDesign &kept)
{
    // An imported curve is described by its file, point count and offset, and the design held
    // beside it is not described at all.
    if (kept.curve) {
        const QString kind = kept.curve->kind == ImportedCurve::Kind::Frd
                                 ? KeptList::tr("Response read from %1")
                                 : KeptList::tr("Impedance read from %1");
        return kind.arg(kept.curve->fileName) + QLatin1Char('\n') +
               KeptList::tr("%n points, offset %1 dB", nullptr, int(kept.curve->points.size()))
                   .arg(NumberText::format(kept.curve->offset));
    }
    const Design &design = kept.design;
    // visit hands over the box of kept.kind; each branch returns a QString, so every instantiation
    // of the lambda agrees on its type, and the last branch takes any box type not named before
    // it.
    QString box = kept.design.visit(kept.kind, [](const auto &b) {
        using Box = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<Box, SealedBox>)
            return KeptList::tr("Sealed box, %1").arg(volumeText(b.getVolume()));
        else if constexpr (std::is_same_v<Box, PortedBox>)
            return KeptList::tr("Ported box, %1 tuned to %2 Hz")
                .arg(volumeText(b.getBoxVolume()), NumberText::format(b.getResFreq()));
        else if constexpr (std::is_same_v<Box, PassiveRadiatorBox>)
            return KeptList::tr("Passive-radiator box, %1 tuned to %2 Hz")
                .arg(volumeText(b.getBoxVolume()), NumberText::format(b.tuning()));
        else
            return KeptList::tr("Bandpass box, %1 sealed and %2 ported, tuned to %3 Hz")
                .arg(volumeText(b.getSealedVolume()), volumeText(b.getPortedVolume()),
                     NumberText::format(b.getPortedResFreq()));
    });
    // %n is filled from driverCount and picks the plural form; %2 and %3 are the driver's vendor
    // and model.
    return KeptList::tr("%1\n%n × %2 %3, kept at %4 W", nullptr, design.driverCount)
        .arg(box, design.speaker.getVendor(), design.speaker.getModel(),
             NumberText::format(design.inputPower));
}

} // namespace

KeptList::KeptList(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    rows = new QListWidget(this);
    rows->setObjectName(QStringLiteral("keptList"));
    // A name is edited on a double click, on the edit key or on a click on the row already
    // selected; the new text comes back through itemChanged.
    rows->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
    // Long names are cut short in the row; the row's tooltip has the whole name.
    rows->setTextElideMode(Qt::ElideRight);
    rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows->setToolTip(tr("The designs kept for comparison. The check box shows a design's "
                        "curves on every chart; double-click a name to change it."));
    layout->addWidget(rows);
    auto *buttons = new QHBoxLayout;
    loadButton = new QPushButton(tr("&Load"), this);
    loadButton->setObjectName(QStringLiteral("keptLoadButton"));
    loadButton->setToolTip(tr("Make the selected kept design the current design of its tab: "
                              "its driver, driver count, input power and box"));
    removeButton = new QPushButton(tr("Re&move"), this);
    removeButton->setObjectName(QStringLiteral("keptRemoveButton"));
    removeButton->setToolTip(tr("Remove the selected kept design"));
    buttons->addWidget(loadButton);
    buttons->addWidget(removeButton);
    layout->addLayout(buttons);

    // itemChanged reports both a check box toggle and a finished rename; the slot tells them apart
    // against the stored copy.
    connect(rows, &QListWidget::itemChanged, this, &KeptList::itemChanged);
    connect(rows, &QListWidget::currentRowChanged, this, &KeptList::updateButtons);
    // The selection is checked again on the click, so a button with no valid row emits nothing.
    connect(loadButton, &QPushButton::clicked, this, [this] {
        if (selectedIndex() >= 0)
            emit loadRequested(selectedIndex());
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        if (selectedIndex() >= 0)
            emit removeRequested(selectedIndex());
    });
    updateButtons();
}

void KeptList::show(const QList<KeptDesign> &kept)
{
    // Clearing and refilling the rows would otherwise report every new row as an edit through
    // itemChanged; because currentRowChanged is blocked too, updateButtons is called by hand at
    // the end.
    const QSignalBlocker blocker(rows);
    // The row is read before the clear and restored clamped to the new size: row 4 with three
    // designs left becomes row 2, and no selection (-1) becomes row 0.
    const int row = rows->currentRow();
    shown = kept;
    rows->clear();
    for (const KeptDesign &design : kept) {
        auto *item = new QListWidgetItem(swatch(design.colour), design.name, rows);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable |
                       Qt::ItemIsUserCheckable);
        item->setCheckState(design.visible ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(design.name + QLatin1Char('\n') + description(design));
    }
    if (!kept.isEmpty())
        rows->setCurrentRow(qBound(0, row, int(kept.size()) - 1));
    updateButtons();
}

int KeptList::selectedIndex() const
{
    // currentRow() is -1 without a selection, which passes through as -1; a row at or past the
    // size of the copy also gives -1.
    return rows->currentRow() < shown.size() ? rows->currentRow() : -1;
}

void KeptList::itemChanged(QListWidgetItem *item)
{
    const int index = rows->row(item);
    if (index < 0 || index >= shown.size())
        return;
    const KeptDesign &kept = shown[index];
    const bool visible = item->checkState() == Qt::Checked;
    const QString name = item->text().trimmed();
    // A check box change is looked at first, so one report emits at most one request.
    if (visible != kept.visible) {
        emit visibilityRequested(index, visible);
    } else if (name != kept.name) {
        // A design keeps a name: an emptied one is put back.
        if (name.isEmpty()) {
            // Putting the old text back would raise itemChanged again; the blocker keeps this slot
            // from running a second time.
            const QSignalBlocker blocker(rows);
            item->setText(kept.name);
        } else {
            emit renameRequested(index, name);
        }
    }
}

void KeptList::updateButtons()
{
    const bool selected = selectedIndex() >= 0;
    // An imported curve is no design to load.
    loadButton->setEnabled(selected && !shown[selectedIndex()].curve);
    removeButton->setEnabled(selected);
}
