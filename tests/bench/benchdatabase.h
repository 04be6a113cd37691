#pragma once

#include "model/speaker.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

// Driver databases for the benchmarks: a generated one of any size, or the one the
// program ships with.
namespace BenchDatabase {

inline Speaker generatedDriver(int i)
{
    Speaker s;
    s.setVendor(QStringLiteral("Vendor %1").arg(i / 100, 3, 10, QLatin1Char('0')));
    s.setModel(QStringLiteral("W%1").arg(i % 100, 2, 10, QLatin1Char('0')));
    s.setFs(20 + (i % 60));
    s.setVas(10 + (i % 90));
    s.setQts(0.25 + (i % 50) / 100.0);
    s.setQes(0.3 + (i % 50) / 90.0);
    s.setQms(3 + (i % 7));
    s.setRe(3.2 + (i % 5));
    s.setZ(4 + 4 * (i % 2));
    s.setSd(0.01 + (i % 20) / 500.0);
    s.setXmax(2 + (i % 10));
    s.setSpl(84 + (i % 10));
    s.setPe(50 + (i % 200));
    s.setLe(0.5 + (i % 10) / 10.0);
    s.setBl(5 + (i % 12));
    s.setDia(0.1 + (i % 30) / 100.0);
    s.setVc(1 + (i % 2));
    return s;
}

// Writes a database of count generated drivers (100 models per vendor) to path, dated
// in the future so that the start-up merge leaves it alone.
inline bool writeGenerated(const QString &path, int count)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("speakers"));
    doc.appendChild(root);
    for (int i = 0; i < count; ++i)
        root.appendChild(generatedDriver(i).toDomElement(doc));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(doc.toByteArray(1));
    return file.setFileTime(QDateTime::currentDateTime().addDays(1),
                            QFileDevice::FileModificationTime);
}

// Copies the database shipped in data/ to path; false when the source tree has none
// or it lists no driver.
inline bool writePackaged(const QString &path)
{
    const QString source = QStringLiteral(VENTARO_SOURCE_DIR "/data/ventaro_db.xml");
    QFile packaged(source);
    if (!packaged.open(QIODevice::ReadOnly) || !packaged.readAll().contains("<speaker "))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (!QFile::copy(source, path))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addDays(1),
                            QFileDevice::FileModificationTime);
}

} // namespace BenchDatabase
