#pragma once

#include "project/boxfield.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "ui/alignmentactions.h"
#include "ui/commands.h"
#include "ui/exportactions.h"
#include "ui/projectactions.h"
#include "ui/speakerselector.h"
#include "ui/undoactions.h"

#include <QMainWindow>

#include <array>

class BoxPanel;
class DesignDocument;
class KeptActions;
class NumberSpinBox;
class Plot;
class QCloseEvent;
class QPrinter;
class QUndoStack;

namespace Ui {
class MainWindow;
}

// The program's window: the menus, the tabs, the status bar and the wiring of the parts
// that do the work. The design and its saved flag live in a DesignDocument; each tab is
// a BoxPanel; the driver's choice, the project's files, the exports and the alignments
// have a part each. Widget values written from code are written with the change
// notifications disconnected (disconnectWidgets), so that only the user's own edits
// reach the slots. Every edit of the design is an undo command (ui/commands.h): the
// commands change the design and show the change through the CommandTarget operations.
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

    void setCurrentSpeaker(const Speaker &speaker) { selector->setCurrentSpeaker(speaker); }
    void showSpeaker(const Speaker &speaker) { selector->showSpeaker(speaker); }
    // The work of the vendor and model commands: select the entry in its box and make
    // the matching driver current. An empty model goes back to no model chosen ("?").
    void applyVendor(const QString &vendor, const Speaker &speaker) override
    {
        selector->applyVendor(vendor, speaker);
    }
    void applyModel(const QString &model) override { selector->applyModel(model); }

    // Reads a project and shows it; on failure the design is unchanged and problem,
    // when given, says why.
    bool loadProject(const QString &path, ProjectFile::Problem *problem = nullptr);
    void updateRecentFiles(const QString &path, bool insert)
    {
        projectActions->updateRecentFiles(path, insert);
    }
    void updateRecentFileActions() { projectActions->updateRecentFileActions(); }

    void connectActions();
    void connectWidgets();
    void disconnectWidgets();
    void connectModelSignals();
    void disconnectModelSignals();

    bool isSaved() const;
    const Design &getDesign() const;
    const Speaker &getCurrentSpeaker() const { return getDesign().speaker; }
    int getDriverCount() const { return getDesign().driverCount; }
    const SealedBox &getSealedBox() const { return getDesign().sealedBox; }
    const PortedBox &getPortedBox() const { return getDesign().portedBox; }
    const BandPassBox &getBandPassBox() const { return getDesign().bandPassBox; }
    int getCurrentTabIndex() const { return getDesign().tabIndex; }
    const ProjectProperties &getProperties() const { return getDesign().properties; }
    bool isUnsavedSpeaker() const { return selector->isUnsavedSpeaker(); }

    // The report of the tab on screen, drawn on the printer; false when painting on it
    // cannot begin or end (an output file that cannot be written).
    bool printPage(QPrinter *printer) { return exportActions->printPage(printer); }
    // Prints on a printer already chosen, and tells the user when that fails.
    void printReport(QPrinter *printer) { exportActions->printReport(printer); }

    Plot *plotOf(BoxKind kind) const;

signals:
    void currentSpeakerChanged(Speaker spk);
    void currentSealedBoxChanged(SealedBox box);
    void currentPortedBoxChanged(PortedBox box);
    void currentBandPassBoxChanged(BandPassBox box);

public slots:
    void onCurrentTabChanged(int tab);
    void onCurrentSpeakerChanged(Speaker spk);
    void onCurrentSealedBoxChanged(SealedBox box) { showBox(BoxKind::Sealed, box); }
    void onCurrentPortedBoxChanged(PortedBox box) { showBox(BoxKind::Ported, box); }
    void onCurrentBandPassBoxChanged(BandPassBox box) { showBox(BoxKind::BandPass, box); }

    void onProjectSave() { projectActions->onProjectSave(); }
    void onProjectExport() { projectActions->onProjectExport(); }
    void onProjectImport() { projectActions->onProjectImport(); }
    void onOpenRecentActionTriggered() { projectActions->onOpenRecentActionTriggered(); }
    void onProjectQuit() { close(); }

    void onUndo() { undoActions->undo(); }
    void onRedo() { undoActions->redo(); }
    void onNumberSpinChanged(int number);
    void onInputPowerDoubleSpinChanged(double watts);
    // The box fields: each edit is the field command of its field.
    void onSealedVolumeDoubleSpinChanged(double v) { editField(BoxFieldId::SealedVolume, v); }
    void onPortedVolumeDoubleSpinChanged(double v) { editField(BoxFieldId::PortedVolume, v); }
    void onPortedResonanceDoubleSpinChanged(double v) { editField(BoxFieldId::PortedResFreq, v); }
    void onPortedQualityLossFactorSpinBoxChanged(int v) { editField(BoxFieldId::PortedQl, v); }
    void onPortedPortsNumberSpinChanged(int v) { editField(BoxFieldId::PortedPortNumber, v); }
    void onPortedPortDiameterDoubleSpinChanged(double v)
    {
        editField(BoxFieldId::PortedPortDiam, v);
    }
    void onPortedSlotWidthDoubleSpinChanged(double v) { editField(BoxFieldId::PortedSlotWidth, v); }
    void onPortedSlotPortActivated(bool on) { editField(BoxFieldId::PortedSlot, on); }
    void onBandPassSealedVolumeDoubleSpinChanged(double v)
    {
        editField(BoxFieldId::BandPassSealedVolume, v);
    }
    void onBandPassPortedVolumeDoubleSpinChanged(double v)
    {
        editField(BoxFieldId::BandPassPortedVolume, v);
    }
    void onBandPassPortedResonanceDoubleSpinChanged(double v)
    {
        editField(BoxFieldId::BandPassPortedResFreq, v);
    }
    void onBandPassQualityLossFactorSpinBoxChanged(int v) { editField(BoxFieldId::BandPassQl, v); }
    void onBandPassPortNumSpinChanged(int v) { editField(BoxFieldId::BandPassPortNumber, v); }
    void onBandPassPortDiameterDoubleSpinChanged(double v)
    {
        editField(BoxFieldId::BandPassPortDiam, v);
    }
    void onBandPassSlotWidthDoubleSpinChanged(double v)
    {
        editField(BoxFieldId::BandPassSlotWidth, v);
    }
    void onBandPassSlotPortActivated(bool on) { editField(BoxFieldId::BandPassSlot, on); }

    void onEditOptimize() { alignmentActions->onEditOptimize(); }
    void onAlignModerate_Inf() { alignmentActions->onAlignModerate_Inf(); }
    void onAlignLegendre() { alignmentActions->onAlignLegendre(); }
    void onAlignBessel() { alignmentActions->onAlignBessel(); }
    void onAlignBullock() { alignmentActions->onAlignBullock(); }
    void onAlignKeele_Hoge() { alignmentActions->onAlignKeele_Hoge(); }
    void onBandpassAlignment() { alignmentActions->onBandpassAlignment(); }
    void onBandpassOptimizeRequested(double s, double pa)
    {
        alignmentActions->onBandpassOptimizeRequested(s, pa);
    }
    void onBandpassOptimizeCancelled() { alignmentActions->onBandpassOptimizeCancelled(); }

    void onProjectProperties() { projectActions->onProjectProperties(); }
    void onPropertiesAccepted() { projectActions->onPropertiesAccepted(); }
    void onPropertiesRejected() { projectActions->onPropertiesRejected(); }

    void onAboutAbout();

    void onCurvePlot() { exportActions->onCurvePlot(); }
    void on3DScadExport() { exportActions->on3DScadExport(); }
    void on2DScadExport() { exportActions->on2DScadExport(); }
    void onProjectPrint() { exportActions->onProjectPrint(); }

    // Choosing, entering, removing and finding drivers.
    void onVendorChanged(QString vendor) { selector->onVendorChanged(vendor); }
    void onModelChanged(QString model) { selector->onModelChanged(model); }
    void onSpeakerNew() { selector->onSpeakerNew(); }
    void onSpeakerModify() { selector->onSpeakerModify(); }
    void onSpeakerRemove() { selector->onSpeakerRemove(); }
    void onSpeakerInserted(Speaker spk) { selector->onSpeakerInserted(spk); }
    void onSpeakerNotStored(Speaker spk) { selector->onSpeakerNotStored(spk); }
    void onSpeakerCancelled() { selector->onSpeakerCancelled(); }
    void onSpeakerSearch() { selector->onSpeakerSearch(); }
    void onSearchRequested(QString param, double min, double max)
    {
        selector->onSearchRequested(param, min, max);
    }
    void onSearchCancelled() { selector->onSearchCancelled(); }
    void onSpeakerItemSelected(QString title, Speaker speaker)
    {
        selector->onSpeakerItemSelected(title, speaker);
    }
    void onSpeakerItemCancelled() { selector->onSpeakerItemCancelled(); }

protected:
    // Closing the window, by Quit or by the window manager, asks about unsaved work.
    void closeEvent(QCloseEvent *event) override;

private:
    // CommandTarget: the commands change the design and show it again.
    Design &editedDesign() override;
    void refreshTab(BoxKind kind) override;
    void showTab(BoxKind kind) override;
    void showDesign(BoxKind kind) override;

    void editField(BoxFieldId field, double value);
    // Shows a box of this kind in its tab, as if it were the design's, and clears the
    // saved flag; nothing while no driver is chosen.
    template <typename B>
    void showBox(BoxKind kind, const B &box);
    template <typename B>
    void refreshWith(BoxKind kind, const B &box);
    void refreshAllTabs();
    void setSaved(bool value);
    void raiseSpinBoxMaxima();
    void createInputPowerField();
    void showInputPower();
    void drawChart(BoxKind kind);
    void restoreWindowGeometry();
    void saveWindowGeometry();

    Ui::MainWindow *ui;
    DesignDocument *document;
    QUndoStack *undoStack;
    AlignmentCommands alignmentCommands;
    std::array<BoxPanel *, boxKindCount> panels{};
    SpeakerSelector *selector = nullptr;
    ProjectActions *projectActions = nullptr;
    ExportActions *exportActions = nullptr;
    AlignmentActions *alignmentActions = nullptr;
    UndoActions *undoActions = nullptr;
    KeptActions *keptActions = nullptr;
    NumberSpinBox *inputPowerSpinBox = nullptr;
    QList<QMetaObject::Connection> widgetConnections;
    QList<QMetaObject::Connection> modelConnections;
};
