/*
 * Runs the project's file commands for the main window: saving to the design's own file or to a
 * chosen one, saving a copy, opening a project after the question about unsaved work, the
 * recent-files list kept in the settings, and the properties dialog. A design whose save path lies
 * in the application data directory has no file of its own, so Save becomes Save As, the title
 * names no file and the recent list leaves that path out. Saving goes through ProjectFile, and the
 * DesignDocument is marked saved only when that succeeds. A failure goes to the status bar and to
 * a warning box, with text built from the problem's kind.
 */
#include "ui/projectactions.h"
#include "ui_mainwindow.h"

#include "export/exportmessages.h"
#include "project/designdocument.h"
#include "ui/filedialogs.h"
#include "ui/mainwindow.h"
#include "ui/nonmodaldialog.h"
#include "ui/propertiesdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Settings key of the recent list, newest path first, trimmed to MaxRecentFiles entries by
// updateRecentFiles.
const QString recentFilesKey = QStringLiteral("recentFileList");
// How long "saved" stays in the status bar, in milliseconds.
constexpr int savedMessageTimeout = 5000;
// Added by askProjectFile to a chosen name that lacks it; the test is case-sensitive.
const QLatin1String projectSuffix(".vnp");

// A modal warning with text as its main line and details as the informative text below it.
void showWarning(QWidget *parent, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, ProjectActions::tr("Warning"), text, QMessageBox::Ok,
                    parent);
    box.setInformativeText(details);
    box.exec();
}

} // namespace

// recentFileActions{} starts the array as null pointers until createRecentFilesMenu fills every
// slot.
ProjectActions::ProjectActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &doc)
    : QObject(&window), window(window), ui(ui), doc(doc), recentFileActions{}
{
    createRecentFilesMenu();
    // Beside Save, with the platform's key for it (Ctrl+Shift+S), which no other command
    // of the window uses.
    saveAsAction = new QAction(tr("Save As..."), &window);
    saveAsAction->setObjectName(QStringLiteral("actionProjectSaveAs"));
    saveAsAction->setToolTip(tr("Save the current project in a file of your choice"));
    saveAsAction->setStatusTip(saveAsAction->toolTip());
    saveAsAction->setShortcuts(QKeySequence::SaveAs);
    // When the platform binds no key to SaveAs, the key is set explicitly, so the action always
    // has a shortcut.
    if (saveAsAction->shortcuts().isEmpty())
        saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // Save As goes just before Import in the Project menu.
    ui->menuProject->insertAction(ui->actionProjectImport, saveAsAction);
}

bool ProjectActions::isInAppData(const QString &path)
{
    // A prefix test on the strings as given: the path counts as application data when it begins
    // with that location.
    return path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString ProjectActions::ownProjectFile()
{
    const QString path = ProjectFile::saveFilePath();
    // Empty means the design still lives in the program's default save file.
    return isInAppData(path) ? QString() : path;
}

void ProjectActions::connectActions()
{
    connect(ui->actionProjectProperties, &QAction::triggered, this,
            &ProjectActions::onProjectProperties);
    connect(ui->actionProjectSave, &QAction::triggered, this, &ProjectActions::onProjectSave);
    connect(saveAsAction, &QAction::triggered, this, &ProjectActions::onProjectSaveAs);
    connect(ui->actionProjectExport, &QAction::triggered, this, &ProjectActions::onProjectExport);
    connect(ui->actionProjectImport, &QAction::triggered, this, &ProjectActions::onProjectImport);
}

void ProjectActions::createRecentFilesMenu()
{
    // Every slot starts hidden and updateRecentFileActions shows those that have a file; all of
    // them share one slot, which tells them apart by sender().
    for (QAction *&action : recentFileActions) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &ProjectActions::onOpenRecentActionTriggered);
    }
    auto *recentMenu = new QMenu(tr("Recently opened"), ui->menuProject);
    // The submenu goes above Save in the Project menu.
    ui->menuProject->insertMenu(ui->actionProjectSave, recentMenu);
    for (QAction *action : recentFileActions)
        recentMenu->addAction(action);
    updateRecentFileActions();
}

void ProjectActions::updateRecentFiles(const QString &path, bool insert)
{
    QSettings settings;
    const QStringList before = settings.value(recentFilesKey).toStringList();
    QStringList files = before;
    // Removing first keeps each path in the list only once, so a file that is saved or opened
    // again moves to the top; with insert false, the call only drops the path.
    files.removeAll(path);
    if (insert)
        files.prepend(path);
    // For example, a prepend onto five entries makes six, and the oldest is cut to leave five.
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    // Unchanged, the settings file is not written again (every start without a saved
    // design comes here).
    if (files != before)
        settings.setValue(recentFilesKey, files);
    updateRecentFileActions();
}

void ProjectActions::updateRecentFileActions()
{
    QSettings settings;
    const QStringList files = settings.value(recentFilesKey).toStringList();
    // A stored list longer than the menu only fills the first MaxRecentFiles actions.
    const int count = int(std::min<qsizetype>(files.size(), MaxRecentFiles));
    for (int i = 0; i < count; ++i) {
        // A literal '&' in a file name would otherwise be taken as a mnemonic.
        QString name = QFileInfo(files[i]).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Gives text like "&1 song.vnp", so the number is the entry's mnemonic.
        recentFileActions[i]->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1), name));
        // The full path goes in the action's data, where onOpenRecentActionTriggered reads it.
        recentFileActions[i]->setData(files[i]);
        const QString path = QDir::toNativeSeparators(files[i]);
        recentFileActions[i]->setToolTip(path);
        recentFileActions[i]->setStatusTip(tr("Open the project %1").arg(path));
        recentFileActions[i]->setVisible(true);
    }
    for (int i = count; i < MaxRecentFiles; ++i)
        recentFileActions[i]->setVisible(false);
}

void ProjectActions::showProjectPath(const QString &path)
{
    // The default save file gets an empty file path, so the title shows only the program's name.
    const QString file = isInAppData(path) ? QString() : path;
    window.setWindowFilePath(file);
    const QString program = QGuiApplication::applicationDisplayName();
    // [*] marks where Qt shows the unsaved mark; for /x/song.vnp the title is "song.vnp[*] - "
    // followed by the display name.
    window.setWindowTitle(
        file.isEmpty() ? program + QLatin1String("[*]")
                       : QStringLiteral("%1[*] - %2").arg(QFileInfo(file).fileName(), program));
}

// Writes the design to its file; a design without one asks for it first, rather than
// keeping the work in a file the user cannot see. A failure is shown, and the design
// stays unsaved.
bool ProjectActions::saveDesign()
{
    // With no file of its own, Save hands over to Save As and returns its result.
    if (ownProjectFile().isEmpty())
        return saveDesignAs();
    const QString path = ProjectFile::saveFilePath();
    ProjectFile::Problem problem;
    // path is read only for the messages, because saveProject is given no path.
    if (!ProjectFile::saveProject(doc.design(), doc.kept(), &problem)) {
        reportSaveFailure(path, problem);
        return false;
    }
    doc.setSaved(true);
    // The recent list never takes the default save file.
    if (!isInAppData(path))
        updateRecentFiles(path, true);
    ui->statusBar->showMessage(tr("Project saved to %1.").arg(QDir::toNativeSeparators(path)),
                               savedMessageTimeout);
    return true;
}

// Asked before unsaved work would be lost. True when the caller may go on: the work
// was saved, or the user chose to discard it.
bool ProjectActions::confirmUnsavedWork()
{
    if (doc.isSaved())
        return true;
    // Save is the default button, so Enter saves.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        &window, tr("Project not saved"),
        tr("The current project has not been saved. Do you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // A failed save returns false, so the caller stops and the work is kept.
    if (answer == QMessageBox::Save)
        return saveDesign();
    // Cancel, or closing the box, returns false.
    return answer == QMessageBox::Discard;
}

void ProjectActions::openProject(const QString &path)
{
    ProjectFile::Problem problem;
    // On success, any earlier failure message is cleared from the status bar.
    if (window.loadProject(path, &problem)) {
        ui->statusBar->clearMessage();
        return;
    }
    // The reason is shown with no timeout, so it stays in the status bar after the warning box is
    // closed.
    const QString reason = openProblemText(path, problem);
    ui->statusBar->showMessage(reason);
    showWarning(&window, tr("Could not open project!"), reason);
}

void ProjectActions::reportSaveFailure(const QString &path, const ProjectFile::Problem &problem)
{
    const QString reason = saveProblemText(path, problem);
    ui->statusBar->showMessage(reason);
    showWarning(&window, tr("Could not save project!"), reason);
}

void ProjectActions::onProjectSave()
{
    saveDesign();
}

QString ProjectActions::askProjectFile(const QString &caption, const QString &proposedName)
{
    QString path = FileDialogs::ask(&window, {FileDialogs::Request::Mode::Save, caption,
                                              FileDialogs::startPath(proposedName),
                                              tr("Ventaro project (*.vnp)")});
    // An empty path means the user cancelled; a name that already has the suffix went through the
    // dialog's own replace question.
    if (path.isEmpty() || path.endsWith(projectSuffix))
        return path;
    // For example, "box" becomes "box.vnp", while "box.VNP" also gets the suffix and becomes
    // "box.VNP.vnp".
    path += projectSuffix;
    // The dialog asked about the name as typed, not about this one.
    if (QFileInfo::exists(path) &&
        QMessageBox::question(
            &window, caption,
            tr("%1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return QString();
    return path;
}

// The chosen file becomes the design's: Save writes it from now on, the title names it.
bool ProjectActions::saveDesignAs()
{
    // The proposed name is the own file's name, or untitled.vnp when the design has none.
    const QString own = ownProjectFile();
    const QString path = askProjectFile(
        tr("Save Project As"), own.isEmpty() ? tr("untitled.vnp") : QFileInfo(own).fileName());
    if (path.isEmpty())
        return false;
    ProjectFile::Problem problem;
    // The path becomes the save path only after the export succeeds, so a failed Save As leaves
    // Save writing where it did before.
    if (!ProjectFile::exportProject(path, doc.design(), doc.kept(), &problem)) {
        reportSaveFailure(path, problem);
        return false;
    }
    ProjectFile::setSaveFilePath(path);
    showProjectPath(path);
    doc.setSaved(true);
    updateRecentFiles(path, true);
    ui->statusBar->showMessage(tr("Project saved to %1.").arg(QDir::toNativeSeparators(path)),
                               savedMessageTimeout);
    return true;
}

void ProjectActions::onProjectSaveAs()
{
    saveDesignAs();
}

void ProjectActions::onProjectExport()
{
    // A copy is always proposed as untitled.vnp, whatever the project's file is called.
    const QString path = askProjectFile(tr("Save Copy of Project"), tr("untitled.vnp"));
    if (path.isEmpty())
        return;
    ProjectFile::Problem problem;
    if (!ProjectFile::exportProject(path, doc.design(), doc.kept(), &problem)) {
        reportSaveFailure(path, problem);
        return;
    }
    // A copy: Save keeps writing the project's own file, and the work is as saved as it was.
    updateRecentFiles(path, true);
    ui->statusBar->showMessage(
        tr("A copy of the project was saved to %1.").arg(QDir::toNativeSeparators(path)),
        savedMessageTimeout);
}

void ProjectActions::onProjectImport()
{
    // The question comes before the file dialog; if the user saves here and then cancels the file
    // dialog, nothing else happens.
    if (!confirmUnsavedWork())
        return;
    const QString path =
        FileDialogs::ask(&window, {FileDialogs::Request::Mode::Open, tr("Open Project"),
                                   FileDialogs::startFolder(), tr("Ventaro project (*.vnp)")});
    if (path.isEmpty())
        return;
    openProject(path);
}

void ProjectActions::onOpenRecentActionTriggered()
{
    // All recent entries share this slot, and sender() tells which one was chosen.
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

void ProjectActions::onProjectProperties()
{
    // When raise reports a dialog that is already open, no second one is made.
    if (NonModalDialog::raise(propertiesDialog))
        return;
    propertiesDialog = new PropertiesDialog(&window);
    propertiesDialog->setTitle(doc.design().properties.getTitle());
    propertiesDialog->setNote(doc.design().properties.getNote());
    connect(propertiesDialog, &QDialog::accepted, this, &ProjectActions::onPropertiesAccepted);
    connect(propertiesDialog, &QDialog::rejected, this, &ProjectActions::onPropertiesRejected);
    // Shown without blocking, so the window stays usable while the dialog is open.
    propertiesDialog->show();
}

void ProjectActions::onPropertiesAccepted()
{
    // Does nothing when no dialog is recorded.
    if (!propertiesDialog)
        return;
    const QString title = propertiesDialog->getTitle();
    const QString note = propertiesDialog->getNote();
    // The document is marked unsaved only when one of the texts differs; accepting the same texts
    // leaves the saved state as it was.
    if (title != doc.design().properties.getTitle() || note != doc.design().properties.getNote())
        doc.setSaved(false);
    doc.design().properties.setTitle(title);
    doc.design().properties.setNote(note);
    NonModalDialog::close(propertiesDialog, this);
}

void ProjectActions::onPropertiesRejected()
{
    NonModalDialog::close(propertiesDialog, this);
}

QString ProjectActions::openProblemText(const QString &path, const ProjectFile::Problem &problem)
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
        // A path naming a non-regular node is described by the kind of node instead of the
        // parser's detail.
        if (problem.file.kind == FileError::Kind::NotRegular)
            return tr("Could not open %1: it is not a Ventaro project, but %2.")
                .arg(file, ExportMessages::nodeText(problem.file.node));
        return tr("Could not open %1: it is not a Ventaro project (%2).").arg(file, detail);
    case ProjectFile::Problem::Refused:
        return tr("Could not open %1: it was refused as unsafe (%2).").arg(file, detail);
    // These kinds get no specific reason here and fall through to the general sentence below.
    case ProjectFile::Problem::None:
    case ProjectFile::Problem::TooLarge:
    case ProjectFile::Problem::WriteFailed:
        break;
    }
    return tr("Could not open %1.").arg(file);
}

QString ProjectActions::saveProblemText(const QString &path, const ProjectFile::Problem &problem)
{
    const QString file = QDir::toNativeSeparators(path);
    if (problem.kind == ProjectFile::Problem::TooLarge)
        return tr("The project was not saved to %1: it is larger than the %2 MiB a project file "
                  "may hold. Shorten the project note.")
            .arg(file, QString::number(ProjectFile::maxFileSize() / (1024 * 1024)));
    if (problem.kind == ProjectFile::Problem::WriteFailed &&
        problem.file.kind == FileError::Kind::NotRegular)
        return tr("The project was not saved: %1 is %2, not a regular file, and was left as it "
                  "is.")
            .arg(file, ExportMessages::nodeText(problem.file.node));
    // Every other failure, including WriteFailed on a regular file, shows the detail as it was
    // given.
    return tr("The project was not saved: %1 could not be written (%2).").arg(file, problem.detail);
}
