#include "db/speakerdatabase.h"

#include "db/userdatabase.h"

#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/filestamp.h"
#include "db/speakertable.h"
#include "model/datapaths.h"
#include "model/fileerror.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPair>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <future>
#include <optional>
#include <system_error>

namespace {

using namespace SpeakerDatabaseState;

QString &userPathOverride()
{
    static QString path;
    return path;
}

QStringList &candidateOverride()
{
    static QStringList candidates;
    return candidates;
}

SpeakerDatabase::Problem problemOf(const QString &path, const DatabaseReader::Result &result)
{
    SpeakerDatabase::Problem problem;
    switch (result.status) {
    case DatabaseReader::Status::Malformed:
        problem.kind = SpeakerDatabase::Problem::Damaged;
        break;
    case DatabaseReader::Status::Hostile:
        problem.kind = SpeakerDatabase::Problem::Refused;
        break;
    case DatabaseReader::Status::Unreadable:
        problem.kind = SpeakerDatabase::Problem::Unreadable;
        break;
    case DatabaseReader::Status::Missing:
    case DatabaseReader::Status::Good:
        return problem;
    }
    problem.path = path;
    problem.detail = result.reason;
    problem.file = result.file;
    return problem;
}

// One reading of the user file, on whichever thread read it.
struct FileReading
{
    QString path;
    FileStamp stamp;
    size_t contentHash = 0;
    DatabaseReader::Result result;
};

FileReading readUserFile(const QString &path)
{
    FileReading reading;
    reading.path = path;
    // The stamp is taken before reading: a change during the read is seen next time.
    reading.stamp = FileStamp::of(path);
    QByteArray data;
    reading.result.status =
        DatabaseReader::readBytes(path, data, &reading.result.reason, &reading.result.file);
    reading.contentHash = qHash(data);
    if (reading.result.status == DatabaseReader::Status::Good)
        reading.result = DatabaseReader::readData(data);
    return reading;
}

// Records a reading of the file at path as the in-memory copy.
const UserDatabase &install(UserDatabase &database, const QString &path, FileReading &&reading)
{
    database.loaded = true;
    database.path = path;
    database.stamp = reading.stamp;
    database.contentHash = reading.contentHash;
    database.table = SpeakerTable(reading.result.entries);
    database.problem = problemOf(path, reading.result);
    if (!database.problem.isEmpty())
        qWarning() << "readUserDatabase" << database.problem;
    return database;
}

// The start-up step running on a worker (prepareUserDatabase): a reading of the user
// file, or nothing when a merge wrote it (which leaves the copy current).
std::future<std::optional<FileReading>> &startingUp()
{
    static std::future<std::optional<FileReading>> step;
    return step;
}

// True on the start-up worker, whose calls into this module must not wait for itself.
thread_local bool onStartUpWorker = false;

QString firstExistingCandidate()
{
    const QStringList candidates = SpeakerDatabase::packagedDatabaseCandidates();
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

} // namespace

namespace SpeakerDatabaseState {

UserDatabase &userDatabase()
{
    static UserDatabase database;
    return database;
}

// Every call of this module begins here: a start-up step still running is waited for,
// so that nothing here is ever used by two threads at once, and its reading becomes the
// in-memory copy if the file has not changed since.
void settle()
{
    std::future<std::optional<FileReading>> &step = startingUp();
    if (onStartUpWorker || !step.valid())
        return;
    std::optional<FileReading> reading = step.get();
    if (!reading)
        return;
    const QString path = SpeakerDatabase::userDatabasePath();
    if (reading->path == path && reading->stamp == FileStamp::of(path))
        install(userDatabase(), path, std::move(*reading));
}

const UserDatabase &currentUserDatabase(bool compareContent)
{
    UserDatabase &database = userDatabase();
    const QString path = SpeakerDatabase::userDatabasePath();
    const FileStamp stamp = FileStamp::of(path);
    const bool sameStamp = database.loaded && database.path == path && database.stamp == stamp;
    if (sameStamp && !compareContent)
        return database;

    FileReading reading = readUserFile(path);
    if (sameStamp && reading.contentHash == database.contentHash)
        return database;
    return install(database, path, std::move(reading));
}

} // namespace SpeakerDatabaseState

namespace SpeakerDatabase {

// For the warning channel: which file is left alone and why.
QDebug operator<<(QDebug debug, const Problem &problem)
{
    return debug << problem.path << "left unchanged:" << problem.detail;
}

} // namespace SpeakerDatabase

// Names are written cleaned of what XML cannot carry (Speaker::toDomElement), so no
// entry holds such characters: the names asked for are cleaned the same way before
// the exact comparison, and a driver stored under a cleaned name is found again by
// the name it was given.
namespace SpeakerDatabase {

using namespace SpeakerDatabaseState;

QString userDatabasePath()
{
    settle();
    if (!userPathOverride().isEmpty())
        return userPathOverride();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!QFileInfo::exists(dir))
        QDir().mkpath(dir);
    return dir + QLatin1String("/ventaro_db.xml");
}

void setUserDatabasePath(const QString &path)
{
    settle();
    userPathOverride() = path;
}

QStringList packagedDatabaseCandidates()
{
    settle();
    if (!candidateOverride().isEmpty())
        return candidateOverride();
    QStringList candidates;
    for (const QString &dir : DataPaths::installedDataDirs())
        candidates << dir + QLatin1String("/ventaro_db.xml");
    candidates << QStringLiteral("./ventaro_db.xml") << QStringLiteral("../ventaro/ventaro_db.xml");
    return candidates;
}

void setPackagedDatabaseCandidates(const QStringList &candidates)
{
    settle();
    candidateOverride() = candidates;
}

QString packagedDatabasePath()
{
    settle();
    const QString path = firstExistingCandidate();
    if (path.isEmpty())
        qWarning() << "packagedDatabasePath"
                   << "no pkg db found, return empty path!";
    return path;
}

bool userDatabaseExists()
{
    settle();
    return QFileInfo::exists(userDatabasePath());
}

QDateTime userDatabaseTime()
{
    settle();
    return QFileInfo(userDatabasePath()).lastModified();
}

QDateTime packagedDatabaseTime()
{
    settle();
    const QString path = firstExistingCandidate();
    if (path.isEmpty()) {
        qWarning() << "packagedDatabaseTime"
                   << "no pkg db found, returning current datetime as db access!";
        return QDateTime::currentDateTime();
    }
    return QFileInfo(path).lastModified();
}

QDomDocument newDatabaseDocument()
{
    settle();
    return DatabaseWriter::newDocument();
}

// The start-up merge is due when there is no user file or the packaged one is newer.
static bool mergeDue()
{
    return !(userDatabaseExists() && userDatabaseTime() > packagedDatabaseTime());
}

void updateUserDatabase()
{
    settle();
    if (mergeDue())
        mergePackagedDatabase(packagedDatabasePath());
}

void prepareUserDatabase()
{
    settle();
    const bool merge = mergeDue();
    const UserDatabase &database = userDatabase();
    const QString path = userDatabasePath();
    if (!merge && database.loaded && database.path == path && database.stamp == FileStamp::of(path))
        return;
    try {
        startingUp() =
            std::async(std::launch::async, [merge, path]() -> std::optional<FileReading> {
                onStartUpWorker = true;
                if (merge) {
                    mergePackagedDatabase(packagedDatabasePath());
                    // A merge that wrote the file left the copy current.
                    const UserDatabase &merged = userDatabase();
                    if (merged.loaded && merged.path == path && merged.stamp == FileStamp::of(path))
                        return std::nullopt;
                }
                return readUserFile(path);
            });
    } catch (const std::system_error &) {
        // No thread to spare: the step is done here, and the first query reads the file.
        if (merge)
            mergePackagedDatabase(packagedDatabasePath());
    }
}

QStringList vendors()
{
    settle();
    return currentUserDatabase().table.vendors();
}

QStringList modelsOfVendor(const QString &vendor)
{
    settle();
    return currentUserDatabase().table.modelsOfVendor(XmlText::clean(vendor));
}

QList<Speaker> speakersOfVendor(const QString &vendor)
{
    settle();
    return currentUserDatabase().table.speakersOfVendor(XmlText::clean(vendor));
}

Speaker findSpeaker(const QString &vendor, const QString &model)
{
    settle();
    return currentUserDatabase().table.findSpeaker(XmlText::clean(vendor), XmlText::clean(model));
}

DatabaseEntry findEntry(const QString &vendor, const QString &model)
{
    settle();
    return currentUserDatabase().table.findEntry(XmlText::clean(vendor), XmlText::clean(model));
}

QList<Speaker> searchByParameter(const QString &attribute, double min, double max)
{
    settle();
    return currentUserDatabase().table.searchByParameter(attribute, min, max);
}

QList<DatabaseEntry> entries()
{
    settle();
    return currentUserDatabase().table.entries();
}

Problem userDatabaseProblem()
{
    settle();
    return currentUserDatabase().problem;
}

} // namespace SpeakerDatabase
