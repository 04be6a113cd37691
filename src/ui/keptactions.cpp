/*
 * Builds the Keep action, the Comparison dock holding a KeptList, and one KeptCurves per BoxPanel,
 * then wires the list's rename, show/hide and remove requests to undo commands. Each change copies
 * the document's kept list, alters the copy and pushes a KeptListCommand holding the whole new
 * list. The document then emits keptChanged, which refreshes the list widget, the Keep action, the
 * dock and every chart's kept curves. Loading a kept design back pushes a LoadKeptCommand instead,
 * and only for kept designs without an imported curve.
 */
#include "ui/keptactions.h"
#include "ui_mainwindow.h"

#include "model/unitsystem.h"
#include "project/designdocument.h"
#include "ui/boxpanel.h"
#include "ui/keptcommands.h"
#include "ui/keptcurves.h"
#include "ui/keptlist.h"
#include "ui/mainwindow.h"
#include "ui/numberspinbox.h"

#include <QAction>
#include <QDockWidget>
#include <QIcon>
#include <QListWidget>
#include <QUndoStack>

namespace {

// Litres are converted into the current unit system, formatted to three significant digits and
// followed by the shown volume unit.
QString volumeText(double litres)
{
    return NumberText::format(Units::toShown(Units::Measure::Volume, litres), 'g', 3) +
           QLatin1Char(' ') + Units::unit(Units::Measure::Volume);
}

QString frequencyText(double hertz)
{
    return KeptActions::tr("%1 Hz").arg(NumberText::format(hertz, 'g', 3));
}

} // namespace

KeptActions::KeptActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &document,
                         QUndoStack &stack)
    : QObject(&window), window(window), document(document), stack(stack)
{
    keep = new QAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("&Keep for comparison"),
                       &window);
    keep->setObjectName(QStringLiteral("actionKeepDesign"));
    keep->setIconText(tr("Keep"));
    keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // The tooltip carries the shortcut in the platform's native text form, so it reads as the
    // menus show it.
    keep->setToolTip(tr("Keep this tab's design for comparison (%1)")
                         .arg(keep->shortcut().toString(QKeySequence::NativeText)));
    keep->setStatusTip(tr("Keep the design of this tab, with its driver, driver count and "
                          "input power, and draw it on every chart beside the current design"));
    connect(keep, &QAction::triggered, this, &KeptActions::keepCurrent);

    keptList = new KeptList(&window);
    comparisonDock = new QDockWidget(tr("Comparison"), &window);
    comparisonDock->setObjectName(QStringLiteral("comparisonDock"));
    comparisonDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea |
                                    Qt::BottomDockWidgetArea);
    comparisonDock->setWidget(keptList);
    // Narrow enough that the charts keep most of a 1024 pixels wide screen.
    keptList->setMinimumWidth(160);
    comparisonDock->setMaximumWidth(320);
    window.addDockWidget(Qt::RightDockWidgetArea, comparisonDock);
    // The dock starts hidden; keepCurrent or the first kept design seen by keptChanged brings it
    // up.
    comparisonDock->hide();
    // The dock's toggle action follows the dock's visibility, and it is renamed so it reads as a
    // menu entry.
    QAction *showList = comparisonDock->toggleViewAction();
    showList->setObjectName(QStringLiteral("actionShowComparison"));
    showList->setText(tr("&Comparison list"));
    showList->setToolTip(tr("Show or hide the list of kept designs"));
    showList->setStatusTip(tr("Show or hide the list of the designs kept for comparison, "
                              "beside the charts"));

    ui->menuEdit->addSeparator();
    ui->menuEdit->addAction(keep);
    ui->menuEdit->addAction(showList);
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->addAction(keep);

    // curves is indexed by each panel's kind; a kind with no panel keeps nullptr, which
    // keptChanged skips.
    for (BoxPanel *panel : window.findChildren<BoxPanel *>()) {
        auto *drawn = new KeptCurves(*panel->plot(), document, this);
        curves[std::size_t(panel->kind())] = drawn;
        panel->setKeptCurves(drawn);
    }

    connect(&document, &DesignDocument::keptChanged, this, &KeptActions::keptChanged);
    // name is captured by reference, but edit applies the change before the signal returns; an
    // out-of-range index makes edit push nothing.
    connect(keptList, &KeptList::renameRequested, this, [this](int index, const QString &name) {
        edit(
            index, [&name](KeptDesign &kept) { kept.name = name; },
            tr("Rename kept design \"%1\"").arg(name));
    });
    connect(keptList, &KeptList::visibilityRequested, this, [this](int index, bool visible) {
        // The name is read first for the command text; value() gives a default KeptDesign when the
        // index is out of range, and edit then returns without pushing.
        const QString name = this->document.kept().value(index).name;
        edit(
            index, [visible](KeptDesign &kept) { kept.visible = visible; },
            visible ? tr("Show kept design \"%1\"").arg(name)
                    : tr("Hide kept design \"%1\"").arg(name));
    });
    connect(keptList, &KeptList::removeRequested, this, [this](int index) {
        // takeAt removes the entry from the copy and the later ones move up; the shortened copy is
        // the command's after state.
        QList<KeptDesign> kept = this->document.kept();
        if (index < 0 || index >= kept.size())
            return;
        const QString name = kept.takeAt(index).name;
        this->stack.push(
            new KeptListCommand(this->document, kept, tr("Remove kept design \"%1\"").arg(name)));
    });
    // Only computed kept designs load back; one holding an imported curve has no design to put
    // into a tab.
    connect(keptList, &KeptList::loadRequested, this, [this, &window](int index) {
        if (index >= 0 && index < this->document.kept().size() &&
            !this->document.kept().at(index).curve)
            this->stack.push(new LoadKeptCommand(window, this->document.kept().at(index)));
    });
}

// With model "SB17", two drivers and a ported 40 L box tuned to 35 Hz, this gives "SB17 ×2, ported
// 40 L, 35 Hz". The visitor picks the wording by box type, and its final branch covers every other
// type.
QString KeptActions::defaultName(const Design &design, BoxKind kind)
{
    QString driver = design.speaker.getModel();
    if (design.driverCount > 1)
        driver = tr("%1 ×%2").arg(driver).arg(design.driverCount);
    return design.visit(kind, [&driver](const auto &box) {
        using Box = std::decay_t<decltype(box)>;
        if constexpr (std::is_same_v<Box, SealedBox>)
            return tr("%1, sealed %2").arg(driver, volumeText(box.getVolume()));
        else if constexpr (std::is_same_v<Box, PortedBox>)
            return tr("%1, ported %2, %3")
                .arg(driver, volumeText(box.getBoxVolume()), frequencyText(box.getResFreq()));
        else if constexpr (std::is_same_v<Box, PassiveRadiatorBox>)
            return tr("%1, passive radiator %2, %3")
                .arg(driver, volumeText(box.getBoxVolume()), frequencyText(box.tuning()));
        else
            return tr("%1, bandpass %2 + %3, %4")
                .arg(driver, volumeText(box.getSealedVolume()), volumeText(box.getPortedVolume()),
                     frequencyText(box.getPortedResFreq()));
    });
}

// Each candidate is built from the original name, not the previous candidate: with "A" and "A (2)"
// kept, the loop tries "A", then "A (2)", and returns "A (3)".
QString KeptActions::uniqueName(const QString &name, const QList<KeptDesign> &kept)
{
    QString unique = name;
    for (int n = 2; KeptDesign::indexOf(kept, unique) >= 0; ++n)
        unique = tr("%1 (%2)").arg(name).arg(n);
    return unique;
}

void KeptActions::keepCurrent()
{
    // Nothing is kept at KeptDesign::maxCount or when the current tab is not a box tab.
    QList<KeptDesign> kept = document.kept();
    const Design &design = document.design();
    if (kept.size() >= KeptDesign::maxCount || !isBoxKind(design.tabIndex))
        return;
    KeptDesign entry;
    entry.kind = BoxKind(design.tabIndex);
    entry.design = design;
    // Project properties are cleared in the kept copy, so they do not come back with it.
    entry.design.properties = ProjectProperties();
    entry.name = uniqueName(defaultName(design, entry.kind), kept);
    entry.colour = KeptDesign::freeColour(kept);
    kept.append(entry);
    stack.push(new KeptListCommand(document, kept, tr("Keep design \"%1\"").arg(entry.name)));
    comparisonDock->show();
    // push runs redo at once, so the document already holds the new list, and the last row is the
    // new entry.
    keptList->list()->setCurrentRow(int(kept.size()) - 1);
}

void KeptActions::edit(int index, const std::function<void(KeptDesign &)> &change,
                       const QString &text)
{
    // Works on a copy so the command can take its before state from the document's unchanged list.
    QList<KeptDesign> kept = document.kept();
    if (index < 0 || index >= kept.size())
        return;
    change(kept[index]);
    stack.push(new KeptListCommand(document, kept, text));
}

void KeptActions::keptChanged()
{
    const QList<KeptDesign> &kept = document.kept();
    keptList->show(kept);
    // Keep is disabled at maxCount, matching the limit keepCurrent checks.
    keep->setEnabled(kept.size() < KeptDesign::maxCount);
    // The list comes up with the first kept design (a project that keeps some, an undone
    // removal); once there, closing it is the user's choice.
    if (shownCount == 0 && !kept.isEmpty()) {
        comparisonDock->show();
        window.resizeDocks({comparisonDock}, {200}, Qt::Horizontal);
    }
    shownCount = int(kept.size());
    // Every chart redraws at the document's input power; KeptCurves::draw returns early when
    // nothing it depends on changed.
    for (KeptCurves *drawn : curves) {
        if (drawn)
            drawn->draw(document.design().inputPower);
    }
}
