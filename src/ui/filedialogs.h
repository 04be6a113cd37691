#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asking the user for a file. Every dialog of the window goes through here, so that it
// starts in the same folder and is titled by what it does; tests answer it without a
// modal dialog by setting a chooser.
namespace FileDialogs {

struct Request
{
    enum class Mode
    {
        Open,
        Save
    };
    Mode mode = Mode::Open;
    // The dialog's title: what it does ("Open Project", "Export Curve Data").
    QString caption;
    // The folder it starts in, or the proposed file with its folder.
    QString start;
    QString filter;
};

// Returns the chosen file's path, or an empty text when the user cancelled.
using Chooser = std::function<QString(QWidget *parent, const Request &request)>;

QString ask(QWidget *parent, const Request &request);

// Replaces the toolkit's dialogs; an empty chooser brings them back.
void setChooser(Chooser chooser);

// Where the dialogs start: the folder of the project's own file, else the user's
// documents folder, else the home folder.
QString startFolder();
// name in that folder.
QString startPath(const QString &name);

} // namespace FileDialogs
