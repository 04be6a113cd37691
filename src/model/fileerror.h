#pragma once

#include <QString>

class QFile;

// Why a file could not be read or written, as a kind that the window and the command-line
// tool put into words, with the file or folder concerned and the system's own words;
// and the checks every reader and every save makes on a path before it touches it.
struct FileError
{
    enum class Kind
    {
        None,
        NotFound,         // nothing at path
        NotRegular,       // path names something other than a regular file (node says what):
                          // nothing was read from it, written to it or put in its place
        NoFolder,         // the folder path names does not exist
        NoPermission,     // no permission to create or replace files in the folder path names
        NoReadPermission, // no permission to read the file
        ReadOnly,         // the file system is mounted read-only
        NoSpace,          // no space left: the disk, or the user's quota, is full
        TooLarge,         // larger than the file size limit (ulimit -f) or the file system allow
        NotVerified,      // the bytes would not read back, so nothing was written (detail: why)
        Other             // anything else: detail holds the system's words
    };

    // What stands at a path, symbolic links followed.
    enum class Node
    {
        Missing,
        Regular,
        Folder,
        Fifo,
        Socket,
        CharacterDevice,
        BlockDevice,
        Other
    };

    Kind kind = Kind::None;
    Node node = Node::Missing; // for NotRegular
    QString path;              // the file or folder concerned
    QString detail;            // the system's words, or the reader's; not translated

    bool isEmpty() const { return kind == Kind::None; }
    // A reason with words of its own; for None, Other and NotVerified the detail is all
    // there is to say.
    bool isKnown() const
    {
        return kind != Kind::None && kind != Kind::Other && kind != Kind::NotVerified;
    }

    static Node nodeAt(const QString &path);
    // A failed system call on path, from its errno value.
    static FileError fromErrno(int error, const QString &path);
    static FileError notRegular(const QString &path, Node node);
    // "a folder", "a FIFO", ...: the node in English, for logs and as the detail of
    // NotRegular.
    static QString nodeName(Node node);

    // Opens path read-only when it is a regular file (or a link to one). Anything else is
    // refused, a FIFO or a device without waiting for a writer and, as far as a stat
    // tells beforehand, without being opened at all.
    static bool openForReading(QFile &file, const QString &path, FileError *error = nullptr);
    // Empty when a save may put a new file at path: nothing is there, or a regular file
    // (or a link to one). A folder, a FIFO, a device or a socket is never replaced.
    static FileError checkSaveTarget(const QString &path);
    // Why no file can be created in folder, as far as looking at it tells: NoFolder,
    // NoPermission, ReadOnly or NoSpace; otherwise Other with fallback as the detail.
    static FileError whyNotWritable(const QString &folder, const QString &fallback);
};
