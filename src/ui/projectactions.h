#pragma once

#include "project/projectfile.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class DesignDocument;
class MainWindow;
class PropertiesDialog;
class QAction;

namespace Ui {
class MainWindow;
}

// The project's files: Save, Save As, Save copy, Open, the recently opened list, the question
// about unsaved work, the project properties and the window title that names the file.
class ProjectActions : public QObject
{
    // Its texts are the window's.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr int MaxRecentFiles = 5;

    ProjectActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &doc);

    // The Project menu's actions, linked once.
    void connectActions();

    void updateRecentFiles(const QString &path, bool insert);
    void updateRecentFileActions();
    // Shows the project's file in the title; files of the application data directory
    // (the default save file) are not named.
    void showProjectPath(const QString &path);
    // Asked before unsaved work would be lost. True when the caller may go on: the work
    // was saved, or the user chose to discard it.
    bool confirmUnsavedWork();

    void onProjectSave();
    // Asks for a file and makes it the design's file.
    void onProjectSaveAs();
    void onProjectExport();
    void onProjectImport();
    void onOpenRecentActionTriggered();
    void onProjectProperties();
    void onPropertiesAccepted();
    void onPropertiesRejected();

    static bool isInAppData(const QString &path);
    // The file Save writes, when the design has a file of its own; empty while it has
    // only the program's own save file.
    static QString ownProjectFile();
    static QString openProblemText(const QString &path, const ProjectFile::Problem &problem);
    static QString saveProblemText(const QString &path, const ProjectFile::Problem &problem);

private:
    void createRecentFilesMenu();
    bool saveDesign();
    bool saveDesignAs();
    // The name of a project file the user chose, with the extension added where it
    // lacks it; empty when the user cancelled or would not replace a file.
    QString askProjectFile(const QString &caption, const QString &proposedName);
    void openProject(const QString &path);
    void reportSaveFailure(const QString &path, const ProjectFile::Problem &problem);

    MainWindow &window;
    Ui::MainWindow *ui;
    DesignDocument &doc;
    PropertiesDialog *propertiesDialog = nullptr;
    QAction *recentFileActions[MaxRecentFiles];
    QAction *saveAsAction = nullptr;
};
