#pragma once

#include "db/speakerdatabase.h"
#include "model/speaker.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

class CommandTarget;
class DesignDocument;
class ListDialog;
class MainWindow;
class QUndoStack;
class SearchDialog;
class SpeakerDialog;

namespace Ui {
class MainWindow;
}

// The choice of the driver: the vendor and model boxes with their undo steps, the
// driver's values beside them, the driver editor, the search and its result list, and
// what the database says when it cannot take a change.
class SpeakerSelector : public QObject
{
    // Its texts are the window's.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    SpeakerSelector(MainWindow &window, Ui::MainWindow *ui, DesignDocument &doc, QUndoStack &stack,
                    CommandTarget &target);

    // The vendor and model boxes' change notifications, added to connections.
    void connectBoxes(QList<QMetaObject::Connection> &connections);
    // The Speaker menu's actions, linked once.
    void connectActions();

    void fillSpeakerBoxes();
    void setCurrentSpeaker(const Speaker &speaker);
    void showSpeaker(const Speaker &speaker);
    void showSpeakerValues(const Speaker &speaker);
    // Vas and the cut-out diameter, in the shown units.
    static void showSpeakerSizes(Ui::MainWindow *ui, const Speaker &speaker);
    void applyVendor(const QString &vendor, const Speaker &speaker);
    void applyModel(const QString &model);
    void updateSpeakerActions();
    bool isUnsavedSpeaker() const { return unsavedSpeaker; }
    void setUnsavedSpeaker(bool value) { unsavedSpeaker = value; }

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

    static QString databaseProblemText(const SpeakerDatabase::Problem &problem);

private:
    void listSpeakers(const QString &vendor, const QString &model);
    bool resolveUnsavedSpeaker();
    void endSpeakerMacro();
    void openSpeakerDialog(bool modify);
    // Picks a stored driver as the user does in the vendor and model boxes.
    void chooseDriver(const Speaker &spk);
    // The driver to show once vendor / model is removed, from the lists before.
    static Speaker neighbourOf(const QString &vendor, const QString &model,
                               const QStringList &vendorsBefore, const QStringList &modelsBefore);
    void reportDatabaseWriteFailure();

    MainWindow &window;
    Ui::MainWindow *ui;
    DesignDocument &doc;
    QUndoStack &stack;
    CommandTarget &target;
    SpeakerDialog *speakerDialog = nullptr;
    SearchDialog *searchDialog = nullptr;
    ListDialog *listDialog = nullptr;
    // Whether the open driver editor was opened by Modify.
    bool speakerModifyMode = false;
    // The driver before a model pick: the pick that gives another vendor's driver ends
    // the "changing loudspeaker" macro.
    Speaker previousSpeaker;
    bool unsavedSpeaker = false;
    // The vendor the vendor box shows, also while no model is chosen and the current
    // driver has no vendor.
    QString shownVendor;
    // A vendor change's macro waits for the model pick. Clearing the stack (a load)
    // discards it, so the flag falls with every change of the stack's index.
    bool speakerMacroOpen = false;
};
