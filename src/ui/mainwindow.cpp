#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "config.h"
#include "db/speakerdatabase.h"
#include "model/alignmentoptimizer.h"
#include "project/chartcontent.h"
#include "project/designdocument.h"
#include "ui/boxpanel.h"
#include "ui/findactions.h"
#include "ui/handoffactions.h"
#include "ui/helpactions.h"
#include "ui/keptactions.h"
#include "ui/numberspinbox.h"
#include "ui/passivepanel.h"
#include "ui/plot.h"
#include "ui/preferencesactions.h"
#include "ui/undoactions.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QUndoStack>

#include <limits>

namespace {

const QString geometryKey = QStringLiteral("windowGeometry");

void disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), document(new DesignDocument(this)),
      undoStack(new QUndoStack(this)), alignmentCommands(*undoStack, *this)
{
    // The driver file is merged or read on a worker while the widgets are built; a large
    // one takes as long as building them.
    SpeakerDatabase::prepareUserDatabase();
    ui->setupUi(this);
    connect(document, &DesignDocument::savedChanged, this,
            [this](bool saved) { setWindowModified(!saved); });
    projectActions = new ProjectActions(*this, ui, *document);
    projectActions->showProjectPath(QString());

    raiseSpinBoxMaxima();
    setMinimumWidth(800);
    ui->menuBar->setMinimumWidth(800);
    restoreWindowGeometry();
    ui->mainToolBar->setFloatable(false);
    ui->mainToolBar->setMovable(false);
    const std::array<QWidget *, boxKindCount> tabs = {ui->sealedTab, ui->portedTab, ui->bandpassTab,
                                                      PassivePanel::createPage(ui->tabWidget)};
    for (BoxKind kind : allBoxKinds) {
        auto *panel = new BoxPanel(kind, tabs[int(kind)], *undoStack, *this, this);
        connect(panel, &BoxPanel::graphChosen, this, &MainWindow::drawChart);
        panels[int(kind)] = panel;
    }
    createInputPowerField();
    undoActions = new UndoActions(*this, *ui->actionUndo, *ui->actionRedo, *undoStack);
    selector = new SpeakerSelector(*this, ui, *document, *undoStack, *this);
    exportActions = new ExportActions(*this, ui, *document);
    alignmentActions = new AlignmentActions(*this, ui, *document, alignmentCommands);
    new HelpActions(*this, ui);
    new PreferencesActions(*this, ui);
    keptActions = new KeptActions(*this, ui, *document, *undoStack);
    new FindActions(*this, ui, *document, *undoStack);
    new HandoffActions(*this, ui, *document, *undoStack, *keptActions);

    // A user database that could not be read is left untouched rather than rewritten;
    // say so instead of showing an empty or partial driver list without a word.
    const SpeakerDatabase::Problem databaseProblem = SpeakerDatabase::userDatabaseProblem();
    if (!databaseProblem.isEmpty())
        ui->statusBar->showMessage(SpeakerSelector::databaseProblemText(databaseProblem));
    selector->fillSpeakerBoxes();

    // When nothing can be loaded (the first run, a missing or damaged file) the design
    // keeps its first-run values: one driver, the sealed tab. A missing file named on
    // the command line is a new project at that path.
    const QString path = ProjectFile::saveFilePath();
    ProjectFile::Problem problem;
    bool loaded = loadProject(path, &problem);
    if (!loaded && problem.kind != ProjectFile::Problem::NotFound) {
        QString message = ProjectActions::openProblemText(path, problem);
        // A file named on the command line that is no project (a text, a picture, a
        // folder) is neither shown nor written over: the window starts as without it.
        if (path != ProjectFile::defaultSaveFilePath()) {
            ProjectFile::setSaveFilePath(QString());
            loaded = loadProject(ProjectFile::saveFilePath());
            message += QLatin1Char(' ') + tr("The file is left as it is.");
        }
        ui->statusBar->showMessage(message);
    }
    projectActions->showProjectPath(ProjectFile::saveFilePath());
    Design &design = document->design();
    if (!design.speaker.isValid()) {
        design.speaker = SpeakerDatabase::findSpeaker(ui->vendorComboBox->currentText(),
                                                      ui->modelComboBox->currentText());
    }
    // Without a saved design (a first start) the boxes are sized for the driver shown, so
    // that each tab starts on a usable design; the 0.01 L defaults stay where an
    // alignment finds none.
    if (!loaded) {
        for (BoxKind kind : allBoxKinds) {
            design.visit(kind, [&design](auto &box) {
                AlignmentOptimizer(design.speaker, box, design.driverCount).optimize();
            });
        }
    }

    ui->numberSpinBox->setValue(design.driverCount);
    showInputPower();
    ui->tabWidget->setCurrentIndex(design.tabIndex);
    alignmentActions->enableAlignmentActions(design.tabIndex);

    showSpeaker(design.speaker);
    refreshAllTabs();
    setSaved(true);

    connectActions();
    connectWidgets();
    connectModelSignals();
}

MainWindow::~MainWindow()
{
    // The stack outlives this part of the window: its clearing on destruction must not
    // reach a window that is gone, nor a panel or dialog that asks the window.
    undoStack->disconnect();
    // Closing moves the focus out of a field, whose "editing finished" would reach a
    // window that is no longer one.
    disconnectWidgets();
    saveWindowGeometry();
    delete ui;
}

bool MainWindow::isSaved() const
{
    return document->isSaved();
}

const Design &MainWindow::getDesign() const
{
    return document->design();
}

Design &MainWindow::editedDesign()
{
    return document->design();
}

Plot *MainWindow::plotOf(BoxKind kind) const
{
    return panels[isBoxKind(int(kind)) ? int(kind) : 0]->plot();
}

// Only the driver count is bounded here; the box fields take their ranges from the field
// table.
void MainWindow::raiseSpinBoxMaxima()
{
    ui->numberSpinBox->setMaximum(Design::maxDriverCount);
}

// One input power for the whole design, beside the window's commands so that it is
// at hand on every tab.
void MainWindow::createInputPowerField()
{
    inputPowerSpinBox = new NumberSpinBox(this);
    inputPowerSpinBox->setObjectName(QStringLiteral("inputPowerDoubleSpinBox"));
    inputPowerSpinBox->setRange(0.001, 100000.0);
    inputPowerSpinBox->setDecimals(3);
    inputPowerSpinBox->setSuffix(tr(" W"));
    inputPowerSpinBox->setValue(Design::defaultInputPower);
    auto *label = new QLabel(tr("Input power:"), this);
    label->setBuddy(inputPowerSpinBox);
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->addWidget(label);
    ui->mainToolBar->addWidget(inputPowerSpinBox);
}

void MainWindow::showInputPower()
{
    const QSignalBlocker blocker(inputPowerSpinBox);
    NumberSpinBox::showValue(inputPowerSpinBox, getDesign().inputPower);
}

void MainWindow::drawChart(BoxKind kind)
{
    panels[int(kind)]->drawChart(getDesign());
}

void MainWindow::restoreWindowGeometry()
{
    QSettings settings;
    const bool restored = restoreGeometry(settings.value(geometryKey).toByteArray());
    // Neither the form's size nor one saved on a larger screen opens the window beyond
    // the screen's available area.
    const QScreen *shownOn = screen();
    if (!shownOn || isMaximized() || isFullScreen())
        return;
    const QRect available = shownOn->availableGeometry();
    const QSize bounded = size().boundedTo(available.size());
    if (bounded != size())
        resize(bounded);
    if (!restored || !available.contains(geometry()))
        move(available.topLeft() +
             QPoint((available.width() - width()) / 2, (available.height() - height()) / 2));
}

void MainWindow::saveWindowGeometry()
{
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
}

// Group A, the menus' and toolbar's actions; each part links its own.
void MainWindow::connectActions()
{
    connect(ui->actionUndo, &QAction::triggered, this, &MainWindow::onUndo);
    connect(ui->actionRedo, &QAction::triggered, this, &MainWindow::onRedo);
    connect(ui->actionProjectQuit, &QAction::triggered, this, &MainWindow::onProjectQuit);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::onAboutAbout);
    projectActions->connectActions();
    selector->connectActions();
}

// Group B, the change notifications. Each pair is made once: a group that is connected
// already stays as it is, and disconnecting cuts exactly the handles made here.
void MainWindow::connectWidgets()
{
    if (!widgetConnections.isEmpty())
        return;
    widgetConnections = {
        connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onCurrentTabChanged),
        connect(ui->numberSpinBox, &QSpinBox::valueChanged, this, &MainWindow::onNumberSpinChanged),
        connect(inputPowerSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onInputPowerDoubleSpinChanged),
    };
    selector->connectBoxes(widgetConnections);
    for (BoxPanel *panel : panels)
        panel->connectFields(widgetConnections);
}

void MainWindow::disconnectWidgets()
{
    disconnectAll(widgetConnections);
}

// Group C: the window's announcements of a new driver or box.
void MainWindow::connectModelSignals()
{
    if (!modelConnections.isEmpty())
        return;
    modelConnections = {
        connect(this, &MainWindow::currentSpeakerChanged, this,
                &MainWindow::onCurrentSpeakerChanged),
        connect(this, &MainWindow::currentSealedBoxChanged, this,
                &MainWindow::onCurrentSealedBoxChanged),
        connect(this, &MainWindow::currentPortedBoxChanged, this,
                &MainWindow::onCurrentPortedBoxChanged),
        connect(this, &MainWindow::currentBandPassBoxChanged, this,
                &MainWindow::onCurrentBandPassBoxChanged),
    };
}

void MainWindow::disconnectModelSignals()
{
    disconnectAll(modelConnections);
}

// The tab shows the given box with the design's driver, count and power.
template <typename B>
void MainWindow::refreshWith(BoxKind kind, const B &box)
{
    Design shown = getDesign();
    shown.visit(kind, [&box](auto &own) {
        if constexpr (std::is_same_v<std::decay_t<decltype(own)>, B>)
            own = box;
    });
    disconnectWidgets();
    panels[int(kind)]->show(shown);
    connectWidgets();
    setSaved(false);
}

template <typename B>
void MainWindow::showBox(BoxKind kind, const B &box)
{
    if (getDesign().speaker.isValid())
        refreshWith(kind, box);
}

// The box signals' slots are defined with the class.
template void MainWindow::showBox(BoxKind, const SealedBox &);
template void MainWindow::showBox(BoxKind, const PortedBox &);
template void MainWindow::showBox(BoxKind, const BandPassBox &);

void MainWindow::refreshSealedTab(const SealedBox &box)
{
    refreshWith(BoxKind::Sealed, box);
}

void MainWindow::refreshPortedTab(const PortedBox &box)
{
    refreshWith(BoxKind::Ported, box);
}

void MainWindow::refreshBandPassTab(const BandPassBox &box)
{
    refreshWith(BoxKind::BandPass, box);
}

void MainWindow::refreshTab(BoxKind kind)
{
    disconnectWidgets();
    panels[int(kind)]->show(getDesign());
    connectWidgets();
    setSaved(false);
}

void MainWindow::refreshAllTabs()
{
    for (BoxKind kind : allBoxKinds)
        refreshTab(kind);
}

void MainWindow::editField(BoxFieldId field, double value)
{
    FieldCommand::push(*undoStack, *this, field, value);
}

void MainWindow::setDriverCount(int n)
{
    document->design().driverCount = n;
    ui->numberSpinBox->setValue(n);
    if (getDesign().speaker.isValid())
        refreshAllTabs();
}

void MainWindow::setInputPower(double watts)
{
    document->design().inputPower = watts;
    showInputPower();
    for (BoxKind kind : allBoxKinds) {
        if (ChartContent::dependsOnPower(plotOf(kind)->getQuantity()))
            drawChart(kind);
    }
    setSaved(false);
}

void MainWindow::showTab(BoxKind kind)
{
    ui->tabWidget->setCurrentIndex(int(kind));
}

void MainWindow::showDesign(BoxKind kind)
{
    showSpeaker(getDesign().speaker);
    showInputPower();
    refreshAllTabs();
    showTab(kind);
}

void MainWindow::onCurrentTabChanged(int tab)
{
    document->design().tabIndex = tab;
    if (!isBoxKind(tab))
        return;
    alignmentActions->enableAlignmentActions(tab);
    refreshTab(BoxKind(tab));
}

void MainWindow::onCurrentSpeakerChanged(Speaker spk)
{
    selector->showSpeakerValues(spk);
    // A vendor chosen without a model yet: keep the curves of the last driver.
    if (spk.isValid())
        refreshAllTabs();
}

bool MainWindow::loadProject(const QString &path, ProjectFile::Problem *problem)
{
    disconnectModelSignals();
    disconnectWidgets();

    Design &design = document->design();
    QList<KeptDesign> kept;
    if (!ProjectFile::importProject(design, &kept, path, problem)) {
        updateRecentFiles(path, false);
        connectModelSignals();
        connectWidgets();
        return false;
    }
    // The history belongs to the design that was replaced.
    undoStack->clear();

    // A hand-edited file may carry values the window cannot show; fall back to the
    // first-run ones instead of a count or tab that no widget can represent.
    if (design.driverCount < 1)
        design.driverCount = 1;
    if (!isBoxKind(design.tabIndex))
        design.tabIndex = int(BoxKind::Sealed);

    ProjectFile::setSaveFilePath(path);
    if (!ProjectActions::isInAppData(path))
        updateRecentFiles(path, true);
    projectActions->showProjectPath(path);

    document->setKept(kept);
    showSpeaker(design.speaker);
    showInputPower();
    refreshAllTabs();

    connectModelSignals();
    connectWidgets();
    ui->tabWidget->setCurrentIndex(design.tabIndex);

    setSaved(true);
    return true;
}

void MainWindow::setSaved(bool value)
{
    document->setSaved(value);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (projectActions->confirmUnsavedWork())
        event->accept();
    else
        event->ignore();
}

void MainWindow::onNumberSpinChanged(int number)
{
    // setDriverCount shows the count with the notifications connected; the spin box's
    // report of that change finds the count already equal and pushes nothing.
    if (number != getDesign().driverCount)
        undoStack->push(new NumberCommand(*this, getDesign().driverCount, number));
}

void MainWindow::onInputPowerDoubleSpinChanged(double watts)
{
    if (watts != getDesign().inputPower)
        undoStack->push(new InputPowerCommand(*this, getDesign().inputPower, watts));
}

void MainWindow::onAboutAbout()
{
    QMessageBox::about(
        this, tr("About Ventaro"),
        tr("Ventaro version %1 (%2)\n\n"
           "This program simulates common acoustical enclosures behaviour to help designing "
           "loudspeaker systems.\n\n"
           "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
           "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
           "PARTICULAR PURPOSE. See the licence that comes with it for the terms under which "
           "it may be used, copied and shared.")
            .arg(QStringLiteral(VENTARO_VERSION), QStringLiteral(VENTARO_RELEASE_LABEL)));
}
