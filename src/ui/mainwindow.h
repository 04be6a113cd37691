#pragma once

#include "project/design.h"
#include "ui/commands.h"

#include <QMainWindow>

class AlignmentOptimizer;
struct AlignmentRefusal;
class BandpassDialog;
class Plot;
class PropertiesDialog;
class QAction;
class QUndoStack;

namespace Ui {
class MainWindow;
}

namespace SpeakerDatabase {
struct Problem;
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

    void setCurrentSpeaker(const Speaker &speaker);
    void showSpeaker(const Speaker &speaker);
    // The work of the vendor and model commands: select the entry in its box and make
    // the matching driver current.
    void applyVendor(const QString &vendor, const Speaker &speaker) override;
    void applyModel(const QString &model) override;

    bool loadProject(const QString &path);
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

    void onOpenRecentActionTriggered();

    void onUndo();
    void onRedo();
    void onNumberSpinChanged(int number);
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

private:
    // CommandTarget: the commands change the design and show it again.
    Design &editedDesign() override { return design; }
    void refreshTab(BoxKind kind) override;

    void runPortedAlignment(bool (AlignmentOptimizer::*rule)());
    bool reportAlignment(const AlignmentOptimizer &optimizer, bool applied);
    static QString refusalText(const AlignmentRefusal &refusal);
    static QString databaseProblemText(const SpeakerDatabase::Problem &problem);

    void createRecentFilesMenu();
    void raiseSpinBoxMaxima();
    void createPlots();
    void fillSpeakerBoxes();
    void enableAlignmentActions(int tab);
    void showSpeakerValues(const Speaker &speaker);
    void restoreWindowGeometry();
    void saveWindowGeometry();

    Ui::MainWindow *ui;
    bool saved;
    PropertiesDialog *propertiesDialog;
    BandpassDialog *bandpassDialog;
    Design design;
    Plot *sealedPlot;
    Plot *portedPlot;
    Plot *bandPassPlot;
    bool unsavedSpeaker;
    QList<QMetaObject::Connection> widgetConnections;
    QList<QMetaObject::Connection> modelConnections;
    QUndoStack *undoStack;
    AlignmentCommands alignmentCommands;
    QAction *recentFileActions[MaxRecentFiles];
};
