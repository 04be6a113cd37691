/*
 * Sends each file request to an installed chooser, or else to the toolkit's static open or save
 * dialog, and works out the folder the dialogs start in. The chooser lives in a function-local
 * static, so setChooser replaces it for every later call.
 */
#include "ui/filedialogs.h"

#include "ui/projectactions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace FileDialogs {

namespace {

Chooser &chooser()
{
    static Chooser installed;
    return installed;
}

} // namespace

QString ask(QWidget *parent, const Request &request)
{
    // An empty std::function tests false, so clearing the chooser brings back the toolkit's
    // dialogs.
    if (chooser())
        return chooser()(parent, request);
    if (request.mode == Request::Mode::Open)
        return QFileDialog::getOpenFileName(parent, request.caption, request.start, request.filter);
    return QFileDialog::getSaveFileName(parent, request.caption, request.start, request.filter);
}

void setChooser(Chooser replacement)
{
    chooser() = std::move(replacement);
}

QString startFolder()
{
    const QString projectFile = ProjectActions::ownProjectFile();
    if (!projectFile.isEmpty()) {
        const QFileInfo file(projectFile);
        // The project's folder is used only while it still exists; otherwise the documents folder
        // is tried.
        if (file.absoluteDir().exists())
            return file.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace FileDialogs

QString FileDialogs::startPath(const QString &name)
{
    return startFolder() + QLatin1Char('/') + name;
}
