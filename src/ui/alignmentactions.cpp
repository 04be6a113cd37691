/*
 * Connects the Edit menu's alignment and optimize actions to AlignmentOptimizer on the current
 * design. Each handler builds an optimizer on the open tab's box, runs one rule, and writes
 * through the AlignmentTarget commands. It then either clears the status bar and emits the
 * window's box-changed signal, or shows the refusal reason. The band-pass alignment goes through a
 * non-modal BandpassDialog whose request or cancel closes it. enableAlignmentActions must be
 * called on each tab change to keep the actions' enabled states in step with the tab.
 */
#include "ui/alignmentactions.h"
#include "ui_mainwindow.h"

#include "model/alignmentoptimizer.h"
#include "project/designdocument.h"
#include "ui/bandpassdialog.h"
#include "ui/mainwindow.h"
#include "ui/nonmodaldialog.h"

#include <QLocale>
#include <QPushButton>

namespace {

// How long a refused alignment's reason stays in the status bar, in milliseconds.
constexpr int refusalMessageTimeout = 15000;

} // namespace

// Parented to the window, so it is deleted with the window. The window, ui, doc and commands must
// outlive it.
AlignmentActions::AlignmentActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &doc,
                                   AlignmentTarget &commands)
    : QObject(&window), window(window), ui(ui), doc(doc), commands(commands)
{
    connect(ui->actionEditOptimize, &QAction::triggered, this, &AlignmentActions::onEditOptimize);
    connect(ui->actionBessel, &QAction::triggered, this, &AlignmentActions::onAlignBessel);
    connect(ui->actionLegendre, &QAction::triggered, this, &AlignmentActions::onAlignLegendre);
    connect(ui->actionKeele_Hoge, &QAction::triggered, this, &AlignmentActions::onAlignKeele_Hoge);
    connect(ui->actionBullock, &QAction::triggered, this, &AlignmentActions::onAlignBullock);
    connect(ui->actionModerate_Inf, &QAction::triggered, this,
            &AlignmentActions::onAlignModerate_Inf);
    connect(ui->actionBandpass_alignment, &QAction::triggered, this,
            &AlignmentActions::onBandpassAlignment);
    // After the alignments, which may leave a port that does not fit.
    fitPort = new QAction(tr("Fit port"), this);
    fitPort->setObjectName(QStringLiteral("actionFitPort"));
    fitPort->setStatusTip(tr("Gives the box the port that can be built, as the tab's Fit port "
                             "button does"));
    fitPort->setToolTip(fitPort->statusTip());
    // insertAction moves an action that is already in the menu. The second call puts the band-pass
    // alignment back before Fit port, which leaves Fit port after it.
    ui->menuEdit->insertAction(ui->actionBandpass_alignment, fitPort);
    ui->menuEdit->insertAction(fitPort, ui->actionBandpass_alignment);
    connect(fitPort, &QAction::triggered, this, &AlignmentActions::onFitPort);
}

// The tab's button knows the port that fits, and whether there is one to give.
void AlignmentActions::onFitPort()
{
    // The tab index is compared with BoxKind values, which takes the tab order as the order of
    // BoxKind.
    const int tab = ui->tabWidget->currentIndex();
    const char *name = tab == int(BoxKind::Ported)     ? "portedFitPortButton"
                       : tab == int(BoxKind::BandPass) ? "bandPassFitPortButton"
                                                       : nullptr;
    // With no such button, or a disabled one, nothing happens, so this action never fits a port
    // the tab would not.
    auto *button = name ? window.findChild<QPushButton *>(QLatin1String(name)) : nullptr;
    if (button && button->isEnabled())
        button->click();
}

// The ported alignments only make sense on the ported tab, the bandpass alignment only
// on the bandpass tab.
void AlignmentActions::enableAlignmentActions(int tab)
{
    const auto portedActions = ui->menuPorted_alignments->actions();
    for (QAction *action : portedActions)
        action->setEnabled(tab == int(BoxKind::Ported));
    ui->actionBandpass_alignment->setEnabled(tab == int(BoxKind::BandPass));
    // Fit port is enabled only on a tab that is a box kind whose names mark it as vented.
    fitPort->setEnabled(isBoxKind(tab) && namesOf(BoxKind(tab)).vented);
}

// An applied alignment clears the reason a refused one left in the status bar. A
// refused one pushes nothing and leaves the tab as it is, so the box is only announced
// when the rule was applied.
bool AlignmentActions::reportAlignment(const AlignmentOptimizer &optimizer, bool applied)
{
    // With no reason to give, a refused alignment leaves the status bar as it is.
    if (applied)
        ui->statusBar->clearMessage();
    else if (optimizer.refusal().reason != AlignmentRefusal::None)
        ui->statusBar->showMessage(refusalText(optimizer.refusal()), refusalMessageTimeout);
    return applied;
}

// rule is the AlignmentOptimizer member to run. Off the ported tab this does nothing, even when
// reached from onEditOptimize.
void AlignmentActions::runPortedAlignment(bool (AlignmentOptimizer::*rule)())
{
    if (ui->tabWidget->currentWidget() != ui->portedTab)
        return;
    AlignmentOptimizer optimizer(doc.design().speaker, doc.design().portedBox,
                                 doc.design().driverCount, &commands);
    // The box is announced only when the rule was applied. A refusal emits nothing.
    if (reportAlignment(optimizer, (optimizer.*rule)()))
        emit window.currentPortedBoxChanged(doc.design().portedBox);
}

void AlignmentActions::onAlignBessel()
{
    runPortedAlignment(&AlignmentOptimizer::alignBessel);
}

void AlignmentActions::onAlignLegendre()
{
    runPortedAlignment(&AlignmentOptimizer::alignLegendre);
}

void AlignmentActions::onAlignKeele_Hoge()
{
    runPortedAlignment(&AlignmentOptimizer::alignKeeleHoge);
}

void AlignmentActions::onAlignBullock()
{
    runPortedAlignment(&AlignmentOptimizer::alignBullock);
}

void AlignmentActions::onAlignModerate_Inf()
{
    // This action runs the Zbinden rule, whose refusal text names Zbinden.
    runPortedAlignment(&AlignmentOptimizer::alignZbinden);
}

void AlignmentActions::onEditOptimize()
{
    // The tab is chosen by page: sealed and ported by widget, passive radiator by object name, and
    // any other page as band-pass.
    QWidget *page = ui->tabWidget->currentWidget();
    if (page == ui->sealedTab) {
        AlignmentOptimizer optimizer(doc.design().speaker, doc.design().sealedBox,
                                     doc.design().driverCount, &commands);
        if (reportAlignment(optimizer, optimizer.optimize()))
            emit window.currentSealedBoxChanged(doc.design().sealedBox);
    } else if (page == ui->portedTab) {
        runPortedAlignment(&AlignmentOptimizer::optimize);
    } else if (page->objectName() == QLatin1String("passiveTab")) {
        // The field commands of the alignment redraw the tab.
        AlignmentOptimizer optimizer(doc.design().speaker, doc.design().passiveRadiatorBox,
                                     doc.design().driverCount, &commands);
        // No box-changed signal is emitted here; the commands the optimizer issues redraw this
        // tab.
        reportAlignment(optimizer, optimizer.optimize());
    } else {
        AlignmentOptimizer optimizer(doc.design().speaker, doc.design().bandPassBox,
                                     doc.design().driverCount, &commands);
        if (reportAlignment(optimizer, optimizer.optimize()))
            emit window.currentBandPassBoxChanged(doc.design().bandPassBox);
    }
}

void AlignmentActions::onBandpassAlignment()
{
    // When raise() reports the dialog already shown, no second dialog is made.
    if (NonModalDialog::raise(bandpassDialog))
        return;
    bandpassDialog = new BandpassDialog(&window);
    connect(bandpassDialog, &BandpassDialog::optimizeRequested, this,
            &AlignmentActions::onBandpassOptimizeRequested);
    connect(bandpassDialog, &BandpassDialog::optimizeCancelled, this,
            &AlignmentActions::onBandpassOptimizeCancelled);
    bandpassDialog->show();
}

// s and pa come from the dialog and go to alignBandpass unchanged. The alignment runs only if the
// band-pass tab is still current. The dialog is closed either way.
void AlignmentActions::onBandpassOptimizeRequested(double s, double pa)
{
    if (ui->tabWidget->currentWidget() == ui->bandpassTab) {
        AlignmentOptimizer optimizer(doc.design().speaker, doc.design().bandPassBox,
                                     doc.design().driverCount, &commands);
        if (reportAlignment(optimizer, optimizer.alignBandpass(s, pa)))
            emit window.currentBandPassBoxChanged(doc.design().bandPassBox);
    }
    NonModalDialog::close(bandpassDialog, this);
}

void AlignmentActions::onBandpassOptimizeCancelled()
{
    NonModalDialog::close(bandpassDialog, this);
}

QString AlignmentActions::refusalText(const AlignmentRefusal &refusal)
{
    // The driver's Qts is carried in refusal.value and shown in the user's locale.
    // MissingParameter uses the same value for the missing parameter.
    const QString qts = QLocale().toString(refusal.value);
    switch (refusal.reason) {
    case AlignmentRefusal::None:
        break;
    case AlignmentRefusal::MissingParameter:
        return tr("Alignment refused: the driver's %1 is %2; it must be above 0.")
            .arg(refusal.parameter, QLocale().toString(refusal.value));
    case AlignmentRefusal::NoDrivers:
        return tr("Alignment refused: the number of drivers must be at least 1.");
    case AlignmentRefusal::ZbindenQts:
        return tr("Zbinden alignment refused: it needs a driver Qts above %1, and this "
                  "driver's Qts is %2.")
            .arg(QLocale().toString(0.139), qts);
    case AlignmentRefusal::BandpassQts:
        return tr("Bandpass alignment refused: with this ripple and gain the driver Qts must be "
                  "below %1, and this driver's Qts is %2.")
            .arg(QLocale().toString(refusal.limit, 'f', 3), qts);
    case AlignmentRefusal::SealedQts:
        return tr("Optimization refused: a sealed box reaches a total Q of %1 only with a "
                  "driver Qts below %1, and this driver's Qts is %2.")
            .arg(QLocale().toString(0.707), qts);
    case AlignmentRefusal::Unusable:
        return tr("Alignment refused: it gives no usable enclosure for a driver Qts of %1.")
            .arg(qts);
    }
    // None, or a reason not handled here, gives an empty text.
    return QString();
}
