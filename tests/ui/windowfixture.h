#pragma once

// Shared by the main-window tests: a small driver database of our own and lookups of
// the window's widgets by object name.

#include "db/speakerdatabase.h"
#include "model/speaker.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QTest>

inline Speaker driver(const QString &vendor, const QString &model, double fs, double vas,
                      double qts)
{
    Speaker s;
    s.setVendor(vendor);
    s.setModel(model);
    s.setFs(fs);
    s.setVas(vas);
    s.setQts(qts);
    s.setSpl(88);
    s.setZ(8);
    s.setDia(0.2);
    s.setSd(0.02);
    s.setXmax(5);
    s.setVc(1);
    return s;
}

inline QString appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// Writes the user database and dates it in the future, so that the start-up merge
// leaves it alone whatever packaged database the machine has.
inline void writeDatabase(const QList<Speaker> &drivers)
{
    QDomDocument doc;
    QDomElement root = doc.createElement("speakers");
    doc.appendChild(root);
    for (const Speaker &s : drivers)
        root.appendChild(s.toDomElement(doc));
    QDir().mkpath(appDataDir());
    QFile file(SpeakerDatabase::userDatabasePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(doc.toByteArray(1));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(1),
                             QFileDevice::FileModificationTime));
}

// The named child; a missing one ends the test at once with its name.
template <typename T>
T *child(const QObject &parent, const char *name)
{
    T *object = parent.findChild<T *>(QLatin1String(name));
    if (!object)
        qFatal("no child %s", name);
    return object;
}
