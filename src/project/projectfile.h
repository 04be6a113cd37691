#pragma once

#include "model/fileerror.h"

#include <QList>
#include <QString>

struct Design;
struct KeptDesign;
class ProjectProperties;
class Speaker;
class SealedBox;
class PortedBox;
class BandPassBox;

// Project files (.vnp) and the default save file: the whole design in one XML
// document. Also owns the process-wide save file path.
namespace ProjectFile {

// Why a project could not be read or written. The window phrases it for the user.
struct Problem
{
    enum Kind
    {
        None,
        NotFound,   // no file at the path
        Unreadable, // it exists but cannot be opened (file says why)
        NotProject, // not a regular file (a folder, a FIFO, a device: file says which), not
                    // well-formed XML, or a document that is no project
        Refused,    // refused as unsafe (too large, too deep, a DTD internal subset)
        TooLarge,   // the design would make a file the reader refuses; nothing written
        WriteFailed // the file could not be written: file says why (something other than
                    // a regular file at the path, no permission on the folder, a read-only
                    // file system, no space left, the file size limit...)
    };
    Kind kind = None;
    // The system's or the parser's own words; not translated.
    QString detail;
    // For Unreadable, WriteFailed, and NotProject when the path is no regular file: the
    // reason as a kind, with the file or folder concerned.
    FileError file;

    bool isEmpty() const { return kind == None; }
};

// The largest project file the reader accepts, in bytes.
qint64 maxFileSize();

// Writes the design to path atomically; false (and the old file untouched) on error.
// A design whose file the reader would refuse is not written, and nothing replaces a
// folder, a FIFO, a device or a socket at path.
bool exportProject(const QString &path, const Design &design, Problem *problem = nullptr);
// The same with the designs kept for comparison, written after the design.
bool exportProject(const QString &path, const Design &design, const QList<KeptDesign> &kept,
                   Problem *problem = nullptr);

// Reads the design from path. Returns false, changing nothing, when the file is
// missing, unreadable, not a regular file (a FIFO or a device is refused without
// waiting on it), not well-formed, not a project or refused as hostile. What the
// file lacks takes the reader's defaults or stays as it was (the driver, a box kind not
// present).
bool importProject(Design &design, const QString &path, Problem *problem = nullptr);
// The same, and the kept designs into kept when it is given (replacing what it holds). A
// damaged kept element (no name, no driver, no box of a known kind, a driver count the
// window does not take) is skipped with a warning; the rest of the file opens.
bool importProject(Design &design, QList<KeptDesign> *kept, const QString &path,
                   Problem *problem = nullptr);
// The same, into separate objects; driverCount and tabIndex may be null when not
// wanted, and are then left alone.
bool importProject(ProjectProperties &properties, Speaker &speaker, SealedBox &sealed,
                   PortedBox &ported, BandPassBox &bandPass, int *driverCount, int *tabIndex,
                   const QString &path);

// The file Save writes and start-up reads: the override, or the default save file.
QString saveFilePath();
// An empty path goes back to the default save file.
void setSaveFilePath(const QString &path);
// ventaro_save.xml in the application-local data directory (created when missing).
QString defaultSaveFilePath();
bool saveProject(const Design &design, Problem *problem = nullptr);
bool saveProject(const Design &design, const QList<KeptDesign> &kept, Problem *problem = nullptr);

} // namespace ProjectFile
