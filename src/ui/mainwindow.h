#pragma once

#include "bandpassbox.h"
#include "portedbox.h"
#include "projectproperties.h"
#include "sealedbox.h"
#include "speaker.h"

#include <QMainWindow>

class Plot;
class QAction;
class QUndoStack;

namespace Ui {
class MainWindow;
}

// The program's window and the owner of the current design: the driver, the number of
// identical drivers, one box of each kind, the project properties and the undo history.
// Widget values written from code are written with the change notifications
// disconnected (disconnectWidgets), so that only the user's own edits reach the slots.
class MainWindow : public QMainWindow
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
    void setDriverCount(int n);

    void setCurrentSpeaker(const Speaker &speaker);
    void showSpeaker(const Speaker &speaker);

    bool loadProject(const QString &path);
    void updateRecentFiles(const QString &path, bool insert);
    void updateRecentFileActions();

    void connectActions();
    void connectWidgets();
    void disconnectWidgets();
    void connectModelSignals();
    void disconnectModelSignals();

    bool isSaved() const { return saved; }
    const Speaker &getCurrentSpeaker() const { return currentSpeaker; }
    int getDriverCount() const { return driverCount; }
    const SealedBox &getSealedBox() const { return sealedBox; }
    const PortedBox &getPortedBox() const { return portedBox; }
    const BandPassBox &getBandPassBox() const { return bandPassBox; }
    int getCurrentTabIndex() const { return currentTabIndex; }
    const ProjectProperties &getProperties() const { return properties; }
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

private:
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
    Speaker currentSpeaker;
    int driverCount;
    SealedBox sealedBox;
    PortedBox portedBox;
    BandPassBox bandPassBox;
    int currentTabIndex;
    Plot *sealedPlot;
    Plot *portedPlot;
    Plot *bandPassPlot;
    bool unsavedSpeaker;
    QUndoStack *undoStack;
    QAction *recentFileActions[MaxRecentFiles];
    ProjectProperties properties;
};
