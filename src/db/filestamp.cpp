/*
 * Takes a file's stat data as a stamp; two stamps differ when the size, modification time, inode
 * or device differ.
 */
#include "db/filestamp.h"

#include <QFile>

#include <sys/stat.h>

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    // An empty encoded name or a failed stat gives a stamp that is not present, with every field
    // zero.
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0)
        return stamp;
    stamp.present = true;
    stamp.bytes = qint64(info.st_size);
    stamp.seconds = qint64(info.st_mtim.tv_sec);
    stamp.nanoseconds = qint64(info.st_mtim.tv_nsec);
    stamp.inode = quint64(info.st_ino);
    stamp.device = quint64(info.st_dev);
    return stamp;
}

bool FileStamp::operator==(const FileStamp &other) const
{
    return present == other.present && bytes == other.bytes && seconds == other.seconds &&
           nanoseconds == other.nanoseconds && inode == other.inode && device == other.device;
}
