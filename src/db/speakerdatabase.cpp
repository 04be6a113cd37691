#include "db/speakerdatabase.h"

#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/filestamp.h"
#include "db/speakertable.h"
#include "model/datapaths.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The user database as last read or written. Queries are answered from it; it is
// read again whenever the file's stamp (size, modification time, inode) changes, so
// an edit by another process is seen on the next call.
struct UserDatabase
{
    bool loaded = false;
    QString path;
    FileStamp stamp;
    SpeakerTable table;
    // Empty when the file may be rewritten; otherwise why it is left alone.
    QString problem;
};

UserDatabase &userDatabase()
{
    static UserDatabase database;
    return database;
}

QStringList &candidateOverride()
{
    static QStringList candidates;
    return candidates;
}

QString problemText(const QString &path, const DatabaseReader::Result &result)
{
    const char *text = nullptr;
    switch (result.status) {
    case DatabaseReader::Status::Malformed:
        text = QT_TRANSLATE_NOOP("MainWindow", "The loudspeaker database %1 is damaged (%2). "
                                               "It is left unchanged; changes to the "
                                               "database cannot be saved until it is repaired "
                                               "or removed.");
        break;
    case DatabaseReader::Status::Hostile:
        text = QT_TRANSLATE_NOOP("MainWindow", "The loudspeaker database %1 was refused (%2). "
                                               "It is left unchanged; changes to the "
                                               "database cannot be saved until it is repaired "
                                               "or removed.");
        break;
    case DatabaseReader::Status::Unreadable:
        text = QT_TRANSLATE_NOOP("MainWindow", "The loudspeaker database %1 cannot be read (%2). "
                                               "It is left unchanged; changes to the "
                                               "database cannot be saved until it is repaired "
                                               "or removed.");
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("MainWindow", text)
        .arg(QDir::toNativeSeparators(path), result.reason);
}

const UserDatabase &currentUserDatabase()
{
    UserDatabase &database = userDatabase();
    const QString path = SpeakerDatabase::userDatabasePath();
    const FileStamp stamp = FileStamp::of(path);
    if (database.loaded && database.path == path && database.stamp == stamp)
        return database;

    // The stamp is taken before reading: a change during the read is seen next time.
    DatabaseReader::Result result = DatabaseReader::readFile(path);
    database.loaded = true;
    database.path = path;
    database.stamp = stamp;
    database.table = SpeakerTable(result.entries);
    database.problem = problemText(path, result);
    if (!database.problem.isEmpty())
        qWarning() << "readUserDatabase" << database.problem;
    return database;
}

SpeakerDatabase::EditFailure &lastFailure()
{
    static SpeakerDatabase::EditFailure failure = SpeakerDatabase::EditFailure::None;
    return failure;
}

bool refuseEdit(const char *operation, const UserDatabase &user)
{
    qWarning() << operation << user.problem;
    lastFailure() = SpeakerDatabase::EditFailure::FileProblem;
    return false;
}

// Writes the entries as the whole user file, once the bytes have passed our own
// reader with every entry found again: a file the program would refuse never
// replaces one it reads. The table is then what that reading delivered.
bool writeUserDatabase(const char *operation, const QList<DatabaseEntry> &entries)
{
    UserDatabase &database = userDatabase();
    DatabaseReader::Result check;
    bool verified = false;
    auto readsBack = [&](const QByteArray &data, QString *reason) {
        check = DatabaseReader::readData(data);
        if (check.status != DatabaseReader::Status::Good) {
            *reason = check.reason;
            return false;
        }
        if (check.entries.size() != entries.size()) {
            *reason = QStringLiteral("%1 of %2 entries read")
                          .arg(check.entries.size())
                          .arg(entries.size());
            return false;
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (check.entries.at(i).vendor() != entries.at(i).vendor() ||
                check.entries.at(i).model() != entries.at(i).model()) {
                *reason = QStringLiteral("entry %1 reads as another driver").arg(i);
                return false;
            }
        }
        verified = true;
        return true;
    };
    QString error;
    if (!XmlWriter::save(database.path, DatabaseWriter::serialise(entries), &error, readsBack)) {
        qWarning() << operation << "could not write" << database.path << error;
        lastFailure() = verified ? SpeakerDatabase::EditFailure::WriteFailed
                                 : SpeakerDatabase::EditFailure::NotVerified;
        return false;
    }
    database.table = SpeakerTable(check.entries);
    database.stamp = FileStamp::of(database.path);
    database.problem.clear();
    lastFailure() = SpeakerDatabase::EditFailure::None;
    return true;
}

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

// Names are written cleaned of what XML cannot carry (Speaker::toDomElement), so no
// entry holds such characters: the names asked for are cleaned the same way before
// the exact comparison, and a driver stored under a cleaned name is found again by
// the name it was given.
namespace SpeakerDatabase {

QString userDatabasePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!QFileInfo::exists(dir))
        QDir().mkpath(dir);
    return dir + QLatin1String("/ventaro_db.xml");
}

QStringList packagedDatabaseCandidates()
{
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
    candidateOverride() = candidates;
}

QString packagedDatabasePath()
{
    const QString path = firstExistingCandidate();
    if (path.isEmpty())
        qWarning() << "packagedDatabasePath"
                   << "no pkg db found, return empty path!";
    return path;
}

bool userDatabaseExists()
{
    return QFileInfo::exists(userDatabasePath());
}

QDateTime userDatabaseTime()
{
    return QFileInfo(userDatabasePath()).lastModified();
}

QDateTime packagedDatabaseTime()
{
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
    return DatabaseWriter::newDocument();
}

void mergePackagedDatabase(const QString &packagedPath)
{
    if (packagedPath.isEmpty() || !QFileInfo(packagedPath).isFile())
        return;
    const UserDatabase &user = currentUserDatabase();
    if (!user.problem.isEmpty()) {
        refuseEdit("mergePackagedDatabase", user);
        return;
    }
    const DatabaseReader::Result packaged = DatabaseReader::readFile(packagedPath);
    switch (packaged.status) {
    case DatabaseReader::Status::Hostile:
    case DatabaseReader::Status::Unreadable:
        // Merging nothing would only renew the user file's time and so put off the
        // merge of a good packaged file; leave everything as it is.
        qWarning() << "mergePackagedDatabase"
                   << "packaged database refused:" << packagedPath << packaged.reason;
        return;
    case DatabaseReader::Status::Malformed:
        qWarning() << "mergePackagedDatabase"
                   << "packaged database damaged:" << packagedPath << packaged.reason;
        break;
    default:
        break;
    }
    writeUserDatabase("mergePackagedDatabase",
                      SpeakerTable::merged(packaged.entries, user.table.entries()));
}

void updateUserDatabase()
{
    if (userDatabaseExists() && userDatabaseTime() > packagedDatabaseTime())
        return;
    mergePackagedDatabase(packagedDatabasePath());
}

QStringList vendors()
{
    return currentUserDatabase().table.vendors();
}

QStringList modelsOfVendor(const QString &vendor)
{
    return currentUserDatabase().table.modelsOfVendor(XmlText::clean(vendor));
}

QList<Speaker> speakersOfVendor(const QString &vendor)
{
    return currentUserDatabase().table.speakersOfVendor(XmlText::clean(vendor));
}

Speaker findSpeaker(const QString &vendor, const QString &model)
{
    return currentUserDatabase().table.findSpeaker(XmlText::clean(vendor), XmlText::clean(model));
}

QList<Speaker> searchByParameter(const QString &attribute, double min, double max)
{
    return currentUserDatabase().table.searchByParameter(attribute, min, max);
}

bool insertOrReplace(const QString &vendor, const QString &model, const Speaker &speaker)
{
    const UserDatabase &user = currentUserDatabase();
    if (!user.problem.isEmpty())
        return refuseEdit("insertOrReplace", user);
    return writeUserDatabase(
        "insertOrReplace",
        user.table.replaced(XmlText::clean(vendor), XmlText::clean(model), speaker));
}

bool removeSpeaker(const QString &vendor, const QString &model)
{
    const UserDatabase &user = currentUserDatabase();
    if (!user.problem.isEmpty())
        return refuseEdit("removeSpeaker", user);
    return writeUserDatabase(
        "removeSpeaker",
        user.table.replaced(XmlText::clean(vendor), XmlText::clean(model), Speaker()));
}

EditFailure lastEditFailure()
{
    return lastFailure();
}

QString userDatabaseProblem()
{
    return currentUserDatabase().problem;
}

} // namespace SpeakerDatabase
