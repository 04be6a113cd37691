#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "config.h"
#include "db/speakerdatabase.h"
#include "model/alignmentoptimizer.h"
#include "model/boxkind.h"
#include "model/enclosureresponse.h"
#include "project/projectfile.h"
#include "ui/bandpassdialog.h"
#include "ui/commands.h"
#include "ui/plot.h"
#include "ui/propertiesdialog.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString geometryKey = QStringLiteral("windowGeometry");
const QString recentFilesKey = QStringLiteral("recentFileList");
// How long a refused alignment's reason stays in the status bar, in milliseconds.
constexpr int refusalMessageTimeout = 15000;

// The quality loss factors are reals in the model and whole numbers in the widgets.
int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(t);
}

// Port counts are unsigned in the model; a count beyond the spin box's range shows as
// its maximum instead of wrapping to a negative number.
int portCountForWidget(unsigned int count)
{
    return count > unsigned(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                             : int(count);
}

// A slot of width 0 (not chosen yet) has no height, and a driver without parameters no
// port length: such fields stay empty rather than reading "nan" or "inf".
QString oneDecimal(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 1) : QString();
}

// Writing a value into a spin box reformats its text even when the value is the same
// ("2" becomes "2.000"). Every accepted keystroke is an edit whose refresh writes the
// stored value back, so the text would change under the user's cursor while typing and
// "25.5" could not be typed. Only a value that the box shows differently is written.
void showValue(QDoubleSpinBox *spinBox, double value)
{
    const double bounded = qBound(spinBox->minimum(), value, spinBox->maximum());
    const double rounded = QString::number(bounded, 'f', spinBox->decimals()).toDouble();
    if (!(spinBox->value() == rounded))
        spinBox->setValue(value);
}

void drawResponse(Plot *plot, const EnclosureResponse &response)
{
    plot->setPoints(response.sample(plot->getMinFrequency(), plot->getMaxFrequency()));
    plot->updateCutoffMarker();
}

void disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}

// One non-modal dialog of a kind at a time: asking again brings the open one forward.
bool raiseOpenDialog(QDialog *dialog)
{
    if (!dialog)
        return false;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}

// Closes a non-modal dialog from the slot that its own signal called. Its links to the
// receiver go first (closing a visible dialog reports it as rejected once more), and
// it is deleted from the event loop, once that signal has been delivered.
template <typename Dialog>
void closeDialog(Dialog *&dialog, QObject *receiver)
{
    if (!dialog)
        return;
    QObject::disconnect(dialog, nullptr, receiver, nullptr);
    dialog->close();
    dialog->deleteLater();
    dialog = nullptr;
}

bool isInAppData(const QString &path)
{
    return path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

void selectItem(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), saved(true), propertiesDialog(nullptr),
      bandpassDialog(nullptr), sealedPlot(nullptr), portedPlot(nullptr), bandPassPlot(nullptr),
      unsavedSpeaker(false), undoStack(new QUndoStack(this)),
      alignmentCommands(*undoStack, *this), recentFileActions{}
{
    ui->setupUi(this);

    createRecentFilesMenu();
    raiseSpinBoxMaxima();
    setMinimumWidth(800);
    ui->menuBar->setMinimumWidth(800);
    restoreWindowGeometry();
    ui->mainToolBar->setFloatable(false);
    ui->mainToolBar->setMovable(false);
    createPlots();

    SpeakerDatabase::updateUserDatabase();
    // A user database that could not be read is left untouched rather than rewritten;
    // say so instead of showing an empty or partial driver list without a word.
    const SpeakerDatabase::Problem databaseProblem = SpeakerDatabase::userDatabaseProblem();
    if (!databaseProblem.isEmpty())
        ui->statusBar->showMessage(databaseProblemText(databaseProblem));
    fillSpeakerBoxes();

    ui->actionUndo->setEnabled(false);
    ui->actionRedo->setEnabled(false);
    // Undo and Redo follow the history, not the design: linked once, never cut.
    connect(undoStack, &QUndoStack::canUndoChanged, ui->actionUndo, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, ui->actionRedo, &QAction::setEnabled);

    // When nothing can be loaded (the first run, a missing or damaged file) the design
    // keeps its first-run values: one driver, the sealed tab.
    const bool loaded = loadProject(ProjectFile::saveFilePath());
    if (!design.speaker.isValid()) {
        design.speaker = SpeakerDatabase::findSpeaker(ui->vendorComboBox->currentText(),
                                                      ui->modelComboBox->currentText());
    }
    // Without a saved design (a first start) the boxes are sized for the driver shown, so
    // that each tab starts on a usable design; the 0.01 L defaults stay where an
    // alignment finds none.
    if (!loaded) {
        AlignmentOptimizer(design.speaker, design.sealedBox, design.driverCount).optimize();
        AlignmentOptimizer(design.speaker, design.portedBox, design.driverCount).optimize();
        AlignmentOptimizer(design.speaker, design.bandPassBox, design.driverCount).optimize();
    }

    ui->numberSpinBox->setValue(design.driverCount);
    ui->tabWidget->setCurrentIndex(design.tabIndex);
    enableAlignmentActions(design.tabIndex);

    showSpeaker(design.speaker);
    refreshSealedTab(design.sealedBox);
    refreshPortedTab(design.portedBox);
    refreshBandPassTab(design.bandPassBox);
    saved = true;

    connectActions();
    connectWidgets();
    connectModelSignals();
}

MainWindow::~MainWindow()
{
    saveWindowGeometry();
    delete ui;
}

void MainWindow::createRecentFilesMenu()
{
    for (QAction *&action : recentFileActions) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::onOpenRecentActionTriggered);
    }
    auto *recentMenu = new QMenu(tr("Recently opened"), ui->menuProject);
    ui->menuProject->insertMenu(ui->actionProjectSave, recentMenu);
    for (QAction *action : recentFileActions)
        recentMenu->addAction(action);
    updateRecentFileActions();
}

void MainWindow::raiseSpinBoxMaxima()
{
    const int maxInt = std::numeric_limits<int>::max();
    const double maxDouble = std::numeric_limits<double>::max();
    ui->numberSpinBox->setMaximum(maxInt);
    ui->portedPortsNumberSpinBox->setMaximum(maxInt);
    ui->bandPassPortsNumberSpinBox->setMaximum(maxInt);
    ui->sealedVolumeDoubleSpinBox->setMaximum(maxDouble);
    ui->portedVolumeDoubleSpinBox->setMaximum(maxDouble);
    ui->portedPortDiameterDoubleSpinBox->setMaximum(maxDouble);
    ui->portedPortSlotWidthDoubleSpinBox->setMaximum(maxDouble);
    ui->bandPassSealedVolumeDoubleSpinBox->setMaximum(maxDouble);
    ui->bandPassPortedVolumeDoubleSpinBox->setMaximum(maxDouble);
    ui->bandPassPortDiameterDoubleSpinBox->setMaximum(maxDouble);
    ui->bandpassPortSlotWidthDoubleSpinBox->setMaximum(maxDouble);
}

void MainWindow::createPlots()
{
    const auto makePlot = [](QWidget *container, const QString &title, const char *name) {
        auto *layout = new QHBoxLayout(container);
        auto *plot = new Plot(title, container);
        plot->setObjectName(QLatin1String(name));
        plot->setMinimumSize(400, 300);
        layout->insertWidget(0, plot);
        return plot;
    };
    sealedPlot =
        makePlot(ui->sealedVolumePlotWidget, tr("Sealed volume frequency response"), "sealedPlot");
    portedPlot =
        makePlot(ui->portedPlotWidget, tr("Ported volume frequency response"), "portedPlot");
    bandPassPlot =
        makePlot(ui->bandpassPlotWidget, tr("Bandpass volumes frequency response"), "bandPassPlot");
}

void MainWindow::fillSpeakerBoxes()
{
    ui->vendorComboBox->addItems(SpeakerDatabase::vendors());
    ui->vendorComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->vendorComboBox->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(ui->vendorComboBox->currentText()));
    ui->modelComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->modelComboBox->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The ported alignments only make sense on the ported tab, the bandpass alignment only
// on the bandpass tab.
void MainWindow::enableAlignmentActions(int tab)
{
    const auto portedActions = ui->menuPorted_alignments->actions();
    for (QAction *action : portedActions)
        action->setEnabled(tab == int(BoxKind::Ported));
    ui->actionBandpass_alignment->setEnabled(tab == int(BoxKind::BandPass));
}

void MainWindow::restoreWindowGeometry()
{
    QSettings settings;
    restoreGeometry(settings.value(geometryKey).toByteArray());
}

void MainWindow::saveWindowGeometry()
{
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
}

void MainWindow::connectActions()
{
    connect(ui->actionUndo, &QAction::triggered, this, &MainWindow::onUndo);
    connect(ui->actionRedo, &QAction::triggered, this, &MainWindow::onRedo);
    connect(ui->actionEditOptimize, &QAction::triggered, this, &MainWindow::onEditOptimize);
    connect(ui->actionBessel, &QAction::triggered, this, &MainWindow::onAlignBessel);
    connect(ui->actionLegendre, &QAction::triggered, this, &MainWindow::onAlignLegendre);
    connect(ui->actionKeele_Hoge, &QAction::triggered, this, &MainWindow::onAlignKeele_Hoge);
    connect(ui->actionBullock, &QAction::triggered, this, &MainWindow::onAlignBullock);
    connect(ui->actionModerate_Inf, &QAction::triggered, this, &MainWindow::onAlignModerate_Inf);
    connect(ui->actionBandpass_alignment, &QAction::triggered, this,
            &MainWindow::onBandpassAlignment);
    connect(ui->actionProjectProperties, &QAction::triggered, this,
            &MainWindow::onProjectProperties);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::onAboutAbout);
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
        connect(ui->sealedVolumeDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onSealedVolumeDoubleSpinChanged),
        connect(ui->portedVolumeDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onPortedVolumeDoubleSpinChanged),
        connect(ui->portedResonanceDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onPortedResonanceDoubleSpinChanged),
        connect(ui->portedQualityLossFactorSpinBox, &QSpinBox::valueChanged, this,
                &MainWindow::onPortedQualityLossFactorSpinBoxChanged),
        connect(ui->portedPortsNumberSpinBox, &QSpinBox::valueChanged, this,
                &MainWindow::onPortedPortsNumberSpinChanged),
        connect(ui->portedPortDiameterDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onPortedPortDiameterDoubleSpinChanged),
        connect(ui->portedPortSlotWidthButton, &QPushButton::clicked, this,
                &MainWindow::onPortedSlotPortActivated),
        connect(ui->portedPortSlotWidthDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onPortedSlotWidthDoubleSpinChanged),
        connect(ui->bandPassSealedVolumeDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onBandPassSealedVolumeDoubleSpinChanged),
        connect(ui->bandPassPortedVolumeDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onBandPassPortedVolumeDoubleSpinChanged),
        connect(ui->bandPassPortedResonanceDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onBandPassPortedResonanceDoubleSpinChanged),
        connect(ui->bandPassQualityLossFactorSpinBox, &QSpinBox::valueChanged, this,
                &MainWindow::onBandPassQualityLossFactorSpinBoxChanged),
        connect(ui->bandPassPortsNumberSpinBox, &QSpinBox::valueChanged, this,
                &MainWindow::onBandPassPortNumSpinChanged),
        connect(ui->bandPassPortDiameterDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onBandPassPortDiameterDoubleSpinChanged),
        connect(ui->bandpassPortSlotWidthButton, &QPushButton::clicked, this,
                &MainWindow::onBandPassSlotPortActivated),
        connect(ui->bandpassPortSlotWidthDoubleSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onBandPassSlotWidthDoubleSpinChanged),
    };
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

void MainWindow::refreshSealedTab(const SealedBox &box)
{
    disconnectWidgets();
    showValue(ui->sealedVolumeDoubleSpinBox, box.getVolume());
    drawResponse(sealedPlot, EnclosureResponse(design.speaker, box, design.driverCount));
    connectWidgets();
    saved = false;
}

void MainWindow::refreshPortedTab(const PortedBox &box)
{
    disconnectWidgets();
    showValue(ui->portedVolumeDoubleSpinBox, box.getBoxVolume());
    showValue(ui->portedResonanceDoubleSpinBox, box.getResFreq());
    ui->portedQualityLossFactorSpinBox->setValue(truncatedToInt(box.getQl()));
    ui->portedPortsNumberSpinBox->setValue(portCountForWidget(box.getPortNumber()));
    showValue(ui->portedPortDiameterDoubleSpinBox, box.getPortDiam());
    const bool slot = box.getSlotActivated();
    ui->portedPortSlotWidthButton->setChecked(slot);
    ui->portedPortSlotWidthDoubleSpinBox->setEnabled(slot);
    ui->portedPortSlotHeightLineEdit->setEnabled(slot);
    showValue(ui->portedPortSlotWidthDoubleSpinBox, box.getSlotWidth());
    ui->portedPortSlotHeightLineEdit->setText(oneDecimal(box.getSlotHeight()));
    ui->portedPortLengthLineEdit->setText(oneDecimal(box.getEffectivePortLen()));
    drawResponse(portedPlot, EnclosureResponse(design.speaker, box, design.driverCount));
    connectWidgets();
    saved = false;
}

void MainWindow::refreshBandPassTab(const BandPassBox &box)
{
    disconnectWidgets();
    showValue(ui->bandPassSealedVolumeDoubleSpinBox, box.getSealedVolume());
    showValue(ui->bandPassPortedVolumeDoubleSpinBox, box.getPortedVolume());
    showValue(ui->bandPassPortedResonanceDoubleSpinBox, box.getPortedResFreq());
    ui->bandPassQualityLossFactorSpinBox->setValue(truncatedToInt(box.getQl()));
    ui->bandPassPortsNumberSpinBox->setValue(portCountForWidget(box.getPortNumber()));
    showValue(ui->bandPassPortDiameterDoubleSpinBox, box.getPortDiam());
    const bool slot = box.getSlotActivated();
    ui->bandpassPortSlotWidthButton->setChecked(slot);
    ui->bandpassPortSlotWidthDoubleSpinBox->setEnabled(slot);
    ui->bandpassPortSlotHeightLineEdit->setEnabled(slot);
    showValue(ui->bandpassPortSlotWidthDoubleSpinBox, box.getSlotWidth());
    ui->bandpassPortSlotHeightLineEdit->setText(oneDecimal(box.getSlotHeight()));
    ui->bandPassPortLengthLineEdit->setText(oneDecimal(box.getEffectivePortLen()));
    drawResponse(bandPassPlot, EnclosureResponse(design.speaker, box, design.driverCount));
    connectWidgets();
    saved = false;
}

void MainWindow::refreshTab(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Sealed:
        refreshSealedTab(design.sealedBox);
        break;
    case BoxKind::Ported:
        refreshPortedTab(design.portedBox);
        break;
    case BoxKind::BandPass:
        refreshBandPassTab(design.bandPassBox);
        break;
    }
}

void MainWindow::setDriverCount(int n)
{
    design.driverCount = n;
    ui->numberSpinBox->setValue(n);
    if (design.speaker.isValid()) {
        refreshSealedTab(design.sealedBox);
        refreshPortedTab(design.portedBox);
        refreshBandPassTab(design.bandPassBox);
    }
}

void MainWindow::onCurrentTabChanged(int tab)
{
    undoStack->clear();
    design.tabIndex = tab;
    if (!isBoxKind(tab))
        return;
    enableAlignmentActions(tab);
    refreshTab(BoxKind(tab));
}

void MainWindow::showSpeakerValues(const Speaker &speaker)
{
    ui->splValueLabel->setText(QString::number(speaker.getSpl()));
    ui->fsValueLabel->setText(QString::number(speaker.getFs()));
    ui->qtsValueLabel->setText(QString::number(speaker.getQts()));
    ui->vasValueLabel->setText(QString::number(speaker.getVas()));
    ui->diaValueLabel->setText(QString::number(speaker.getDia()));
    ui->zValueLabel->setText(QString::number(speaker.getZ()));
    ui->vcValueLabel->setText(QString::number(speaker.getVc()));
}

void MainWindow::onCurrentSpeakerChanged(Speaker spk)
{
    showSpeakerValues(spk);
    // A vendor chosen without a model yet: keep the curves of the last driver.
    if (spk.isValid()) {
        refreshSealedTab(design.sealedBox);
        refreshPortedTab(design.portedBox);
        refreshBandPassTab(design.bandPassBox);
    }
}

void MainWindow::onCurrentSealedBoxChanged(SealedBox box)
{
    if (design.speaker.isValid())
        refreshSealedTab(box);
}

void MainWindow::onCurrentPortedBoxChanged(PortedBox box)
{
    if (design.speaker.isValid())
        refreshPortedTab(box);
}

void MainWindow::onCurrentBandPassBoxChanged(BandPassBox box)
{
    if (design.speaker.isValid())
        refreshBandPassTab(box);
}

void MainWindow::setCurrentSpeaker(const Speaker &speaker)
{
    if (speaker.getVendor() == design.speaker.getVendor() &&
        speaker.getModel() == design.speaker.getModel())
        return;
    design.speaker = speaker;
    emit currentSpeakerChanged(design.speaker);
}

void MainWindow::showSpeaker(const Speaker &speaker)
{
    if (!speaker.isValid())
        return;

    const QString vendor = speaker.getVendor();
    const QString model = speaker.getModel();
    const QList<Speaker> ofVendor = SpeakerDatabase::speakersOfVendor(vendor);
    disconnectWidgets();

    if (!ofVendor.isEmpty()) {
        selectItem(ui->vendorComboBox, vendor);
        ui->modelComboBox->clear();
        ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(vendor));

        const auto stored = std::find_if(ofVendor.cbegin(), ofVendor.cend(),
                                         [&](const Speaker &s) { return s.getModel() == model; });
        if (stored != ofVendor.cend() && *stored == speaker) {
            selectItem(ui->modelComboBox, model);
            unsavedSpeaker = false;
        } else {
            QString shownModel = model;
            // The database holds other values under this name: show the project's
            // driver as a variant of it.
            if (stored != ofVendor.cend()) {
                shownModel += QLatin1Char('*');
                design.speaker.setModel(shownModel);
            }
            ui->modelComboBox->addItem(shownModel);
            ui->modelComboBox->setCurrentIndex(ui->modelComboBox->count() - 1);
            unsavedSpeaker = true;
        }
    } else {
        ui->vendorComboBox->insertItem(0, vendor);
        ui->vendorComboBox->setCurrentIndex(0);
        ui->modelComboBox->clear();
        ui->modelComboBox->addItem(model);
        ui->modelComboBox->setCurrentIndex(0);
        unsavedSpeaker = true;
    }

    ui->numberSpinBox->setValue(design.driverCount);
    showSpeakerValues(design.speaker);

    connectWidgets();
    saved = false;
}

bool MainWindow::loadProject(const QString &path)
{
    undoStack->clear();
    disconnectModelSignals();
    disconnectWidgets();

    if (!ProjectFile::importProject(design, path)) {
        updateRecentFiles(path, false);
        connectModelSignals();
        connectWidgets();
        return false;
    }

    // A hand-edited file may carry values the window cannot show; fall back to the
    // first-run ones instead of a count or tab that no widget can represent.
    if (design.driverCount < 1)
        design.driverCount = 1;
    if (!isBoxKind(design.tabIndex))
        design.tabIndex = int(BoxKind::Sealed);

    ProjectFile::setSaveFilePath(path);
    if (!isInAppData(path)) {
        updateRecentFiles(path, true);
        setWindowFilePath(ProjectFile::saveFilePath());
    }

    showSpeaker(design.speaker);
    refreshSealedTab(design.sealedBox);
    refreshPortedTab(design.portedBox);
    refreshBandPassTab(design.bandPassBox);

    connectModelSignals();
    connectWidgets();
    ui->tabWidget->setCurrentIndex(design.tabIndex);

    saved = true;
    return true;
}

void MainWindow::updateRecentFiles(const QString &path, bool insert)
{
    QSettings settings;
    QStringList files = settings.value(recentFilesKey).toStringList();
    files.removeAll(path);
    if (insert)
        files.prepend(path);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    settings.setValue(recentFilesKey, files);
    updateRecentFileActions();
}

void MainWindow::updateRecentFileActions()
{
    QSettings settings;
    const QStringList files = settings.value(recentFilesKey).toStringList();
    const int count = int(std::min<qsizetype>(files.size(), MaxRecentFiles));
    for (int i = 0; i < count; ++i) {
        // A literal '&' in a file name would otherwise be taken as a mnemonic.
        QString name = QFileInfo(files[i]).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        recentFileActions[i]->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1), name));
        recentFileActions[i]->setData(files[i]);
        recentFileActions[i]->setVisible(true);
    }
    for (int i = count; i < MaxRecentFiles; ++i)
        recentFileActions[i]->setVisible(false);
}

void MainWindow::onOpenRecentActionTriggered()
{
    if (!saved && QMessageBox::question(this, tr("Project not saved"),
                                        tr("Current project has not been saved. Continue anyway?"),
                                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    if (!loadProject(action->data().toString()))
        QMessageBox::warning(this, tr("Warning"), tr("Could not open project!"));
}

void MainWindow::onUndo()
{
    if (undoStack->canUndo())
        undoStack->undo();
}

void MainWindow::onRedo()
{
    if (undoStack->canRedo())
        undoStack->redo();
}

void MainWindow::onNumberSpinChanged(int number)
{
    // setDriverCount shows the count with the notifications connected; the spin box's
    // report of that change finds the count already equal and pushes nothing.
    if (number != design.driverCount)
        undoStack->push(new NumberCommand(*this, design.driverCount, number));
}

void MainWindow::onSealedVolumeDoubleSpinChanged(double val)
{
    undoStack->push(new SealedVolumeCommand(*this, design.sealedBox.getVolume(), val));
}

void MainWindow::onPortedVolumeDoubleSpinChanged(double val)
{
    undoStack->push(new PortedVolumeCommand(*this, design.portedBox.getBoxVolume(), val));
}

void MainWindow::onPortedResonanceDoubleSpinChanged(double val)
{
    undoStack->push(new PortedResFreqCommand(*this, design.portedBox.getResFreq(), val));
}

void MainWindow::onPortedQualityLossFactorSpinBoxChanged(int val)
{
    undoStack->push(new PortedQualityCommand(*this, truncatedToInt(design.portedBox.getQl()), val));
}

void MainWindow::onPortedPortsNumberSpinChanged(int val)
{
    undoStack->push(new PortedPortNumberCommand(
        *this, portCountForWidget(design.portedBox.getPortNumber()), val));
}

void MainWindow::onPortedPortDiameterDoubleSpinChanged(double val)
{
    undoStack->push(new PortedPortDiamCommand(*this, design.portedBox.getPortDiam(), val));
}

void MainWindow::onPortedSlotWidthDoubleSpinChanged(double val)
{
    undoStack->push(new PortedSlotWidthCommand(*this, design.portedBox.getSlotWidth(), val));
}

void MainWindow::onPortedSlotPortActivated(bool checked)
{
    undoStack->push(new PortedSlotPortCommand(*this, design.portedBox.getSlotActivated(), checked));
}

void MainWindow::onBandPassSealedVolumeDoubleSpinChanged(double val)
{
    undoStack->push(new BPSealedVolumeCommand(*this, design.bandPassBox.getSealedVolume(), val));
}

void MainWindow::onBandPassPortedVolumeDoubleSpinChanged(double val)
{
    undoStack->push(new BPPortedVolumeCommand(*this, design.bandPassBox.getPortedVolume(), val));
}

void MainWindow::onBandPassPortedResonanceDoubleSpinChanged(double val)
{
    undoStack->push(new BPPortedResFreqCommand(*this, design.bandPassBox.getPortedResFreq(), val));
}

void MainWindow::onBandPassQualityLossFactorSpinBoxChanged(int val)
{
    undoStack->push(new BPQualityCommand(*this, truncatedToInt(design.bandPassBox.getQl()), val));
}

void MainWindow::onBandPassPortNumSpinChanged(int val)
{
    undoStack->push(new BPPortedPortNumberCommand(
        *this, portCountForWidget(design.bandPassBox.getPortNumber()), val));
}

void MainWindow::onBandPassPortDiameterDoubleSpinChanged(double val)
{
    undoStack->push(new BPPortedPortDiamCommand(*this, design.bandPassBox.getPortDiam(), val));
}

void MainWindow::onBandPassSlotWidthDoubleSpinChanged(double val)
{
    undoStack->push(new BPPortedSlotWidthCommand(*this, design.bandPassBox.getSlotWidth(), val));
}

void MainWindow::onBandPassSlotPortActivated(bool checked)
{
    undoStack->push(
        new BPPortedSlotPortCommand(*this, design.bandPassBox.getSlotActivated(), checked));
}

void MainWindow::applyVendor(const QString &vendor, const Speaker &speaker)
{
    selectItem(ui->vendorComboBox, vendor);
    ui->modelComboBox->clear();
    ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(vendor));
    if (speaker.getVendor() == vendor) {
        selectItem(ui->modelComboBox, speaker.getModel());
        setCurrentSpeaker(SpeakerDatabase::findSpeaker(vendor, speaker.getModel()));
    } else {
        // No model chosen yet: the current speaker is the invalid default until one is.
        ui->modelComboBox->insertItem(0, QStringLiteral("?"));
        ui->modelComboBox->setCurrentIndex(0);
        setCurrentSpeaker(Speaker());
    }
}

void MainWindow::applyModel(const QString &model)
{
    selectItem(ui->modelComboBox, model);
    if (ui->modelComboBox->count() > 0 && ui->modelComboBox->itemText(0) == QLatin1String("?") &&
        ui->modelComboBox->currentIndex() != 0)
        ui->modelComboBox->removeItem(0);
    setCurrentSpeaker(SpeakerDatabase::findSpeaker(ui->vendorComboBox->currentText(), model));
}

// An applied alignment clears the reason a refused one left in the status bar. A
// refused one pushes nothing and leaves the tab as it is, so the box is only announced
// when the rule was applied.
bool MainWindow::reportAlignment(const AlignmentOptimizer &optimizer, bool applied)
{
    if (applied)
        ui->statusBar->clearMessage();
    else if (optimizer.refusal().reason != AlignmentRefusal::None)
        ui->statusBar->showMessage(refusalText(optimizer.refusal()), refusalMessageTimeout);
    return applied;
}

void MainWindow::runPortedAlignment(bool (AlignmentOptimizer::*rule)())
{
    if (ui->tabWidget->currentWidget() != ui->portedTab)
        return;
    AlignmentOptimizer optimizer(design.speaker, design.portedBox, design.driverCount,
                                 &alignmentCommands);
    if (reportAlignment(optimizer, (optimizer.*rule)()))
        emit currentPortedBoxChanged(design.portedBox);
}

void MainWindow::onAlignBessel()
{
    runPortedAlignment(&AlignmentOptimizer::alignBessel);
}

void MainWindow::onAlignLegendre()
{
    runPortedAlignment(&AlignmentOptimizer::alignLegendre);
}

void MainWindow::onAlignKeele_Hoge()
{
    runPortedAlignment(&AlignmentOptimizer::alignKeeleHoge);
}

void MainWindow::onAlignBullock()
{
    runPortedAlignment(&AlignmentOptimizer::alignBullock);
}

void MainWindow::onAlignModerate_Inf()
{
    runPortedAlignment(&AlignmentOptimizer::alignZbinden);
}

void MainWindow::onEditOptimize()
{
    QWidget *page = ui->tabWidget->currentWidget();
    if (page == ui->sealedTab) {
        AlignmentOptimizer optimizer(design.speaker, design.sealedBox, design.driverCount,
                                     &alignmentCommands);
        if (reportAlignment(optimizer, optimizer.optimize()))
            emit currentSealedBoxChanged(design.sealedBox);
    } else if (page == ui->portedTab) {
        runPortedAlignment(&AlignmentOptimizer::optimize);
    } else {
        AlignmentOptimizer optimizer(design.speaker, design.bandPassBox, design.driverCount,
                                     &alignmentCommands);
        if (reportAlignment(optimizer, optimizer.optimize()))
            emit currentBandPassBoxChanged(design.bandPassBox);
    }
}

void MainWindow::onBandpassAlignment()
{
    if (raiseOpenDialog(bandpassDialog))
        return;
    bandpassDialog = new BandpassDialog(this);
    connect(bandpassDialog, &BandpassDialog::optimizeRequested, this,
            &MainWindow::onBandpassOptimizeRequested);
    connect(bandpassDialog, &BandpassDialog::optimizeCancelled, this,
            &MainWindow::onBandpassOptimizeCancelled);
    bandpassDialog->show();
}

void MainWindow::onBandpassOptimizeRequested(double s, double pa)
{
    if (ui->tabWidget->currentWidget() == ui->bandpassTab) {
        AlignmentOptimizer optimizer(design.speaker, design.bandPassBox, design.driverCount,
                                     &alignmentCommands);
        if (reportAlignment(optimizer, optimizer.alignBandpass(s, pa)))
            emit currentBandPassBoxChanged(design.bandPassBox);
    }
    closeDialog(bandpassDialog, this);
}

void MainWindow::onBandpassOptimizeCancelled()
{
    closeDialog(bandpassDialog, this);
}

void MainWindow::onProjectProperties()
{
    if (raiseOpenDialog(propertiesDialog))
        return;
    propertiesDialog = new PropertiesDialog(this);
    propertiesDialog->setTitle(design.properties.getTitle());
    propertiesDialog->setNote(design.properties.getNote());
    connect(propertiesDialog, &QDialog::accepted, this, &MainWindow::onPropertiesAccepted);
    connect(propertiesDialog, &QDialog::rejected, this, &MainWindow::onPropertiesRejected);
    propertiesDialog->show();
}

void MainWindow::onPropertiesAccepted()
{
    if (!propertiesDialog)
        return;
    const QString title = propertiesDialog->getTitle();
    const QString note = propertiesDialog->getNote();
    if (title != design.properties.getTitle() || note != design.properties.getNote())
        saved = false;
    design.properties.setTitle(title);
    design.properties.setNote(note);
    closeDialog(propertiesDialog, this);
}

void MainWindow::onPropertiesRejected()
{
    closeDialog(propertiesDialog, this);
}

QString MainWindow::refusalText(const AlignmentRefusal &refusal)
{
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
        return tr("Zbinden alignment refused: it needs a driver Qts above 0.139, and this "
                  "driver's Qts is %1.")
            .arg(qts);
    case AlignmentRefusal::BandpassQts:
        return tr("Bandpass alignment refused: with this ripple and gain the driver Qts must be "
                  "below %1, and this driver's Qts is %2.")
            .arg(QLocale().toString(refusal.limit, 'f', 3), qts);
    case AlignmentRefusal::SealedQts:
        return tr("Optimization refused: a sealed box reaches a total Q of 0.707 only with a "
                  "driver Qts below 0.707, and this driver's Qts is %1.")
            .arg(qts);
    case AlignmentRefusal::Unusable:
        return tr("Alignment refused: it gives no usable enclosure for a driver Qts of %1.")
            .arg(qts);
    }
    return QString();
}

QString MainWindow::databaseProblemText(const SpeakerDatabase::Problem &problem)
{
    QString text;
    switch (problem.kind) {
    case SpeakerDatabase::Problem::None:
        return QString();
    case SpeakerDatabase::Problem::Damaged:
        text = tr("The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to "
                  "the database cannot be saved until it is repaired or removed.");
        break;
    case SpeakerDatabase::Problem::Refused:
        text = tr("The loudspeaker database %1 was refused (%2). It is left unchanged; changes to "
                  "the database cannot be saved until it is repaired or removed.");
        break;
    case SpeakerDatabase::Problem::Unreadable:
        text = tr("The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes "
                  "to the database cannot be saved until it is repaired or removed.");
        break;
    }
    return text.arg(QDir::toNativeSeparators(problem.path), problem.detail);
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
