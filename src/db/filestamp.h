#pragma once

#include <QString>

// What tells one version of a file from the next: size, modification time in
// nanoseconds and the inode (a file replaced by rename gets a new one). A cached
// reading of the file is good as long as the stamp has not changed.
class FileStamp
{
public:
    static FileStamp of(const QString &path);

    bool exists() const { return present; }
    qint64 size() const { return bytes; }

    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }

private:
    bool present = false;
    qint64 bytes = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    quint64 inode = 0;
    quint64 device = 0;
};
