/*
 * Drives the project commands of MainWindow (Save, Save As, Save copy, Open, the recent list,
 * Quit, the close button and the project properties) through the window's own actions, then checks
 * the files written, the settings, the title and the status bar. File requests go either through a
 * chooser installed with FileDialogs::setChooser, which records each request and returns a name,
 * or through real modal dialogs answered by answerBox and answerFileDialog, whose next callbacks
 * chain one dialog's handler to the one that follows. All tests share one temporary folder for the
 * whole run. init resets the settings and the save file before each test, and cleanup clears the
 * chooser after it. Each test sets ProjectFile's save path before building a MainWindow, because
 * the window starts from that file.
 */
#include "project/design.h"
#include "project/projectfile.h"
#include "ui/filedialogs.h"
#include "ui/mainwindow.h"
#include "ui/propertiesdialog.h"
#include "windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

using Answer = std::function<void()>;

// Reads the whole file. A file that does not open yields an empty array, so a missing file
// compares equal to empty content instead of failing here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written, so a short write counts as failure.
// WriteOnly truncates an existing file first.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The sealed volume a project file holds; -1 when it does not open.
double volumeIn(const QString &path)
{
    // The fresh Design is filled only by the import, so the volume comes from the file. The -1 on
    // failure can never match the positive volumes the tests compare with.
    Design design;
    return ProjectFile::importProject(design, path) ? design.sealedBox.getVolume() : -1;
}

QStringList recentFiles()
{
    // Reads the same "recentFileList" key the tests seed, so it shows the list as the window left
    // it in the default settings store.
    return QSettings().value("recentFileList").toStringList();
}

QString statusText(const MainWindow &window)
{
    // The message currently in the status bar, which the tests check for failure reasons and file
    // paths.
    return child<QStatusBar>(window, "statusBar")->currentMessage();
}

QList<QAction *> recentActions(const MainWindow &window)
{
    // Treats the first Project menu entry that carries a submenu as the recent files menu and
    // returns its actions in order. With no such entry the list is empty, and the tests' at()
    // calls fail on it.
    for (QAction *a : child<QMenu>(window, "menuProject")->actions()) {
        if (a->menu())
            return a->menu()->actions();
    }
    return {};
}

// What a message box showed before it was answered.
struct Shown
{
    // Window title of the box, for example "Warning" or "Project not saved".
    QString title;
    QString text;
    // The box's informative text, where the window puts the file and the reason.
    QString details;
};

// Answers the message box that opens next with button, then lets next answer the
// dialog that follows it.
void answerBox(QMessageBox::StandardButton button, Shown *shown = nullptr, const Answer &next = {})
{
    // The handler is registered now and runs when the next modal dialog opens, so it has to be set
    // up before the action that opens that dialog is triggered.
    onModalDialog([=](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // A different dialog, or a box without the wanted button, stops the whole run at once,
        // since the test could not go on answering it.
        if (!box || !box->button(button))
            qFatal("expected a message box with that button, got %s",
                   dialog->metaObject()->className());
        if (shown)
            *shown = {box->windowTitle(), box->text(), box->informativeText()};
        // next runs before the click, so a handler it registers is already waiting when the click
        // lets the program open the following dialog, as in openFailure.
        if (next)
            next();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
}

// What a file dialog offered before it was answered.
struct Offered
{
    QString caption;
    // Absolute path of the folder the dialog opened in.
    QString directory;
    // The file the dialog proposed, as full paths.
    QStringList selected;
    QStringList filters;
};

// Types name into the file dialog that opens next and accepts it; an empty name
// cancels it.
void answerFileDialog(const QString &name, Offered *offered = nullptr, const Answer &next = {})
{
    onModalDialog([=](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            qFatal("expected a file dialog, got %s", dialog->metaObject()->className());
        if (offered)
            *offered = {files->windowTitle(), files->directory().absolutePath(),
                        files->selectedFiles(), files->nameFilters()};
        if (next)
            next();
        // next has already run, so a handler it registered still waits for whatever the program
        // opens after the cancel.
        if (name.isEmpty()) {
            files->reject();
            return;
        }
        // The name goes through the dialog's own name field and Return, so the dialog runs its
        // usual checks on it rather than having its result set directly.
        auto *edit = child<QLineEdit>(files, "fileNameEdit");
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

QString documentsFolder()
{
    // Where the dialogs start when no project file is set. init creates this folder.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void setSealedVolume(MainWindow &window, double volume)
{
    // Changing this spin box edits the design, so the window turns modified, as
    // saveWithoutFileAsks checks.
    child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->setValue(volume);
}

} // namespace

// Save, Save copy, Open, the recent files, Quit and the close button, each driven through
// the window's own actions and the dialogs they open.
class TestProjectCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir projects;

    // Every test file goes into one temporary folder that lives for the whole run, so files from
    // earlier tests remain. Tests remove the names they expect to be created.
    QString path(const QString &name) const { return projects.filePath(name); }

    // A project with the first driver of the test database and the given sealed volume.
    QString writeProject(const QString &name, double volume)
    {
        Design design;
        design.speaker = driver("Alpha", "A10", 30, 50, 0.4);
        design.sealedBox = SealedBox(volume);
        const QString file = path(name);
        // An empty path on failure makes the test's later checks fail on it.
        return ProjectFile::exportProject(file, design) ? file : QString();
    }

private slots:
    void initTestCase()
    {
        // Otherwise, closing the window in the quit and close-button rows would end the
        // application with its last window before the test finished.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(projects.isValid());
    }

    void init()
    {
        // Each test starts with no recent files and no leftover save file. The documents folder
        // must exist because the dialogs start there and saveCopyCancelled lists it.
        resetSettingsAndSaveFile();
        QVERIFY(QDir().mkpath(documentsFolder()));
        // Two drivers in the database; the projects written here use the first one.
        writeDatabase({driver("Alpha", "A10", 30, 50, 0.4), driver("Zeta", "Z1", 40, 30, 0.5)});
    }

    // A design without a file of its own (the first start, the program's own save
    // file) is not written to a hidden file: Save asks for one, as Save As does, and
    // the file chosen becomes the design's. Cancelling writes nothing.
    void saveWithoutFileAsks_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "actionProjectSave";
        QTest::newRow("save as") << "actionProjectSaveAs";
    }

    void saveWithoutFileAsks()
    {
        QFETCH(QString, action);
        const QString chosen = path("chosen.vnp");
        // Removed first, since the shared folder may still hold it from the other data row.
        QFile::remove(chosen);
        MainWindow window;
        // With no file of its own, the title holds only the program name and the modified marker.
        QCOMPARE(window.windowTitle(), "Ventaro[*]");
        setSealedVolume(window, 40);
        QVERIFY(window.isWindowModified());

        QList<FileDialogs::Request> asked;
        // The chooser stands in for the file dialog and records each request. Returning an empty
        // string acts as Cancel.
        FileDialogs::setChooser([&](QWidget *, const FileDialogs::Request &request) {
            asked << request;
            return QString();
        });
        child<QAction>(window, qPrintable(action))->trigger();
        // Exactly one request, a Save one, proposing untitled.vnp in the documents folder with the
        // project filter.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().mode, FileDialogs::Request::Mode::Save);
        QCOMPARE(asked.first().caption, "Save Project As");
        QCOMPARE(asked.first().start, documentsFolder() + "/untitled.vnp");
        QCOMPARE(asked.first().filter, "Ventaro project (*.vnp)");
        QVERIFY(!window.isSaved());
        // Cancelling must not fall back to writing the program's own save file.
        QVERIFY(!QFile::exists(ProjectFile::defaultSaveFilePath()));

        FileDialogs::setChooser(
            [&](QWidget *, const FileDialogs::Request &) { return path("chosen"); });
        child<QAction>(window, qPrintable(action))->trigger();
        QCOMPARE(volumeIn(chosen), 40.0);
        QVERIFY(!QFile::exists(ProjectFile::defaultSaveFilePath()));
        QVERIFY(window.isSaved());
        QVERIFY(!window.isWindowModified());
        // The chosen file now serves as the save path, the window's file path and title, and the
        // only recent entry.
        QCOMPARE(ProjectFile::saveFilePath(), chosen);
        QCOMPARE(window.windowFilePath(), chosen);
        QCOMPARE(window.windowTitle(), "chosen.vnp[*] - Ventaro");
        QCOMPARE(recentFiles(), QStringList(chosen));
        QVERIFY(statusText(window).contains("saved"));

        // From now on Save writes that file without asking.
        FileDialogs::setChooser(
            [](QWidget *, const FileDialogs::Request &) -> QString { qFatal("Save asked again"); });
        setSealedVolume(window, 41);
        child<QAction>(window, "actionProjectSave")->trigger();
        QCOMPARE(volumeIn(chosen), 41.0);
        QVERIFY(window.isSaved());
    }

    // Save As on a project: the dialog proposes the project's own name in its folder; the
    // file chosen becomes the project's, the old one stays as it was.
    void saveAsProject()
    {
        const QString project = writeProject("project.vnp", 30);
        const QString renamed = path("renamed.vnp");
        QFile::remove(renamed);
        // The save path is set before the window is built, so the window opens this project at
        // start-up.
        ProjectFile::setSaveFilePath(project);
        MainWindow window;
        setSealedVolume(window, 45);
        auto *saveAs = child<QAction>(window, "actionProjectSaveAs");
        const auto project_menu = child<QMenu>(window, "menuProject")->actions();
        // Save As sits directly after Save in the Project menu.
        QCOMPARE(project_menu.indexOf(saveAs),
                 project_menu.indexOf(child<QAction>(window, "actionProjectSave")) + 1);

        FileDialogs::Request asked;
        FileDialogs::setChooser([&](QWidget *, const FileDialogs::Request &request) {
            asked = request;
            return renamed;
        });
        saveAs->trigger();
        // The proposed start is the project's own full path, not just its folder.
        QCOMPARE(asked.start, project);
        QCOMPARE(volumeIn(renamed), 45.0);
        // The old file keeps 30 while renamed gets 45.
        QCOMPARE(volumeIn(project), 30.0);
        QCOMPARE(ProjectFile::saveFilePath(), renamed);
        QCOMPARE(window.windowTitle(), "renamed.vnp[*] - Ventaro");
        // renamed goes to the top of the recent list and the project follows.
        QCOMPARE(recentFiles(), QStringList({renamed, project}));
        QVERIFY(window.isSaved());
    }

    void dialogsStartInProjectFolder_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("project");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        // Each action runs once with a project in its own subfolder and once without. Open
        // proposes no name, so its expected start is the bare folder.
        for (bool project : {true, false}) {
            const char *where = project ? "project" : "no project";
            QTest::addRow("open, %s", where)
                << "actionProjectImport" << project << "Open Project" << QString();
            QTest::addRow("save copy, %s", where)
                << "actionProjectExport" << project << "Save Copy of Project"
                << "untitled.vnp";
            QTest::addRow("curve data, %s", where)
                << "actionCurve_Plot" << project << "Export Curve Data"
                << "Ventaro_Alpha_A10_sealedBox.dat";
        }
    }

    // The file dialogs start in the project's folder, or else in the documents folder,
    // and say what they do.
    void dialogsStartInProjectFolder()
    {
        QFETCH(QString, action);
        QFETCH(bool, project);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        const QString folder = path("projects");
        QVERIFY(QDir().mkpath(folder));
        // With a project, p.vnp is written into the subfolder and made the save path before the
        // window exists.
        if (project) {
            Design design;
            design.speaker = driver("Alpha", "A10", 30, 50, 0.4);
            QVERIFY(ProjectFile::exportProject(folder + "/p.vnp", design));
            ProjectFile::setSaveFilePath(folder + "/p.vnp");
        }
        MainWindow window;
        FileDialogs::Request asked;
        FileDialogs::setChooser([&](QWidget *, const FileDialogs::Request &request) {
            asked = request;
            // Every dialog is cancelled, since only the request matters here.
            return QString();
        });
        child<QAction>(window, qPrintable(action))->trigger();
        QCOMPARE(asked.caption, caption);
        const QString start = project ? folder : documentsFolder();
        // For example, save copy with a project expects <folder>/untitled.vnp, while open without
        // a project expects just the documents folder.
        QCOMPARE(asked.start, name.isEmpty() ? start : start + "/" + name);
    }

    void saveCopy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("with extension") << "copy.vnp"
                                        << "copy.vnp";
        QTest::newRow("without extension") << "copy"
                                           << "copy.vnp";
        // The extension check is case-sensitive. copy.VNP does not count as ending in .vnp, so
        // copy.VNP.vnp is written, while copy simply gets .vnp added.
        QTest::newRow("extension in capitals") << "copy.VNP"
                                               << "copy.VNP.vnp";
    }

    // A copy goes to the top of the recent list, but Save keeps writing the project.
    void saveCopy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // The expected file is removed, since the shared folder keeps copies from the other rows.
        QFile::remove(path(written));
        const QString project = writeProject("project.vnp", 30);
        ProjectFile::setSaveFilePath(project);
        MainWindow window;
        QCOMPARE(window.windowTitle(), "project.vnp[*] - Ventaro");
        setSealedVolume(window, 45);

        Offered offered;
        // A real file dialog is answered here instead of the chooser, so its caption, proposed
        // file and filters can be read.
        answerFileDialog(path(typed), &offered);
        child<QAction>(window, "actionProjectExport")->trigger();
        QCOMPARE(offered.caption, "Save Copy of Project");
        // The copy is proposed as untitled.vnp in the project's folder, not under the project's
        // own name.
        QCOMPARE(offered.selected, QStringList(path("untitled.vnp")));
        QCOMPARE(offered.filters, QStringList("Ventaro project (*.vnp)"));

        QCOMPARE(volumeIn(path(written)), 45.0);
        // When .vnp had to be added, the name as typed is not written.
        if (typed != written)
            QVERIFY(!QFile::exists(path(typed)));
        QCOMPARE(recentFiles(), QStringList({path(written), project}));
        QCOMPARE(recentActions(window).at(0)->data().toString(), path(written));
        // Writing the copy does not count as saving. The project file keeps 30 and the window
        // still points at it.
        QVERIFY(!window.isSaved());
        QCOMPARE(volumeIn(project), 30.0);
        QCOMPARE(window.windowFilePath(), project);

        child<QAction>(window, "actionProjectSave")->trigger();
        QCOMPARE(volumeIn(project), 45.0);
        QVERIFY(window.isSaved());
        // After Save, the project moves back above the copy in the recent list.
        QCOMPARE(recentFiles(), QStringList({project, path(written)}));
    }

    void saveCopyReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("replace") << int(QMessageBox::Yes);
        QTest::newRow("keep") << int(QMessageBox::No);
    }

    // The dialog confirms the name typed; the name with ".vnp" appended needs its own
    // question when a file has it already.
    void saveCopyReplacing()
    {
        QFETCH(int, answer);
        const QString existing = writeProject("existing.vnp", 12);
        const QByteArray before = readFile(existing);
        MainWindow window;
        setSealedVolume(window, 45);

        Shown question;
        // The dialog accepts "existing" because no file has that name. The window then finds
        // existing.vnp and asks on its own, and the box registered inside next answers that
        // question.
        answerFileDialog(path("existing"), nullptr,
                         [&] { answerBox(QMessageBox::StandardButton(answer), &question); });
        child<QAction>(window, "actionProjectExport")->trigger();
        QCOMPARE(question.title, "Save Copy of Project");
        QVERIFY2(question.text.contains(existing), qPrintable(question.text));
        if (answer == QMessageBox::Yes) {
            QCOMPARE(volumeIn(existing), 45.0);
            // Only a copy that was written enters the recent list.
            QCOMPARE(recentFiles(), QStringList(existing));
        } else {
            QCOMPARE(readFile(existing), before);
            QVERIFY(recentFiles().isEmpty());
        }
        // In both rows, the bare name that was typed is not created.
        QVERIFY(!QFile::exists(path("existing")));
    }

    void saveCopyCancelled()
    {
        MainWindow window;
        // An empty name rejects the dialog. Nothing lands in the documents folder or the recent
        // list, and the saved flag stays set.
        answerFileDialog(QString());
        child<QAction>(window, "actionProjectExport")->trigger();
        QVERIFY(recentFiles().isEmpty());
        QVERIFY(QDir(documentsFolder()).entryList({"*.vnp"}).isEmpty());
        QVERIFY(window.isSaved());
    }

    // The choosers capture the locals of the test that installed them by reference, so each one is
    // cleared after its test before it could outlive them.
    void cleanup() { FileDialogs::setChooser({}); }

    // Open and the recent entries: a file opened moves to the top, the sixth drops the
    // oldest, each entry opens its file.
    void openAndRecent()
    {
        // Five entries fill the list, with r1 to r5 holding volumes 1 to 5.
        QStringList older;
        for (int i = 1; i <= 5; ++i)
            older << writeProject(QStringLiteral("r%1.vnp").arg(i), i);
        QSettings().setValue("recentFileList", older);
        const QString opened = writeProject("opened.vnp", 50);
        MainWindow window;
        // The fifth menu entry holds r5, so the menu shows all five entries.
        QCOMPARE(recentActions(window).at(4)->data().toString(), older.at(4));

        Offered offered;
        answerFileDialog(opened, &offered);
        child<QAction>(window, "actionProjectImport")->trigger();
        QCOMPARE(offered.caption, "Open Project");
        QCOMPARE(offered.directory, documentsFolder());
        QCOMPARE(offered.filters, QStringList("Ventaro project (*.vnp)"));
        QCOMPARE(window.getSealedBox().getVolume(), 50.0);
        QCOMPARE(tabOutOfStep(window, 0), QString());
        QVERIFY(window.isSaved());
        QCOMPARE(window.windowTitle(), "opened.vnp[*] - Ventaro");
        QVERIFY(!window.isWindowModified());
        QCOMPARE(ProjectFile::saveFilePath(), opened);
        // Opening puts opened first and drops the oldest, r5, giving [opened, r1, r2, r3, r4].
        QCOMPARE(recentFiles(), QStringList({opened}) + older.mid(0, 4));

        // The third entry, r2, is opened from the menu and moves to the top.
        QAction *third = recentActions(window).at(2);
        // Entries carry a numbered mnemonic and show only the file name.
        QCOMPARE(third->text(), "&3 r2.vnp");
        third->trigger();
        QCOMPARE(window.getSealedBox().getVolume(), 2.0);
        QCOMPARE(ProjectFile::saveFilePath(), older.at(1));
        // r2 moves to the top and the others keep their order, giving [r2, opened, r1, r3, r4].
        QCOMPARE(recentFiles(),
                 QStringList({older.at(1), opened, older.at(0), older.at(2), older.at(3)}));
        QCOMPARE(recentActions(window).at(0)->text(), "&1 r2.vnp");
        QCOMPARE(window.windowTitle(), "r2.vnp[*] - Ventaro");
    }

    // A recent entry whose file was deleted warns, says why and leaves the list.
    void recentFileDeleted()
    {
        const QString kept = writeProject("kept.vnp", 20);
        const QString gone = path("gone.vnp");
        QFile::remove(gone);
        QSettings().setValue("recentFileList", QStringList({gone, kept}));
        ProjectFile::setSaveFilePath(kept);
        MainWindow window;
        // The list is written again after the window is built, and the menu is refreshed from it,
        // so the first entry is gone.vnp whatever start-up did with the list.
        QSettings().setValue("recentFileList", QStringList({gone, kept}));
        window.updateRecentFileActions();

        Shown warning;
        answerBox(QMessageBox::Ok, &warning);
        recentActions(window).at(0)->trigger();
        QCOMPARE(warning.title, "Warning");
        QCOMPARE(warning.text, "Could not open project!");
        QVERIFY2(warning.details.contains("does not exist"), qPrintable(warning.details));
        // The status bar carries the same details as the box, including the missing path.
        QCOMPARE(statusText(window), warning.details);
        QVERIFY(statusText(window).contains(gone));
        // The missing entry is dropped, while the design and the save path stay as they were.
        QCOMPARE(recentFiles(), QStringList(kept));
        QCOMPARE(window.getSealedBox().getVolume(), 20.0);
        QCOMPARE(ProjectFile::saveFilePath(), kept);
    }

    void openFailure_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << QByteArray("a shopping list\n") << "not a Ventaro project";
        QTest::newRow("another document")
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>") << "not a Ventaro project";
        // A document type declaration with an entity is expected to be refused, not merely to fail
        // parsing.
        QTest::newRow("refused") << QByteArray("<!DOCTYPE project [<!ENTITY e 'x'>]><project/>")
                                 << "refused as unsafe";
    }

    // Open says why a file does not open; the design and the file Save writes stay.
    void openFailure()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString file = path("failing.vnp");
        QVERIFY(writeFile(file, content));
        const QString project = writeProject("project.vnp", 30);
        ProjectFile::setSaveFilePath(project);
        MainWindow window;
        setSealedVolume(window, 35);
        if (reason.startsWith("refused"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^importProject "));

        Shown warning;
        // Three dialogs follow one another. The edit to 35 first raises the unsaved question,
        // answered Discard, then the file dialog opens, then the warning. Each handler registers
        // the next one.
        answerBox(QMessageBox::Discard, nullptr, [&] {
            answerFileDialog(file, nullptr, [&] { answerBox(QMessageBox::Ok, &warning); });
        });
        child<QAction>(window, "actionProjectImport")->trigger();
        QCOMPARE(warning.text, "Could not open project!");
        QVERIFY2(statusText(window).contains(reason), qPrintable(statusText(window)));
        QVERIFY(statusText(window).contains(file));
        QCOMPARE(window.getSealedBox().getVolume(), 35.0);
        QCOMPARE(ProjectFile::saveFilePath(), project);
        QCOMPARE(window.windowFilePath(), project);
        // Discarding did not count as saving, since the design still differs from the file.
        QVERIFY(!window.isSaved());
        QCOMPARE(readFile(file), content);
        // The failing file does not enter the recent list.
        QCOMPARE(recentFiles(), QStringList(project));
        // The history is the design's, which is still there: the edit can be undone.
        QCOMPARE(stackOf(window)->count(), 1);
        window.onUndo();
        // Undoing the single entry returns the volume to the project's 30.
        QCOMPARE(window.getSealedBox().getVolume(), 30.0);
    }

    void unsavedQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        // Four commands times three answers make twelve rows.
        for (const char *command : {"open", "open recent", "quit", "close button"}) {
            QTest::addRow("%s, cancel", command) << command << int(QMessageBox::Cancel);
            QTest::addRow("%s, discard", command) << command << int(QMessageBox::Discard);
            QTest::addRow("%s, save", command) << command << int(QMessageBox::Save);
        }
    }

    // Every command that would lose unsaved work asks first: Cancel keeps the window and
    // the design, Discard goes on without saving, Save saves and goes on.
    void unsavedQuestion()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        const QString project = writeProject("project.vnp", 30);
        const QString other = writeProject("other.vnp", 50);
        ProjectFile::setSaveFilePath(project);
        MainWindow window;
        // other is put first in the recent list, so "open recent" opens it from the first entry.
        window.updateRecentFiles(other, true);
        // The window is shown so its native window can be closed like the title-bar button and its
        // visibility means something afterwards.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setSealedVolume(window, 45);
        QVERIFY(!window.isSaved());

        Shown question;
        const bool opening = command.startsWith("open");
        // Only Open, when not cancelled, brings a file dialog after the question; the recent entry
        // already names its file.
        answerBox(QMessageBox::StandardButton(answer), &question, [&] {
            if (command == "open" && answer != QMessageBox::Cancel)
                answerFileDialog(other);
        });
        if (command == "open")
            child<QAction>(window, "actionProjectImport")->trigger();
        else if (command == "open recent")
            recentActions(window).at(0)->trigger();
        else if (command == "quit")
            child<QAction>(window, "actionProjectQuit")->trigger();
        else
            window.windowHandle()->close();
        QCOMPARE(question.title, "Project not saved");
        QVERIFY(!question.text.isEmpty());

        // The project file changes only on Save: it holds 45 then, and 30 otherwise.
        QCOMPARE(volumeIn(project), answer == QMessageBox::Save ? 45.0 : 30.0);
        if (answer == QMessageBox::Cancel) {
            QVERIFY(window.isVisible());
            QCOMPARE(window.getSealedBox().getVolume(), 45.0);
            QVERIFY(!window.isSaved());
            QCOMPARE(ProjectFile::saveFilePath(), project);
        } else if (opening) {
            QVERIFY(window.isVisible());
            QCOMPARE(window.getSealedBox().getVolume(), 50.0);
            QCOMPARE(ProjectFile::saveFilePath(), other);
            QVERIFY(window.isSaved());
        } else {
            QVERIFY(!window.isVisible());
        }
        // other's content must survive every command and answer.
        QCOMPARE(volumeIn(other), 50.0);
    }

    // Saved work is left without a question.
    void savedWorkNoQuestion()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isSaved());
        // No handler is set up here, so the test expects Quit to ask nothing.
        child<QAction>(window, "actionProjectQuit")->trigger();
        QVERIFY(!window.isVisible());
    }

    void saveFailure_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("file size limit") << false;
    }

    // A Save that cannot write says so, names the file and the reason, leaves the work
    // unsaved and the old file as it was.
    void saveFailure()
    {
        QFETCH(bool, readOnlyFolder);
        // Each row uses its own folder, so the read-only one cannot affect the other.
        const QString folder = path(readOnlyFolder ? "read-only" : "limited");
        QVERIFY(QDir().mkpath(folder));
        Design design;
        design.speaker = driver("Alpha", "A10", 30, 50, 0.4);
        design.sealedBox = SealedBox(30);
        const QString project = folder + "/project.vnp";
        QVERIFY(ProjectFile::exportProject(project, design));
        const QByteArray before = readFile(project);
        ProjectFile::setSaveFilePath(project);
        MainWindow window;
        setSealedVolume(window, 45);
        // Large enough to meet the size limit.
        auto *properties = child<QAction>(window, "actionProjectProperties");
        properties->trigger();
        QPointer<PropertiesDialog> dialog = window.findChild<PropertiesDialog *>();
        // A 64 KiB note, far above the 16 KiB limit set below, so the Save in the limited row must
        // fail.
        dialog->setNote(QString(64 * 1024, u'n'));
        clickButton(dialog, QDialogButtonBox::Ok);
        // QPointer turns null once the dialog is deleted, and QTRY_VERIFY waits for that.
        QTRY_VERIFY(dialog.isNull());

        Shown warning;
        answerBox(QMessageBox::Ok, &warning);
        {
            // The old permissions are kept so they can be restored after the Save.
            const QFileDevice::Permissions writable = QFile::permissions(folder);
            if (readOnlyFolder)
                QVERIFY(
                    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            FilePermissionsEnforced enforced;
            // RLIM_INFINITY means no size limit in the read-only row. The other row caps files at
            // 16 KiB, that is 16,384 bytes.
            FileSizeLimit limit(readOnlyFolder ? RLIM_INFINITY : 16 * 1024);
            QVERIFY(limit.isActive());
            // The probe shows whether this user can create a file in the folder despite its
            // permissions, in which case the read-only row cannot test anything.
            const bool writesAnyway =
                readOnlyFolder && QFile(folder + "/probe").open(QIODevice::WriteOnly);
            if (!writesAnyway)
                child<QAction>(window, "actionProjectSave")->trigger();
            // Restored before any skip, because QSKIP leaves the test at once and the folder must
            // be writable again for the retry and the cleanup.
            QFile::setPermissions(folder, writable);
            if (writesAnyway)
                QSKIP("this user writes into read-only folders");
        }
        // Leaving the block destroys enforced and limit, so the later Save runs without them.
        QCOMPARE(warning.title, "Warning");
        QCOMPARE(warning.text, "Could not save project!");
        QVERIFY2(warning.details.contains(project), qPrintable(warning.details));
        // The reason is the system's own message for EACCES or EFBIG, decoded from the local
        // encoding.
        const QString reason = QString::fromLocal8Bit(strerror(readOnlyFolder ? EACCES : EFBIG));
        QVERIFY2(warning.details.contains(reason), qPrintable(warning.details));
        QCOMPARE(statusText(window), warning.details);
        QVERIFY(!window.isSaved());
        QVERIFY(window.isWindowModified());
        QCOMPARE(readFile(project), before);
        // Hidden files are listed too, so the check also covers any temporary file left beside the
        // project.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList("project.vnp"));
        QVERIFY(recentFiles() == QStringList(project));

        // Once the folder takes it again, the same Save goes through.
        child<QAction>(window, "actionProjectSave")->trigger();
        QVERIFY(window.isSaved());
        QCOMPARE(volumeIn(project), 45.0);
    }

    // A hand-made file may hold more than the program writes back (here a note in a CDATA
    // section, escaped on saving). Saving it is refused with the reason instead of
    // writing a file that would not open again.
    void saveTooLarge()
    {
        const QString project = path("cdata.vnp");
        // Written by hand with CDATA, so the 900,000 '&' characters are stored unescaped.
        const QByteArray content = "<project><speaker vendor='Alpha' model='A10' fs='30' vas='50' "
                                   "qts='0.4'/><properties><note><![CDATA[" +
                                   QByteArray(900 * 1000, '&') +
                                   "]]></note></properties></project>";
        QVERIFY(writeFile(project, content));
        ProjectFile::setSaveFilePath(project);
        MainWindow window;
        QCOMPARE(window.getProperties().getNote().size(), 900 * 1000);
        setSealedVolume(window, 45);

        Shown warning;
        answerBox(QMessageBox::Ok, &warning);
        child<QAction>(window, "actionProjectSave")->trigger();
        QCOMPARE(warning.text, "Could not save project!");
        // Escaped as &amp;, each '&' takes five bytes, so the note alone would be 4,500,000 bytes,
        // above 4 MiB, which is 4,194,304 bytes.
        QVERIFY2(warning.details.contains("larger than the 4 MiB"), qPrintable(warning.details));
        QVERIFY(warning.details.contains(project));
        QVERIFY(!window.isSaved());
        // The refused Save leaves the hand-made file byte for byte as it was.
        QCOMPARE(readFile(project), content);
    }

    void propertiesUnchanged_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::newRow("saved") << true;
        QTest::newRow("not saved") << false;
    }

    // Accepting the properties unchanged leaves the saved flag as it was; asking again
    // while the dialog is open brings that same dialog forward.
    void propertiesUnchanged()
    {
        QFETCH(bool, savedBefore);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // In the not-saved row, an edit comes first.
        if (!savedBefore)
            setSealedVolume(window, 45);
        QCOMPARE(window.isSaved(), savedBefore);

        auto *action = child<QAction>(window, "actionProjectProperties");
        action->trigger();
        QPointer<PropertiesDialog> dialog = window.findChild<PropertiesDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        // The dialog is lowered behind the window and the action triggered again. The same dialog
        // must still be the only one and be visible.
        dialog->lower();
        action->trigger();
        QCOMPARE(window.findChildren<PropertiesDialog *>(), QList<PropertiesDialog *>{dialog});
        QVERIFY(dialog->isVisible());
        clickButton(dialog, QDialogButtonBox::Ok);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(window.isSaved(), savedBefore);
        // OK with nothing changed neither sets nor clears the saved state or the modified marker.
        QCOMPARE(window.isWindowModified(), !savedBefore);
    }

    // The editor takes a note up to the length a project file carries; pasting more keeps
    // that much. What it takes is saved and opens again.
    void largestNote()
    {
        const QString file = path("long note.vnp");
        QFile::remove(file);
        // A missing file as the save path starts a new project at that name, so Save writes it
        // without asking.
        ProjectFile::setSaveFilePath(file);
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            child<QAction>(window, "actionProjectProperties")->trigger();
            QPointer<PropertiesDialog> dialog = window.findChild<PropertiesDialog *>();
            auto *note = child<QPlainTextEdit>(dialog, "noteTextEdit");
            auto *limitLabel = child<QLabel>(dialog, "noteLimitLabel");
            // The limit label stays hidden until the note reaches the limit.
            QVERIFY(!limitLabel->isVisible());
            // Lines of the character that costs the most bytes in the file.
            const QString line = QString(99, u'&') + u'\n';
            QApplication::clipboard()->setText(
                line.repeated(ProjectProperties::maxNoteLength / line.size() + 10));
            note->setFocus();
            QTest::keySequence(note, QKeySequence::Paste);
            QCOMPARE(dialog->getNote().size(), ProjectProperties::maxNoteLength);
            QVERIFY(limitLabel->isVisible());
            // Typing at the limit adds nothing.
            QTest::keyClicks(note, "xyz");
            QCOMPARE(dialog->getNote().size(), ProjectProperties::maxNoteLength);
            auto *title = child<QLineEdit>(dialog, "titleLineEdit");
            // The title field is cut the same way, from ten characters past maxTitleLength.
            title->setText(QString(ProjectProperties::maxTitleLength + 10, u'&'));
            QCOMPARE(title->text().size(), ProjectProperties::maxTitleLength);
            clickButton(dialog, QDialogButtonBox::Ok);
            QTRY_VERIFY(dialog.isNull());
            QCOMPARE(window.getProperties().getNote().size(), ProjectProperties::maxNoteLength);

            child<QAction>(window, "actionProjectSave")->trigger();
            QVERIFY(window.isSaved());
        }
        // The reopened note should begin with the same 100-character lines.
        const QString note = QString(99, u'&') + u'\n';
        // Built with the same save path, the new window opens the file just written.
        MainWindow reopened;
        QVERIFY(reopened.isSaved());
        QCOMPARE(reopened.getProperties().getNote().size(), ProjectProperties::maxNoteLength);
        QVERIFY(reopened.getProperties().getNote().startsWith(note.repeated(3)));
        QCOMPARE(reopened.getProperties().getTitle(),
                 QString(ProjectProperties::maxTitleLength, u'&'));

        // A note from a file that is longer than the editor allows is kept, and cannot
        // grow.
        PropertiesDialog dialog;
        // Five characters past the limit, as a note read from a file may be.
        const QString longNote(ProjectProperties::maxNoteLength + 5, u'n');
        dialog.setNote(longNote);
        QCOMPARE(dialog.getNote(), longNote);
        auto *edit = child<QPlainTextEdit>(dialog, "noteTextEdit");
        // Typing at the end adds nothing, and the longer note is not shortened either.
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, "more");
        QCOMPARE(dialog.getNote(), longNote);
    }

    void commandLineNotProject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << "notes.txt" << QByteArray("Buy 18 mm plywood.\n");
        QTest::newRow("picture") << "photo.png"
                                 << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
        QTest::newRow("drawing") << "drawing.svg"
                                 << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>");
        // A project cut off in the middle of an element.
        QTest::newRow("truncated project")
            << "cut.vnp" << QByteArray("<!DOCTYPE VentaroProject>\n<project>\n <speaker vend");
        // The null QByteArray marks the row that makes a folder instead of a file.
        QTest::newRow("folder") << "folder" << QByteArray();
    }

    // A file named on the command line that is no project is said so, not taken as the
    // project, and never written over: the window starts as without it.
    void commandLineNotProject()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString file = path(name);
        // Only the folder row has null content; the other rows are written as files.
        if (content.isNull())
            QVERIFY(QDir().mkpath(file));
        else
            QVERIFY(writeFile(file, content));
        Design last;
        last.speaker = driver("Alpha", "A10", 30, 50, 0.4);
        last.sealedBox = SealedBox(33);
        // The program's own save file holds 33, which is the design the window is expected to fall
        // back to.
        QVERIFY(ProjectFile::exportProject(ProjectFile::defaultSaveFilePath(), last));

        // What start-up does with the argument.
        ProjectFile::setSaveFilePath(file);
        MainWindow window;
        // The status bar names both the file and the reason.
        QVERIFY2(statusText(window).contains(file), qPrintable(statusText(window)));
        QVERIFY2(statusText(window).contains("not a Ventaro project"),
                 qPrintable(statusText(window)));
        QVERIFY(window.windowFilePath().isEmpty());
        QCOMPARE(window.windowTitle(), "Ventaro[*]");
        // The save path falls back to the default save file, so the window starts from its 33.
        QCOMPARE(ProjectFile::saveFilePath(), ProjectFile::defaultSaveFilePath());
        QCOMPARE(window.getSealedBox().getVolume(), 33.0);
        QVERIFY(window.isSaved());

        // Save asks for a file rather than taking the one named.
        setSealedVolume(window, 44);
        const QString chosen = path("saved instead.vnp");
        // The chooser returns a full name with .vnp, so nothing needs appending.
        FileDialogs::setChooser([&](QWidget *, const FileDialogs::Request &) { return chosen; });
        child<QAction>(window, "actionProjectSave")->trigger();
        QVERIFY(window.isSaved());
        // The named file or folder is left untouched by the Save.
        if (content.isNull())
            QVERIFY(QDir(file).isEmpty());
        else
            QCOMPARE(readFile(file), content);
        QCOMPARE(volumeIn(chosen), 44.0);
        // The default save file keeps 33, because Save went only to the chosen file.
        QCOMPARE(volumeIn(ProjectFile::defaultSaveFilePath()), 33.0);
        QCOMPARE(recentFiles(), QStringList(chosen));
    }

    // A missing file named on the command line is a new project at that path.
    void commandLineNewProject()
    {
        const QString file = path("new.vnp");
        QFile::remove(file);
        ProjectFile::setSaveFilePath(file);
        MainWindow window;
        // A missing file is not an error, so no status message appears.
        QVERIFY(statusText(window).isEmpty());
        QCOMPARE(window.windowFilePath(), file);
        QCOMPARE(window.windowTitle(), "new.vnp[*] - Ventaro");
        setSealedVolume(window, 44);
        child<QAction>(window, "actionProjectSave")->trigger();
        QCOMPARE(volumeIn(file), 44.0);
        QCOMPARE(recentFiles(), QStringList(file));
        // The default save file is not written for a new project either.
        QVERIFY(!QFile::exists(ProjectFile::defaultSaveFilePath()));
    }
};

// The test class is declared in this source file, so its moc output is included at the end.
VENTARO_TEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
