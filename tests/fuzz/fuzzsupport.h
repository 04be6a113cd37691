#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: a HOME of their own for the files they write, in memory
// where /dev/shm exists (saves sync every file), removed at exit; and a way to stop
// with a message when a property does not hold.
namespace FuzzSupport {

inline QString &home()
{
    static QString path;
    return path;
}

inline void removeHome()
{
    if (!home().isEmpty())
        QDir(home()).removeRecursively();
}

inline void setUpHome()
{
    QByteArray pattern =
        QFile::exists("/dev/shm") ? "/dev/shm/ventaro-fuzz-XXXXXX" : "/tmp/ventaro-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    home() = QString::fromLocal8Bit(pattern);
    qputenv("HOME", pattern);
    std::atexit(removeHome);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ventaro"));
    QStandardPaths::setTestModeEnabled(true);
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[noreturn]] inline void fail(const char *property, const QString &detail = QString())
{
    std::fprintf(stderr, "property violated: %s\n%s\n", property, qPrintable(detail));
    std::abort();
}

} // namespace FuzzSupport
