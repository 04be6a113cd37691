/*
 * Maps stat mode bits and errno values onto FileError's kinds and nodes, and runs the checks made
 * on a path before it is read or saved. openForReading stats the path, opens it without blocking,
 * checks the open descriptor again with fstat, then clears O_NONBLOCK and hands the descriptor to
 * the QFile. checkSaveTarget and whyNotWritable only look at a path or folder and change nothing;
 * every failure is returned as a FileError value.
 */
#include "model/fileerror.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The six tests run in a fixed order; a mode that matches none of them gives Other, which nodeName
// phrases as "a special file".
FileError::Node nodeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileError::Node::Regular;
    if (S_ISDIR(mode))
        return FileError::Node::Folder;
    if (S_ISFIFO(mode))
        return FileError::Node::Fifo;
    if (S_ISSOCK(mode))
        return FileError::Node::Socket;
    if (S_ISCHR(mode))
        return FileError::Node::CharacterDevice;
    if (S_ISBLK(mode))
        return FileError::Node::BlockDevice;
    return FileError::Node::Other;
}

// Always returns false, so a caller can fill the optional error and fail in one return statement;
// a null error drops the reason.
bool report(FileError *error, const FileError &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

FileError::Node FileError::nodeAt(const QString &path)
{
    struct stat info;
    // An empty path counts as Missing without a system call, and any stat failure, not only
    // ENOENT, also counts as Missing.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Node::Missing;
    return nodeOf(info.st_mode);
}

FileError FileError::fromErrno(int error, const QString &path)
{
    FileError why;
    why.path = path;
    // The system's words are kept for every errno, including the ones mapped to a kind of their
    // own.
    why.detail = qt_error_string(error);
    switch (error) {
    case ENOENT:
        why.kind = Kind::NotFound;
        break;
    case ENOTDIR:
        why.kind = Kind::NoFolder;
        break;
    case EACCES:
    case EPERM:
        why.kind = Kind::NoPermission;
        break;
    case EROFS:
        why.kind = Kind::ReadOnly;
        break;
    case ENOSPC:
    case EDQUOT:
        why.kind = Kind::NoSpace;
        break;
    case EFBIG:
        why.kind = Kind::TooLarge;
        break;
    // Reported like notRegular's result, with node Folder, but the detail keeps the system's text.
    case EISDIR:
        why.kind = Kind::NotRegular;
        why.node = Node::Folder;
        break;
    default:
        why.kind = Kind::Other;
        break;
    }
    return why;
}

FileError FileError::notRegular(const QString &path, Node node)
{
    FileError why;
    why.kind = Kind::NotRegular;
    why.node = node;
    why.path = path;
    why.detail = nodeName(node) + QLatin1String(", not a regular file");
    return why;
}

QString FileError::nodeName(Node node)
{
    switch (node) {
    case Node::Missing:
        return QStringLiteral("nothing");
    case Node::Regular:
        return QStringLiteral("a regular file");
    case Node::Folder:
        return QStringLiteral("a folder");
    case Node::Fifo:
        return QStringLiteral("a FIFO");
    case Node::Socket:
        return QStringLiteral("a socket");
    case Node::CharacterDevice:
        return QStringLiteral("a character device");
    case Node::BlockDevice:
        return QStringLiteral("a block device");
    case Node::Other:
        break;
    }
    return QStringLiteral("a special file");
}

bool FileError::openForReading(QFile &file, const QString &path, FileError *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0)
        return report(error, fromErrno(path.isEmpty() ? ENOENT : errno, path));
    if (!S_ISREG(info.st_mode))
        return report(error, notRegular(path, nodeOf(info.st_mode)));
    // Without waiting: the path may have become a FIFO since the look above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        FileError why = fromErrno(errno, path);
        // A refused open is about reading this file, not about creating files in its folder.
        if (why.kind == Kind::NoPermission)
            why.kind = Kind::NoReadPermission;
        return report(error, why);
    }
    // Catches a path replaced between the stat and the open. When fstat itself fails, info still
    // holds the first stat's regular mode, so the errno branch is taken.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const FileError why =
            S_ISREG(info.st_mode) ? fromErrno(errno, path) : notRegular(path, nodeOf(info.st_mode));
        ::close(fd);
        return report(error, why);
    }
    // Once the file is known to be regular, later reads should block normally; if F_GETFL fails,
    // the flag stays set.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    // On failure the descriptor is closed here; on success the QFile closes it, through
    // AutoCloseHandle.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        FileError why;
        why.kind = Kind::Other;
        why.path = path;
        why.detail = file.errorString();
        return report(error, why);
    }
    return true;
}

FileError FileError::checkSaveTarget(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // Nothing there (or a link to nothing): the save creates the file. A folder on
        // the way that is missing or cannot be searched is the save's own failure.
        return FileError();
    }
    if (!S_ISREG(info.st_mode))
        return notRegular(path, nodeOf(info.st_mode));
    return FileError();
}

FileError FileError::whyNotWritable(const QString &folder, const QString &fallback)
{
    const QByteArray name = QFile::encodeName(folder);
    FileError why;
    why.path = folder;
    struct stat info;
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = fromErrno(ENOENT, folder);
        why.kind = Kind::NoFolder;
        return why;
    }
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return fromErrno(errno, folder);
    struct statvfs space;
    // Fails on no free blocks or, where the file system counts inodes, no free inodes; a failing
    // statvfs skips this test.
    if (::statvfs(name.constData(), &space) == 0 &&
        (space.f_bavail == 0 || (space.f_files > 0 && space.f_favail == 0))) {
        why = fromErrno(ENOSPC, folder);
        return why;
    }
    // Nothing seen explains the failure, so the caller's own words become the detail.
    why.kind = Kind::Other;
    why.detail = fallback;
    return why;
}
