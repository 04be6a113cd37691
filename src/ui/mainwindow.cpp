#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "config.h"
#include "db/speakerdatabase.h"
#include "export/exportfiles.h"
#include "export/exportmessages.h"
#include "export/gnuplotexport.h"
#include "export/report.h"
#include "export/scadexport.h"
#include "model/alignmentoptimizer.h"
#include "model/boxkind.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "project/projectfile.h"
#include "ui/bandpassdialog.h"
#include "ui/commands.h"
#include "ui/listdialog.h"
#include "ui/numberspinbox.h"
#include "ui/plot.h"
#include "ui/propertiesdialog.h"
#include "ui/scaddialog.h"
#include "ui/searchdialog.h"
#include "ui/speakerdialog.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString geometryKey = QStringLiteral("windowGeometry");
const QString recentFilesKey = QStringLiteral("recentFileList");
// The model box's first item while a vendor is chosen and none of its models yet.
const QString noModel = QStringLiteral("?");
// How long a refused alignment's reason stays in the status bar, in milliseconds.
constexpr int refusalMessageTimeout = 15000;
// How long "saved" stays in the status bar, in milliseconds.
constexpr int savedMessageTimeout = 5000;
const QLatin1String projectSuffix(".vnp");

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
    return NumberText::format(value, 'f', 1);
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

// A port that cannot be built is said beside the port fields, in the words the exports
// use when they refuse it; the box keeps the values the model computes.
void showPortWarning(QWidget *warning, QLabel *text, const QString &message)
{
    text->setText(message);
    warning->setVisible(!message.isEmpty());
}

// Computed values are shown, not entered: read-only, on the window's colour instead of
// the white of an input field, and still selectable for copying.
void showAsComputed(QLineEdit *field)
{
    field->setReadOnly(true);
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    field->setPalette(palette);
}

// The form's key (Ctrl+U, Ctrl+R) first, then the platform's own keys for the same
// command.
void addStandardKeys(QAction *action, QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys = action->shortcuts();
    const QList<QKeySequence> standard = QKeySequence::keyBindings(key);
    for (const QKeySequence &sequence : standard) {
        if (!keys.contains(sequence))
            keys << sequence;
    }
    action->setShortcuts(keys);
}

// The port air velocity above which port noise is to be expected (m/s, peak).
constexpr double portNoiseVelocity = 17.0;

const std::vector<double> &frequencyGrid()
{
    static const std::vector<double> grid = EnclosureResponse::frequencyGrid(10.0, 1000.0);
    return grid;
}

// The plot's graph for this box: the relative response as ever, or a quantity of the
// analysis with its limit line, or the reason why it cannot be drawn.
template <typename B>
void drawChart(Plot *plot, const Design &design, const B &box)
{
    using Quantity = EnclosureAnalysis::Quantity;
    const Quantity quantity = plot->getQuantity();
    if (quantity == Quantity::Response) {
        plot->setPoints(EnclosureResponse(design.speaker, box, design.driverCount)
                            .sample(plot->getMinFrequency(), plot->getMaxFrequency()));
        plot->updateCutoffMarker();
        return;
    }
    const EnclosureAnalysis analysis(design.speaker, box, design.driverCount, design.inputPower);
    QList<QPointF> points;
    const EnclosureAnalysis::Missing missing = analysis.curve(quantity, frequencyGrid(), points);
    double limit = std::numeric_limits<double>::quiet_NaN();
    QString limitText;
    const QLocale locale;
    if (missing == EnclosureAnalysis::Missing::None) {
        if (quantity == Quantity::Excursion && design.speaker.getXmax() > 0) {
            limit = design.speaker.getXmax();
            limitText = Plot::tr("Xmax %1 mm").arg(locale.toString(limit, 'g', 6));
        } else if (quantity == Quantity::PortVelocity) {
            limit = portNoiseVelocity;
            limitText = Plot::tr("%1 m/s").arg(locale.toString(limit, 'g', 6));
        } else if (quantity == Quantity::MaxPower && analysis.getThermalLimit() > 0) {
            limit = analysis.getThermalLimit();
            limitText = Plot::tr("N·Pe %1 W").arg(locale.toString(limit, 'g', 6));
        }
    }
    plot->setLimit(limit, limitText);
    plot->setPoints(points);
    plot->setMessage(Plot::missingText(missing));
}

// The graphs that change with the input power.
bool dependsOnPower(EnclosureAnalysis::Quantity quantity)
{
    using Quantity = EnclosureAnalysis::Quantity;
    return quantity == Quantity::Spl || quantity == Quantity::Excursion ||
           quantity == Quantity::PortVelocity;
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

QString homeDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void showWarning(QWidget *parent, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, MainWindow::tr("Warning"), text, QMessageBox::Ok, parent);
    box.setInformativeText(details);
    box.exec();
}

int itemOf(const QComboBox *box, const QString &text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void selectItem(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(itemOf(box, text));
}

void removeItem(QComboBox *box, const QString &text)
{
    const int index = itemOf(box, text);
    if (index >= 0)
        box->removeItem(index);
}

bool hasNoModelItem(const QComboBox *models)
{
    return models->count() > 0 && models->itemText(0) == noModel;
}

bool sameIdentity(const Speaker &a, const Speaker &b)
{
    return a.getVendor() == b.getVendor() && a.getModel() == b.getModel();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), saved(true), speakerModifyMode(false),
      speakerDialog(nullptr), searchDialog(nullptr), propertiesDialog(nullptr), listDialog(nullptr),
      bandpassDialog(nullptr), sealedPlot(nullptr), portedPlot(nullptr),
      bandPassPlot(nullptr), graphBoxes{}, inputPowerSpinBox(nullptr), unsavedSpeaker(false),
      speakerMacroOpen(false), undoStack(new QUndoStack(this)),
      alignmentCommands(*undoStack, *this), recentFileActions{}
{
    // The driver file is merged or read on a worker while the widgets are built; a large
    // one takes as long as building them.
    SpeakerDatabase::prepareUserDatabase();
    ui->setupUi(this);
    showProjectPath(QString());

    createRecentFilesMenu();
    raiseSpinBoxMaxima();
    setMinimumWidth(800);
    ui->menuBar->setMinimumWidth(800);
    restoreWindowGeometry();
    ui->mainToolBar->setFloatable(false);
    ui->mainToolBar->setMovable(false);
    createPlots();
    setUpComputedFields();
    addStandardKeys(ui->actionUndo, QKeySequence::Undo);
    addStandardKeys(ui->actionRedo, QKeySequence::Redo);
    createInputPowerField();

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
    // Inside a macro the index stays put; it moves when the macro ends or the stack is
    // cleared, and either way no macro of a vendor change is open any more.
    connect(undoStack, &QUndoStack::indexChanged, this, [this] { speakerMacroOpen = false; });

    // When nothing can be loaded (the first run, a missing or damaged file) the design
    // keeps its first-run values: one driver, the sealed tab. A missing file named on
    // the command line is a new project at that path.
    const QString path = ProjectFile::saveFilePath();
    ProjectFile::Problem problem;
    bool loaded = loadProject(path, &problem);
    if (!loaded && problem.kind != ProjectFile::Problem::NotFound) {
        QString message = openProblemText(path, problem);
        // A file named on the command line that is no project (a text, a picture, a
        // folder) is neither shown nor written over: the window starts as without it.
        if (path != ProjectFile::defaultSaveFilePath()) {
            ProjectFile::setSaveFilePath(QString());
            loaded = loadProject(ProjectFile::saveFilePath());
            message += QLatin1Char(' ') + tr("The file is left as it is; Save keeps your work in "
                                             "the program's own save file.");
        }
        ui->statusBar->showMessage(message);
    }
    showProjectPath(ProjectFile::saveFilePath());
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
    showInputPower();
    ui->tabWidget->setCurrentIndex(design.tabIndex);
    enableAlignmentActions(design.tabIndex);

    showSpeaker(design.speaker);
    refreshSealedTab(design.sealedBox);
    refreshPortedTab(design.portedBox);
    refreshBandPassTab(design.bandPassBox);
    setSaved(true);

    connectActions();
    connectWidgets();
    connectModelSignals();
}

MainWindow::~MainWindow()
{
    // The stack outlives this part of the window: its clearing on destruction must not
    // reach a window that is gone.
    undoStack->disconnect(this);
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
    using Quantity = EnclosureAnalysis::Quantity;
    const auto makePlot = [this](BoxKind kind, QWidget *container, const QString &title,
                                 const char *name, const char *choiceName) {
        auto *layout = new QVBoxLayout(container);
        // The chart takes the room the fields leave; on a 1024×700 screen that is about
        // 250 pixels in height.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *choiceRow = new QHBoxLayout;
        auto *choice = new QComboBox(container);
        choice->setObjectName(QLatin1String(choiceName));
        for (Quantity quantity : EnclosureAnalysis::allQuantities) {
            // A sealed box has no port.
            if (quantity == Quantity::PortVelocity && kind == BoxKind::Sealed)
                continue;
            choice->addItem(Plot::titleOf(quantity), int(quantity));
        }
        auto *label = new QLabel(tr("Graph:"), container);
        label->setBuddy(choice);
        choiceRow->addWidget(label);
        choiceRow->addWidget(choice);
        choiceRow->addStretch();
        layout->addLayout(choiceRow);

        auto *plot = new Plot(title, container);
        plot->setObjectName(QLatin1String(name));
        plot->setMinimumSize(400, 240);
        layout->addWidget(plot, 1);
        graphBoxes[int(kind)] = choice;
        connect(choice, &QComboBox::currentIndexChanged, this,
                [this, kind](int index) { onGraphChosen(kind, index); });
        return plot;
    };
    sealedPlot =
        makePlot(BoxKind::Sealed, ui->sealedVolumePlotWidget,
                 tr("Sealed volume frequency response"), "sealedPlot", "sealedGraphComboBox");
    portedPlot =
        makePlot(BoxKind::Ported, ui->portedPlotWidget, tr("Ported volume frequency response"),
                 "portedPlot", "portedGraphComboBox");
    bandPassPlot = makePlot(BoxKind::BandPass, ui->bandpassPlotWidget,
                            tr("Bandpass volumes frequency response"), "bandPassPlot",
                            "bandPassGraphComboBox");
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
    inputPowerSpinBox->setToolTip(
        tr("The amplifier power that the SPL, excursion and port velocity graphs are drawn for"));
    auto *label = new QLabel(tr("Input power:"), this);
    label->setBuddy(inputPowerSpinBox);
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->addWidget(label);
    ui->mainToolBar->addWidget(inputPowerSpinBox);
}

void MainWindow::showInputPower()
{
    const QSignalBlocker blocker(inputPowerSpinBox);
    showValue(inputPowerSpinBox, design.inputPower);
}

void MainWindow::drawChart(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Sealed:
        ::drawChart(sealedPlot, design, design.sealedBox);
        break;
    case BoxKind::Ported:
        ::drawChart(portedPlot, design, design.portedBox);
        break;
    case BoxKind::BandPass:
        ::drawChart(bandPassPlot, design, design.bandPassBox);
        break;
    }
}

// A view of the design, not an edit of it: no undo command, the saved flag stays.
void MainWindow::onGraphChosen(BoxKind kind, int index)
{
    if (index < 0)
        return;
    const auto quantity =
        EnclosureAnalysis::Quantity(graphBoxes[int(kind)]->itemData(index).toInt());
    plotOf(kind)->setQuantity(quantity);
    drawChart(kind);
}

void MainWindow::fillSpeakerBoxes()
{
    ui->vendorComboBox->addItems(SpeakerDatabase::vendors());
    ui->vendorComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->vendorComboBox->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(ui->vendorComboBox->currentText()));
    ui->modelComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->modelComboBox->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    shownVendor = ui->vendorComboBox->currentText();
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

void MainWindow::setUpComputedFields()
{
    for (QLineEdit *field : {ui->portedPortSlotHeightLineEdit, ui->portedPortLengthLineEdit,
                             ui->bandpassPortSlotHeightLineEdit, ui->bandPassPortLengthLineEdit})
        showAsComputed(field);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QPixmap icon =
        style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize);
    for (QLabel *label : {ui->portedPortWarningIconLabel, ui->bandPassPortWarningIconLabel})
        label->setPixmap(icon);
    ui->portedPortWarning->hide();
    ui->bandPassPortWarning->hide();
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
    connect(ui->actionProjectSave, &QAction::triggered, this, &MainWindow::onProjectSave);
    connect(ui->actionProjectExport, &QAction::triggered, this, &MainWindow::onProjectExport);
    connect(ui->actionProjectImport, &QAction::triggered, this, &MainWindow::onProjectImport);
    connect(ui->actionProjectQuit, &QAction::triggered, this, &MainWindow::onProjectQuit);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::onAboutAbout);
    connect(ui->actionSpeakerNew, &QAction::triggered, this, &MainWindow::onSpeakerNew);
    connect(ui->actionSpeakerModify, &QAction::triggered, this, &MainWindow::onSpeakerModify);
    connect(ui->actionSpeakerRemove, &QAction::triggered, this, &MainWindow::onSpeakerRemove);
    connect(ui->actionSpeakerSearch, &QAction::triggered, this, &MainWindow::onSpeakerSearch);
    connectExportActions();
}

// Group B, the change notifications. Each pair is made once: a group that is connected
// already stays as it is, and disconnecting cuts exactly the handles made here.
void MainWindow::connectWidgets()
{
    if (!widgetConnections.isEmpty())
        return;
    widgetConnections = {
        connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onCurrentTabChanged),
        connect(ui->vendorComboBox, &QComboBox::textActivated, this, &MainWindow::onVendorChanged),
        connect(ui->modelComboBox, &QComboBox::textActivated, this, &MainWindow::onModelChanged),
        connect(ui->numberSpinBox, &QSpinBox::valueChanged, this, &MainWindow::onNumberSpinChanged),
        connect(inputPowerSpinBox, &QDoubleSpinBox::valueChanged, this,
                &MainWindow::onInputPowerDoubleSpinChanged),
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
    ::drawChart(sealedPlot, design, box);
    connectWidgets();
    setSaved(false);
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
    showPortWarning(ui->portedPortWarning, ui->portedPortWarningLabel,
                    ExportMessages::portText(box));
    ::drawChart(portedPlot, design, box);
    connectWidgets();
    setSaved(false);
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
    showPortWarning(ui->bandPassPortWarning, ui->bandPassPortWarningLabel,
                    ExportMessages::portText(box));
    ::drawChart(bandPassPlot, design, box);
    connectWidgets();
    setSaved(false);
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

void MainWindow::setInputPower(double watts)
{
    design.inputPower = watts;
    showInputPower();
    for (BoxKind kind : {BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass}) {
        if (dependsOnPower(plotOf(kind)->getQuantity()))
            drawChart(kind);
    }
    setSaved(false);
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
    ui->splValueLabel->setText(NumberText::format(speaker.getSpl()));
    ui->fsValueLabel->setText(NumberText::format(speaker.getFs()));
    ui->qtsValueLabel->setText(NumberText::format(speaker.getQts()));
    ui->vasValueLabel->setText(NumberText::format(speaker.getVas()));
    ui->diaValueLabel->setText(NumberText::format(speaker.getDia()));
    ui->zValueLabel->setText(NumberText::format(speaker.getZ()));
    ui->vcValueLabel->setText(NumberText::format(speaker.getVc()));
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
    // The question about a driver not stored concerns the driver shown.
    unsavedSpeaker = false;
    updateSpeakerActions();
    emit currentSpeakerChanged(design.speaker);
}

void MainWindow::showSpeaker(const Speaker &speaker)
{
    updateSpeakerActions();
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
        // Shown once, also when the window shows the same driver again.
        if (itemOf(ui->vendorComboBox, vendor) < 0)
            ui->vendorComboBox->insertItem(0, vendor);
        selectItem(ui->vendorComboBox, vendor);
        ui->modelComboBox->clear();
        ui->modelComboBox->addItem(model);
        ui->modelComboBox->setCurrentIndex(0);
        unsavedSpeaker = true;
    }

    ui->numberSpinBox->setValue(design.driverCount);
    showSpeakerValues(design.speaker);
    shownVendor = ui->vendorComboBox->currentText();

    connectWidgets();
    setSaved(false);
}

bool MainWindow::loadProject(const QString &path, ProjectFile::Problem *problem)
{
    undoStack->clear();
    disconnectModelSignals();
    disconnectWidgets();

    if (!ProjectFile::importProject(design, path, problem)) {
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
    if (!isInAppData(path))
        updateRecentFiles(path, true);
    showProjectPath(path);

    showSpeaker(design.speaker);
    showInputPower();
    refreshSealedTab(design.sealedBox);
    refreshPortedTab(design.portedBox);
    refreshBandPassTab(design.bandPassBox);

    connectModelSignals();
    connectWidgets();
    ui->tabWidget->setCurrentIndex(design.tabIndex);

    setSaved(true);
    return true;
}

void MainWindow::updateRecentFiles(const QString &path, bool insert)
{
    QSettings settings;
    const QStringList before = settings.value(recentFilesKey).toStringList();
    QStringList files = before;
    files.removeAll(path);
    if (insert)
        files.prepend(path);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    // Unchanged, the settings file is not written again (every start without a saved
    // design comes here).
    if (files != before)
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

void MainWindow::setSaved(bool value)
{
    saved = value;
    setWindowModified(!value);
}

void MainWindow::showProjectPath(const QString &path)
{
    const QString file = isInAppData(path) ? QString() : path;
    setWindowFilePath(file);
    const QString program = QGuiApplication::applicationDisplayName();
    setWindowTitle(file.isEmpty()
                       ? program + QLatin1String("[*]")
                       : QStringLiteral("%1[*] - %2").arg(QFileInfo(file).fileName(), program));
}

// Writes the design to the save file. A failure is shown, and the design stays unsaved.
bool MainWindow::saveDesign()
{
    const QString path = ProjectFile::saveFilePath();
    ProjectFile::Problem problem;
    if (!ProjectFile::saveProject(design, &problem)) {
        reportSaveFailure(path, problem);
        return false;
    }
    setSaved(true);
    if (!isInAppData(path))
        updateRecentFiles(path, true);
    ui->statusBar->showMessage(tr("Project saved to %1.").arg(QDir::toNativeSeparators(path)),
                               savedMessageTimeout);
    return true;
}

// Asked before unsaved work would be lost. True when the caller may go on: the work
// was saved, or the user chose to discard it.
bool MainWindow::confirmUnsavedWork()
{
    if (saved)
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Project not saved"),
        tr("The current project has not been saved. Do you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return saveDesign();
    return answer == QMessageBox::Discard;
}

void MainWindow::openProject(const QString &path)
{
    ProjectFile::Problem problem;
    if (loadProject(path, &problem)) {
        ui->statusBar->clearMessage();
        return;
    }
    const QString reason = openProblemText(path, problem);
    ui->statusBar->showMessage(reason);
    showWarning(this, tr("Could not open project!"), reason);
}

void MainWindow::reportSaveFailure(const QString &path, const ProjectFile::Problem &problem)
{
    const QString reason = saveProblemText(path, problem);
    ui->statusBar->showMessage(reason);
    showWarning(this, tr("Could not save project!"), reason);
}

void MainWindow::onProjectSave()
{
    saveDesign();
}

void MainWindow::onProjectExport()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Export File"),
                                                homeDir() + QLatin1Char('/') + tr("untitled.vnp"),
                                                tr("Ventaro project (*.vnp)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(projectSuffix)) {
        path += projectSuffix;
        // The dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(path) &&
            QMessageBox::question(this, tr("Export File"),
                                  tr("%1 already exists. Do you want to replace it?")
                                      .arg(QDir::toNativeSeparators(path)),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    ProjectFile::Problem problem;
    if (!ProjectFile::exportProject(path, design, &problem)) {
        reportSaveFailure(path, problem);
        return;
    }
    // A copy: Save keeps writing the project's own file, and the work is as saved as it was.
    updateRecentFiles(path, true);
    ui->statusBar->showMessage(
        tr("A copy of the project was saved to %1.").arg(QDir::toNativeSeparators(path)),
        savedMessageTimeout);
}

void MainWindow::onProjectImport()
{
    if (!confirmUnsavedWork())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Import File"), homeDir(),
                                                      tr("Ventaro project (*.vnp)"));
    if (path.isEmpty())
        return;
    openProject(path);
}

void MainWindow::onOpenRecentActionTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // Read before the question: saving there moves the saved file to the top of the
    // list, and the entries change under the action.
    const QString path = action->data().toString();
    if (!confirmUnsavedWork())
        return;
    openProject(path);
}

void MainWindow::onProjectQuit()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (confirmUnsavedWork())
        event->accept();
    else
        event->ignore();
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

void MainWindow::onInputPowerDoubleSpinChanged(double watts)
{
    if (watts != design.inputPower)
        undoStack->push(new InputPowerCommand(*this, design.inputPower, watts));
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
        const Speaker stored = SpeakerDatabase::findSpeaker(vendor, speaker.getModel());
        if (stored.isValid() || !speaker.isValid()) {
            selectItem(ui->modelComboBox, speaker.getModel());
            setCurrentSpeaker(stored);
        } else {
            // A driver that was shown but not stored comes back as it was, unstored.
            setCurrentSpeaker(speaker);
            showSpeaker(speaker);
        }
    } else {
        // No model chosen yet: the current speaker is the invalid default until one is.
        ui->modelComboBox->insertItem(0, noModel);
        ui->modelComboBox->setCurrentIndex(0);
        setCurrentSpeaker(Speaker());
    }
    shownVendor = ui->vendorComboBox->currentText();
}

void MainWindow::applyModel(const QString &model)
{
    QComboBox *models = ui->modelComboBox;
    if (model.isEmpty()) {
        // The first pick after a vendor change or a removal is undone: no model again.
        if (!hasNoModelItem(models))
            models->insertItem(0, noModel);
        models->setCurrentIndex(0);
        setCurrentSpeaker(Speaker());
        return;
    }
    selectItem(models, model);
    if (models->currentIndex() < 0) {
        // A model no longer listed (a driver not stored that the user let go): none.
        applyModel(QString());
        return;
    }
    if (hasNoModelItem(models) && models->currentIndex() != 0)
        models->removeItem(0);
    setCurrentSpeaker(SpeakerDatabase::findSpeaker(ui->vendorComboBox->currentText(), model));
}

void MainWindow::updateSpeakerActions()
{
    // Nothing to change or remove while no driver is chosen.
    const bool valid = design.speaker.isValid();
    ui->actionSpeakerModify->setEnabled(valid);
    ui->actionSpeakerRemove->setEnabled(valid);
}

// Lists the database's vendors and the models of vendor again and selects vendor and
// model; an empty model selects the "?" item. A vendor or model the database lacks (that
// of a driver shown but not stored) keeps its item.
void MainWindow::listSpeakers(const QString &vendor, const QString &model)
{
    QStringList vendors = SpeakerDatabase::vendors();
    if (!vendor.isEmpty() && !vendors.contains(vendor))
        vendors.prepend(vendor);
    ui->vendorComboBox->clear();
    ui->vendorComboBox->addItems(vendors);
    selectItem(ui->vendorComboBox, vendor);
    shownVendor = ui->vendorComboBox->currentText();

    QStringList models = SpeakerDatabase::modelsOfVendor(shownVendor);
    if (!model.isEmpty() && !models.contains(model))
        models.append(model);
    ui->modelComboBox->clear();
    ui->modelComboBox->addItems(models);
    if (!model.isEmpty()) {
        selectItem(ui->modelComboBox, model);
    } else if (ui->vendorComboBox->currentIndex() >= 0) {
        ui->modelComboBox->insertItem(0, noModel);
        ui->modelComboBox->setCurrentIndex(0);
    }
}

// The current driver is shown but not stored: asks whether to store it before another
// one is chosen; if not, its items leave the boxes. False when it was to be stored and
// the database could not take it: the driver then stays the current one.
bool MainWindow::resolveUnsavedSpeaker()
{
    const QString vendor = design.speaker.getVendor();
    const QString model = design.speaker.getModel();
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Unsaved speaker"),
        tr("Speaker driver %1 is not present in the database. Do you want to insert it before "
           "to continue?")
            .arg(model),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        if (!SpeakerDatabase::insertOrReplace(vendor, model, design.speaker)) {
            reportDatabaseWriteFailure();
            return false;
        }
    } else {
        if (SpeakerDatabase::speakersOfVendor(vendor).isEmpty())
            removeItem(ui->vendorComboBox, vendor);
        removeItem(ui->modelComboBox, model);
    }
    unsavedSpeaker = false;
    return true;
}

void MainWindow::endSpeakerMacro()
{
    if (!speakerMacroOpen)
        return;
    speakerMacroOpen = false;
    undoStack->endMacro();
}

void MainWindow::reportDatabaseWriteFailure()
{
    const SpeakerDatabase::Problem problem = SpeakerDatabase::userDatabaseProblem();
    const QString file = QDir::toNativeSeparators(SpeakerDatabase::userDatabasePath());
    QString reason;
    if (!problem.isEmpty())
        reason = databaseProblemText(problem);
    else if (SpeakerDatabase::lastEditFailure() == SpeakerDatabase::EditFailure::Locked)
        reason =
            tr("Another program kept the loudspeaker database %1 locked; try again.").arg(file);
    else
        reason = tr("The loudspeaker database %1 could not be written.").arg(file);
    ui->statusBar->showMessage(tr("The change was not stored. %1").arg(reason));
}

// A vendor change and the model pick that follows are one undo step: the macro begun
// here ends with the pick (onModelChanged).
void MainWindow::onVendorChanged(QString vendor)
{
    const QString previous = shownVendor;
    if (vendor == design.speaker.getVendor() || vendor == previous)
        return;
    if (unsavedSpeaker && !resolveUnsavedSpeaker()) {
        selectItem(ui->vendorComboBox, previous);
        return;
    }
    // An earlier vendor change still waiting for its model becomes a step of its own.
    endSpeakerMacro();
    undoStack->beginMacro(QObject::tr("changing loudspeaker"));
    speakerMacroOpen = true;
    undoStack->push(new VendorCommand(*this, design.speaker, previous, vendor));
}

void MainWindow::onModelChanged(QString model)
{
    if (model.isEmpty() || model == design.speaker.getModel())
        return;
    // The "?" item itself chooses nothing.
    if (!design.speaker.isValid() && hasNoModelItem(ui->modelComboBox) &&
        ui->modelComboBox->currentIndex() == 0)
        return;
    if (unsavedSpeaker && !resolveUnsavedSpeaker()) {
        selectItem(ui->modelComboBox, design.speaker.getModel());
        return;
    }
    previousSpeaker = design.speaker;
    undoStack->push(new ModelCommand(*this, design.speaker.getModel(), model));
    // A pick that completes a vendor change ends its macro; one within the vendor is a
    // step of its own.
    if (design.speaker.getVendor() != previousSpeaker.getVendor()) {
        previousSpeaker = design.speaker;
        endSpeakerMacro();
    }
}

void MainWindow::openSpeakerDialog(bool modify)
{
    if (raiseOpenDialog(speakerDialog))
        return;
    speakerModifyMode = modify;
    speakerDialog = modify ? new SpeakerDialog(design.speaker, this) : new SpeakerDialog(this);
    connect(speakerDialog, &SpeakerDialog::speakerInserted, this, &MainWindow::onSpeakerInserted);
    connect(speakerDialog, &SpeakerDialog::speakerNotStored, this, &MainWindow::onSpeakerNotStored);
    connect(speakerDialog, &SpeakerDialog::speakerCancelled, this, &MainWindow::onSpeakerCancelled);
    speakerDialog->show();
}

void MainWindow::onSpeakerNew()
{
    openSpeakerDialog(false);
}

void MainWindow::onSpeakerModify()
{
    if (design.speaker.isValid())
        openSpeakerDialog(true);
}

// The editor has stored spk. When it replaces the driver in use (the one Modify was
// opened on, or a new one under the same names) that driver is shown as stored;
// otherwise the boxes only list it.
void MainWindow::onSpeakerInserted(Speaker spk)
{
    const bool editedCurrent = speakerModifyMode && speakerDialog &&
                               speakerDialog->editedVendor() == design.speaker.getVendor() &&
                               speakerDialog->editedModel() == design.speaker.getModel();
    if (editedCurrent || sameIdentity(spk, design.speaker)) {
        design.speaker = spk;
        unsavedSpeaker = false;
        listSpeakers(spk.getVendor(), spk.getModel());
        updateSpeakerActions();
        emit currentSpeakerChanged(design.speaker);
    } else {
        const bool noModelChosen =
            hasNoModelItem(ui->modelComboBox) && ui->modelComboBox->currentIndex() == 0;
        listSpeakers(shownVendor, noModelChosen ? QString() : ui->modelComboBox->currentText());
    }
    closeDialog(speakerDialog, this);
}

void MainWindow::onSpeakerNotStored(Speaker)
{
    reportDatabaseWriteFailure();
}

void MainWindow::onSpeakerCancelled()
{
    closeDialog(speakerDialog, this);
}

// Removal is written to the database at once and cannot be undone.
void MainWindow::onSpeakerRemove()
{
    if (!design.speaker.isValid())
        return;
    if (QMessageBox::question(this, tr("Removal confirmation"),
                              tr("Do you really want to remove this loudspeaker from the "
                                 "database?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QString vendor = design.speaker.getVendor();
    if (!SpeakerDatabase::removeSpeaker(vendor, design.speaker.getModel())) {
        reportDatabaseWriteFailure();
        return;
    }
    // A vendor without models leaves the box, which then shows a neighbour.
    if (SpeakerDatabase::modelsOfVendor(vendor).isEmpty())
        ui->vendorComboBox->removeItem(ui->vendorComboBox->currentIndex());
    shownVendor = ui->vendorComboBox->currentText();
    ui->modelComboBox->clear();
    ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(shownVendor));
    ui->modelComboBox->insertItem(0, noModel);
    ui->modelComboBox->setCurrentIndex(0);
    unsavedSpeaker = false;
    setCurrentSpeaker(Speaker());
}

void MainWindow::onSpeakerSearch()
{
    if (raiseOpenDialog(searchDialog))
        return;
    searchDialog = new SearchDialog(this);
    connect(searchDialog, &SearchDialog::searchRequested, this, &MainWindow::onSearchRequested);
    connect(searchDialog, &SearchDialog::searchCancelled, this, &MainWindow::onSearchCancelled);
    searchDialog->show();
}

// The result list opens even when nothing was found; a new search replaces the list of
// an earlier one.
void MainWindow::onSearchRequested(QString param, double min, double max)
{
    closeDialog(searchDialog, this);
    const QList<Speaker> found = SpeakerDatabase::searchByParameter(param, min, max);
    closeDialog(listDialog, this);
    listDialog = new ListDialog(found, this);
    connect(listDialog, &ListDialog::speakerItemSelected, this, &MainWindow::onSpeakerItemSelected);
    connect(listDialog, &ListDialog::speakerItemCancelled, this,
            &MainWindow::onSpeakerItemCancelled);
    listDialog->show();
}

void MainWindow::onSearchCancelled()
{
    closeDialog(searchDialog, this);
}

// A driver picked from the search results becomes the current one directly, without
// an undo step; a vendor change waiting for its model becomes a step of its own first.
void MainWindow::onSpeakerItemSelected(QString, Speaker speaker)
{
    if (speaker.isValid() &&
        (sameIdentity(speaker, design.speaker) || !unsavedSpeaker || resolveUnsavedSpeaker())) {
        endSpeakerMacro();
        setCurrentSpeaker(speaker);
        showSpeaker(speaker);
    }
    closeDialog(listDialog, this);
}

void MainWindow::onSpeakerItemCancelled()
{
    closeDialog(listDialog, this);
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
        setSaved(false);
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
    return QString();
}

QString MainWindow::openProblemText(const QString &path, const ProjectFile::Problem &problem)
{
    const QString file = QDir::toNativeSeparators(path);
    // The parser's messages end in a full stop; here they stand in brackets mid-sentence.
    QString detail = problem.detail;
    if (detail.endsWith(QLatin1Char('.')))
        detail.chop(1);
    switch (problem.kind) {
    case ProjectFile::Problem::NotFound:
        return tr("Could not open %1: the file does not exist.").arg(file);
    case ProjectFile::Problem::Unreadable:
        return tr("Could not open %1: the file cannot be read (%2).").arg(file, detail);
    case ProjectFile::Problem::NotProject:
        return tr("Could not open %1: it is not a Ventaro project (%2).").arg(file, detail);
    case ProjectFile::Problem::Refused:
        return tr("Could not open %1: it was refused as unsafe (%2).").arg(file, detail);
    case ProjectFile::Problem::None:
    case ProjectFile::Problem::TooLarge:
    case ProjectFile::Problem::WriteFailed:
        break;
    }
    return tr("Could not open %1.").arg(file);
}

QString MainWindow::saveProblemText(const QString &path, const ProjectFile::Problem &problem)
{
    const QString file = QDir::toNativeSeparators(path);
    if (problem.kind == ProjectFile::Problem::TooLarge)
        return tr("The project was not saved to %1: it is larger than the %2 MiB a project file "
                  "may hold. Shorten the project note.")
            .arg(file, QString::number(ProjectFile::maxFileSize() / (1024 * 1024)));
    return tr("The project was not saved: %1 could not be written (%2).").arg(file, problem.detail);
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

// The exports: the slots ask for what the user decides (sizes, file, printer) and hand
// the design to the export library, which refuses what cannot be built or written.

void MainWindow::connectExportActions()
{
    connect(ui->actionCurve_Plot, &QAction::triggered, this, &MainWindow::onCurvePlot);
    connect(ui->action3D_OpenScad, &QAction::triggered, this, &MainWindow::on3DScadExport);
    connect(ui->action2D_OpenScad, &QAction::triggered, this, &MainWindow::on2DScadExport);
    connect(ui->actionProjectPrint, &QAction::triggered, this, &MainWindow::onProjectPrint);
}

Plot *MainWindow::plotOf(BoxKind kind) const
{
    switch (kind) {
    case BoxKind::Sealed:
        return sealedPlot;
    case BoxKind::Ported:
        return portedPlot;
    case BoxKind::BandPass:
        break;
    }
    return bandPassPlot;
}

// A failure is told in a warning, a written file in the status bar.
bool MainWindow::reportExport(const ExportResult &result, const QString &path)
{
    if (!result.ok()) {
        QMessageBox::warning(this, tr("Export"), ExportMessages::text(result));
        return false;
    }
    if (!path.isEmpty())
        ui->statusBar->showMessage(
            tr("Written: %1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return true;
}

void MainWindow::onCurvePlot()
{
    if (!isBoxKind(design.tabIndex))
        return;
    const BoxKind kind = BoxKind(design.tabIndex);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export for Gnuplot"),
        ExportFiles::proposedPath(design.speaker, kind, QString(), QStringLiteral(".dat")),
        tr("Gnuplot data (*.dat)"));
    if (path.isEmpty())
        return;
    // The data are levels in dB: while the chart shows another graph, the relative
    // response is sampled as the chart would draw it.
    const Plot *plot = plotOf(kind);
    QList<QPointF> points = plot->getSeries()->points();
    if (plot->getQuantity() != EnclosureAnalysis::Quantity::Response) {
        QList<QPointF> sampled;
        const double low = plot->getMinFrequency();
        const double high = plot->getMaxFrequency();
        if (kind == BoxKind::Sealed)
            sampled = EnclosureResponse(design.speaker, design.sealedBox, design.driverCount)
                          .sample(low, high);
        else if (kind == BoxKind::Ported)
            sampled = EnclosureResponse(design.speaker, design.portedBox, design.driverCount)
                          .sample(low, high);
        else
            sampled = EnclosureResponse(design.speaker, design.bandPassBox, design.driverCount)
                          .sample(low, high);
        points.clear();
        for (const QPointF &p : std::as_const(sampled)) {
            if (std::isfinite(p.x()) && std::isfinite(p.y()))
                points.append(p);
        }
    }
    reportExport(GnuplotExport::write(path, design.speaker, points), path);
}

void MainWindow::on3DScadExport()
{
    exportScad(ScadExport::Output::Model3D);
}

void MainWindow::on2DScadExport()
{
    exportScad(ScadExport::Output::CuttingPlan2D);
}

// A design that cannot be built, or a missing template, is refused before anything is
// asked.
void MainWindow::exportScad(ScadExport::Output output)
{
    if (!isBoxKind(design.tabIndex))
        return;
    const BoxKind kind = BoxKind(design.tabIndex);
    const bool plan = output == ScadExport::Output::CuttingPlan2D;
    if (!reportExport(ScadExport::check(design, kind, ScadExport::Sizes()), QString()))
        return;
    const QString templatePath = ScadExport::findTemplate(kind, output);
    if (templatePath.isEmpty()) {
        reportExport(ScadExport::missingTemplate(kind, output), QString());
        return;
    }

    bool accepted = false;
    const QList<double> values = ScadDialog::getValues(plan ? 3 : 2, this, &accepted);
    if (!accepted || values.size() < (plan ? 3 : 2))
        return;
    ScadExport::Sizes sizes;
    sizes.margin = values[0];
    sizes.woodThickness = values[1];
    sizes.sawThickness = plan ? values[2] : 0;

    const QString path = QFileDialog::getSaveFileName(
        this, plan ? tr("Export for 2D OpenSCAD") : tr("Export for 3D OpenSCAD"),
        ExportFiles::proposedPath(design.speaker, kind,
                                  plan ? QStringLiteral(" 2D") : QStringLiteral(" 3D"),
                                  QStringLiteral(".scad")),
        tr("OpenSCAD script (*.scad)"));
    if (path.isEmpty())
        return;
    reportExport(ScadExport::fillScadTemplate(templatePath, path, design, kind, output, sizes),
                 path);
}

void MainWindow::onProjectPrint()
{
    if (!isBoxKind(design.tabIndex))
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setCreator(QStringLiteral("Ventaro"));
    printer.setDocName(QStringLiteral("Ventaro Project"));
    // The ending makes a PDF file the default output.
    printer.setOutputFileName(
        ExportFiles::reportFileName(design.speaker, BoxKind(design.tabIndex)));
    printer.setPageOrientation(QPageLayout::Landscape);

    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printReport(&printer);
}

void MainWindow::printReport(QPrinter *printer)
{
    if (!printer->isValid()) {
        qWarning() << "printReport"
                   << "invalid printer object";
        reportExport(ExportResult::failure(ExportResult::Problem::PrinterInvalid), QString());
        return;
    }
    const QString file = printer->outputFileName();
    if (printer->outputFormat() == QPrinter::PdfFormat && !file.isEmpty() &&
        isBoxKind(design.tabIndex)) {
        const BoxKind kind = BoxKind(design.tabIndex);
        reportExport(Report::writePdf(file, printer->pageLayout(), printer->resolution(),
                                      {printer->creator(), printer->docName()}, design, kind,
                                      reportChart(kind)),
                     file);
        return;
    }
    if (!printPage(printer)) {
        qWarning() << "printerinfo definition null:" << QPrinterInfo(*printer).isNull();
        qWarning() << "printerinfo state error:" << (printer->printerState() == QPrinter::Error);
        reportExport(ExportResult::failure(ExportResult::Problem::PrintFailed, file), QString());
        return;
    }
    reportExport(ExportResult(), file);
}

bool MainWindow::printPage(QPrinter *printer)
{
    if (!isBoxKind(design.tabIndex))
        return false;
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const BoxKind kind = BoxKind(design.tabIndex);
    Report::paint(painter, printer->pageLayout(), printer->resolution(), design, kind,
                  reportChart(kind));
    return painter.end();
}

// The report's chart is the tab's own chart widget.
Report::ChartPainter MainWindow::reportChart(BoxKind kind) const
{
    Plot *plot = plotOf(kind);
    return [plot](QPainter &target, const QRectF &rect) {
        plot->render(&target, rect, QRect(), Qt::KeepAspectRatio);
    };
}
