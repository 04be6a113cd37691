#pragma once

#include "export/report.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "ui/commands.h"

#include <QMainWindow>

class AlignmentOptimizer;
class QCloseEvent;
struct AlignmentRefusal;
class BandpassDialog;
class ListDialog;
class Plot;
class NumberSpinBox;
class PropertiesDialog;
class QAction;
class QComboBox;
class QPrinter;
class QUndoStack;
class SearchDialog;
class SpeakerDialog;
struct ExportResult;

namespace Ui {
class MainWindow;
}

namespace SpeakerDatabase {
struct Problem;
}

namespace ScadExport {
enum class Output;
}

// The program's window and the owner of the current design: the driver, the number of
// identical drivers, one box of each kind, the project properties and the undo history.
// Widget values written from code are written with the change notifications
// disconnected (disconnectWidgets), so that only the user's own edits reach the slots.
// Every edit of the design is an undo command (ui/commands.h): the commands change the
// design and show the change through the CommandTarget operations, the alignments push
// theirs through AlignmentCommands.
class MainWindow : public QMainWindow, public CommandTarget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static constexpr int MaxRecentFiles = 5;

    // Show a box in its tab and redraw that tab's curve; each clears the saved flag.
    void refreshSealedTab(const SealedBox &box);
    void refreshPortedTab(const PortedBox &box);
    void refreshBandPassTab(const BandPassBox &box);
    void setDriverCount(int n) override;
    void setInputPower(double watts) override;

    void setCurrentSpeaker(const Speaker &speaker);
    void showSpeaker(const Speaker &speaker);
    // The work of the vendor and model commands: select the entry in its box and make
    // the matching driver current. An empty model goes back to no model chosen ("?").
    void applyVendor(const QString &vendor, const Speaker &speaker) override;
    void applyModel(const QString &model) override;

    // Reads a project and shows it; on failure the design is unchanged and problem,
    // when given, says why.
    bool loadProject(const QString &path, ProjectFile::Problem *problem = nullptr);
    void updateRecentFiles(const QString &path, bool insert);
    void updateRecentFileActions();

    void connectActions();
    void connectWidgets();
    void disconnectWidgets();
    void connectModelSignals();
    void disconnectModelSignals();

    bool isSaved() const { return saved; }
    const Speaker &getCurrentSpeaker() const { return design.speaker; }
    int getDriverCount() const { return design.driverCount; }
    const SealedBox &getSealedBox() const { return design.sealedBox; }
    const PortedBox &getPortedBox() const { return design.portedBox; }
    const BandPassBox &getBandPassBox() const { return design.bandPassBox; }
    int getCurrentTabIndex() const { return design.tabIndex; }
    const ProjectProperties &getProperties() const { return design.properties; }
    const Design &getDesign() const { return design; }
    bool isUnsavedSpeaker() const { return unsavedSpeaker; }

    // The report of the tab on screen, drawn on the printer; false when painting on it
    // cannot begin or end (an output file that cannot be written).
    bool printPage(QPrinter *printer);
    // Prints on a printer already chosen, and tells the user when that fails.
    void printReport(QPrinter *printer);

signals:
    void currentSpeakerChanged(Speaker spk);
    void currentSealedBoxChanged(SealedBox box);
    void currentPortedBoxChanged(PortedBox box);
    void currentBandPassBoxChanged(BandPassBox box);

public slots:
    void onCurrentTabChanged(int tab);
    void onCurrentSpeakerChanged(Speaker spk);
    void onCurrentSealedBoxChanged(SealedBox box);
    void onCurrentPortedBoxChanged(PortedBox box);
    void onCurrentBandPassBoxChanged(BandPassBox box);

    void onProjectSave();
    void onProjectExport();
    void onProjectImport();
    void onOpenRecentActionTriggered();
    void onProjectQuit();

    void onUndo();
    void onRedo();
    void onNumberSpinChanged(int number);
    void onInputPowerDoubleSpinChanged(double watts);
    void onSealedVolumeDoubleSpinChanged(double val);
    void onPortedVolumeDoubleSpinChanged(double val);
    void onPortedResonanceDoubleSpinChanged(double val);
    void onPortedQualityLossFactorSpinBoxChanged(int val);
    void onPortedPortsNumberSpinChanged(int val);
    void onPortedPortDiameterDoubleSpinChanged(double val);
    void onPortedSlotWidthDoubleSpinChanged(double val);
    void onPortedSlotPortActivated(bool checked);
    void onBandPassSealedVolumeDoubleSpinChanged(double val);
    void onBandPassPortedVolumeDoubleSpinChanged(double val);
    void onBandPassPortedResonanceDoubleSpinChanged(double val);
    void onBandPassQualityLossFactorSpinBoxChanged(int val);
    void onBandPassPortNumSpinChanged(int val);
    void onBandPassPortDiameterDoubleSpinChanged(double val);
    void onBandPassSlotWidthDoubleSpinChanged(double val);
    void onBandPassSlotPortActivated(bool checked);

    void onEditOptimize();
    void onAlignModerate_Inf();
    void onAlignLegendre();
    void onAlignBessel();
    void onAlignBullock();
    void onAlignKeele_Hoge();
    void onBandpassAlignment();
    void onBandpassOptimizeRequested(double s, double pa);
    void onBandpassOptimizeCancelled();

    void onProjectProperties();
    void onPropertiesAccepted();
    void onPropertiesRejected();

    void onAboutAbout();

    void onCurvePlot();
    void on3DScadExport();
    void on2DScadExport();
    void onProjectPrint();

    // Choosing, entering, removing and finding drivers.
    void onVendorChanged(QString vendor);
    void onModelChanged(QString model);
    void onSpeakerNew();
    void onSpeakerModify();
    void onSpeakerRemove();
    void onSpeakerInserted(Speaker spk);
    void onSpeakerNotStored(Speaker spk);
    void onSpeakerCancelled();
    void onSpeakerSearch();
    void onSearchRequested(QString param, double min, double max);
    void onSearchCancelled();
    void onSpeakerItemSelected(QString title, Speaker speaker);
    void onSpeakerItemCancelled();

protected:
    // Closing the window, by Quit or by the window manager, asks about unsaved work.
    void closeEvent(QCloseEvent *event) override;

private:
    // CommandTarget: the commands change the design and show it again.
    Design &editedDesign() override { return design; }
    void refreshTab(BoxKind kind) override;

    void runPortedAlignment(bool (AlignmentOptimizer::*rule)());
    bool reportAlignment(const AlignmentOptimizer &optimizer, bool applied);
    static QString refusalText(const AlignmentRefusal &refusal);
    static QString databaseProblemText(const SpeakerDatabase::Problem &problem);

    // The saved flag; the title's modified marker follows it.
    void setSaved(bool value);
    // Shows the project's file in the title; files of the application data directory
    // (the default save file) are not named.
    void showProjectPath(const QString &path);
    bool saveDesign();
    bool confirmUnsavedWork();
    void openProject(const QString &path);
    void reportSaveFailure(const QString &path, const ProjectFile::Problem &problem);
    static QString openProblemText(const QString &path, const ProjectFile::Problem &problem);
    static QString saveProblemText(const QString &path, const ProjectFile::Problem &problem);

    void createRecentFilesMenu();
    void raiseSpinBoxMaxima();
    void createPlots();
    void createInputPowerField();
    void showInputPower();
    // Draws the tab's chosen graph for the box shown in it.
    void drawChart(BoxKind kind);
    void onGraphChosen(BoxKind kind, int index);
    void fillSpeakerBoxes();
    void enableAlignmentActions(int tab);
    void showSpeakerValues(const Speaker &speaker);
    void listSpeakers(const QString &vendor, const QString &model);
    bool resolveUnsavedSpeaker();
    void endSpeakerMacro();
    void updateSpeakerActions();
    void openSpeakerDialog(bool modify);
    void reportDatabaseWriteFailure();
    void restoreWindowGeometry();
    void setUpComputedFields();
    void saveWindowGeometry();

    void connectExportActions();
    Plot *plotOf(BoxKind kind) const;
    Report::ChartPainter reportChart(BoxKind kind) const;
    void exportScad(ScadExport::Output output);
    bool reportExport(const ExportResult &result, const QString &path);

    Ui::MainWindow *ui;
    bool saved;
    // Whether the open driver editor was opened by Modify.
    bool speakerModifyMode;
    SpeakerDialog *speakerDialog;
    SearchDialog *searchDialog;
    PropertiesDialog *propertiesDialog;
    ListDialog *listDialog;
    BandpassDialog *bandpassDialog;
    // The driver before a model pick: the pick that gives another vendor's driver ends
    // the "changing loudspeaker" macro.
    Speaker previousSpeaker;
    Design design;
    Plot *sealedPlot;
    Plot *portedPlot;
    Plot *bandPassPlot;
    // The choice of graph above each tab's chart, and the design's input power.
    QComboBox *graphBoxes[3];
    NumberSpinBox *inputPowerSpinBox;
    bool unsavedSpeaker;
    // The vendor the vendor box shows, also while no model is chosen and the current
    // driver has no vendor.
    QString shownVendor;
    // A vendor change's macro waits for the model pick. Clearing the stack (a tab switch,
    // a load) discards it, so the flag falls with every change of the stack's index.
    bool speakerMacroOpen;
    QList<QMetaObject::Connection> widgetConnections;
    QList<QMetaObject::Connection> modelConnections;
    QUndoStack *undoStack;
    AlignmentCommands alignmentCommands;
    QAction *recentFileActions[MaxRecentFiles];
};
