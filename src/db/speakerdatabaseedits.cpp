#include "db/speakerdatabase.h"

#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/userdatabase.h"
#include "model/fileerror.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDomDocument>
#include <QFileInfo>
#include <QLockFile>
#include <QPair>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cerrno>

// The edits of the user database: under a lock shared with other running programs, on
// the file as it is now, written atomically and read back before it replaces the old one.
namespace {

using namespace SpeakerDatabaseState;

// How long an edit waits for another program's edit to finish.
constexpr int lockTimeoutMs = 5000;

// Serialises the edits of several running programs: the lock file beside the
// database, taken before the file is read for an edit and released once it is
// written. QLockFile's own wait backs off up to seconds between tries, which a
// program editing in a steady stream would win every time; here the tries come at
// short random intervals until the time is up. A lock left by a program that died
// is taken over: QLockFile checks whether its owner still runs, and a lock file
// without an owner written into it (the program died between creating and writing
// it, a matter of microseconds) is taken over once it is a second old. Something other
// than a file at the lock's path (a folder, a FIFO) is no lock of another program: the
// edit fails at once, saying what stands there, and it is neither read nor removed.
class EditLock
{
public:
    explicit EditLock(const QString &databasePath)
        : path(databasePath + QLatin1String(".lock")), lock(path)
    {
        const FileError::Node node = FileError::nodeAt(path);
        if (node != FileError::Node::Missing && node != FileError::Node::Regular) {
            why = FileError::notRegular(path, node);
            return;
        }
        QDeadlineTimer deadline(lockTimeoutMs);
        while (!(locked = lock.tryLock(0)) && lock.error() == QLockFile::LockFailedError &&
               !deadline.hasExpired()) {
            // Came to stand there since: reading a FIFO's owner would block.
            const FileError::Node now = FileError::nodeAt(path);
            if (now != FileError::Node::Missing && now != FileError::Node::Regular) {
                why = FileError::notRegular(path, now);
                return;
            }
            qint64 pid = 0;
            QString host, application;
            const QDateTime changed = QFileInfo(path).lastModified();
            if (!lock.getLockInfo(&pid, &host, &application) && changed.isValid() &&
                changed.msecsTo(QDateTime::currentDateTime()) > 1000)
                lock.removeStaleLockFile();
            else
                QThread::msleep(QRandomGenerator::global()->bounded(1, 6));
        }
        if (!locked && lock.error() != QLockFile::LockFailedError) {
            // The lock file cannot be created: the errno of that attempt, when it is one
            // we know, otherwise what a look at the folder finds.
            const int code = errno;
            const QString folder = QFileInfo(path).absolutePath();
            why = FileError::fromErrno(code, folder);
            if (why.kind == FileError::Kind::NotFound)
                why.kind = FileError::Kind::NoFolder;
            if (why.kind == FileError::Kind::Other || why.kind == FileError::Kind::NotRegular)
                why = FileError::whyNotWritable(
                    folder, QStringLiteral("cannot create the lock file %1").arg(path));
        }
    }

    bool isLocked() const { return locked; }
    QLockFile::LockError error() const { return lock.error(); }
    // Why the lock could not be had other than by another program holding it.
    const FileError &problem() const { return why; }

private:
    const QString path;
    QLockFile lock;
    bool locked = false;
    FileError why;
};

SpeakerDatabase::EditFailure &lastFailure()
{
    static SpeakerDatabase::EditFailure failure = SpeakerDatabase::EditFailure::None;
    return failure;
}

FileError &lastError()
{
    static FileError error;
    return error;
}

void setFailure(SpeakerDatabase::EditFailure failure, const FileError &error = FileError())
{
    lastFailure() = failure;
    lastError() = error;
}

bool refuseEdit(const char *operation, const UserDatabase &user)
{
    qWarning() << operation << user.problem;
    setFailure(SpeakerDatabase::EditFailure::FileProblem, user.problem.file);
    return false;
}

bool lockFailed(const char *operation, const EditLock &lock)
{
    if (lock.problem().kind == FileError::Kind::NotRegular) {
        qWarning().noquote() << operation << "cannot lock the database:"
                             << lock.problem().path + QLatin1String(" is ") +
                                    lock.problem().detail + QLatin1String("; nothing changed");
        setFailure(SpeakerDatabase::EditFailure::LockUnusable, lock.problem());
    } else if (lock.error() == QLockFile::LockFailedError) {
        qWarning() << operation << "database locked by another program for more than"
                   << lockTimeoutMs << "ms; nothing changed";
        setFailure(SpeakerDatabase::EditFailure::Locked);
    } else {
        qWarning() << operation << "cannot create the database's lock file; nothing changed:"
                   << lock.problem().detail;
        setFailure(SpeakerDatabase::EditFailure::WriteFailed, lock.problem());
    }
    return false;
}

// Bytes already read, with what the reader made of them.
struct KnownReading
{
    QByteArray data;
    DatabaseReader::Result result;
};

// Writes the entries as the whole user file, once the bytes have passed our own
// reader with every entry found again: a file the program would refuse never
// replaces one it reads. The table is then what that reading delivered. Bytes equal
// to a reading already made (a first start writes the packaged file as it is) read
// as they did then, and are not read again.
bool writeUserDatabase(const char *operation, const QList<DatabaseEntry> &entries,
                       const KnownReading *known = nullptr)
{
    UserDatabase &database = userDatabase();
    DatabaseReader::Result check;
    bool verified = false;
    auto readsBack = [&](const QByteArray &data, QString *reason) {
        check = known && known->data == data ? known->result : DatabaseReader::readData(data);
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
    FileError error;
    const QByteArray data = DatabaseWriter::serialise(entries);
    // A file the reader refuses for its size is no database the next start can read.
    if (data.size() > DatabaseReader::maxBytes) {
        qWarning() << operation << "could not write" << database.path << data.size()
                   << "bytes, more than" << DatabaseReader::maxBytes;
        error.kind = FileError::Kind::NotVerified;
        error.path = database.path;
        error.detail =
            QStringLiteral("%1 bytes, more than %2").arg(data.size()).arg(DatabaseReader::maxBytes);
        setFailure(SpeakerDatabase::EditFailure::TooLarge, error);
        return false;
    }
    if (!XmlWriter::save(database.path, data, &error, readsBack)) {
        qWarning() << operation << "could not write" << database.path << error.detail;
        setFailure(verified ? SpeakerDatabase::EditFailure::WriteFailed
                            : SpeakerDatabase::EditFailure::NotVerified,
                   error);
        return false;
    }
    database.table = SpeakerTable(check.entries);
    database.stamp = FileStamp::of(database.path);
    database.contentHash = qHash(data);
    database.problem = SpeakerDatabase::Problem();
    setFailure(SpeakerDatabase::EditFailure::None);
    return true;
}

// The entry old with the values of speaker: the attributes the record writes are set
// from speaker, except where speaker writes the same text as old's own record (the value
// did not change), and everything else old carries stays.
// An edit of the user file: under the lock, on the file as it is now, refused when that
// file cannot be read whole; change gives the new entries from the current table.
template <typename Change>
bool editUserDatabase(const char *operation, Change change)
{
    const EditLock lock(SpeakerDatabase::userDatabasePath());
    if (!lock.isLocked())
        return lockFailed(operation, lock);
    const UserDatabase &user = currentUserDatabase(true);
    if (!user.problem.isEmpty())
        return refuseEdit(operation, user);
    return writeUserDatabase(operation, change(user.table));
}

DatabaseEntry editedEntry(const DatabaseEntry &old, const Speaker &speaker)
{
    QDomDocument doc;
    if (!doc.setContent(old.xml()))
        return DatabaseEntry::fromSpeaker(speaker);
    QDomElement element = doc.documentElement();
    const QDomElement before = old.speaker().toDomElement(doc);
    const QDomElement after = speaker.toDomElement(doc);
    const QDomNamedNodeMap attributes = after.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const QString name = attribute.name();
        if (!element.hasAttribute(name) || attribute.value() != before.attribute(name))
            element.setAttribute(name, attribute.value());
    }
    return DatabaseEntry::fromElement(element);
}

} // namespace

namespace SpeakerDatabase {

using namespace SpeakerDatabaseState;

void mergePackagedDatabase(const QString &packagedPath)
{
    settle();
    if (packagedPath.isEmpty() || !QFileInfo(packagedPath).isFile())
        return;
    const EditLock lock(userDatabasePath());
    if (!lock.isLocked()) {
        lockFailed("mergePackagedDatabase", lock);
        return;
    }
    const UserDatabase &user = currentUserDatabase(true);
    if (!user.problem.isEmpty()) {
        refuseEdit("mergePackagedDatabase", user);
        return;
    }
    KnownReading known;
    known.result = DatabaseReader::readFile(packagedPath, &known.data);
    const DatabaseReader::Result &packaged = known.result;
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
                      SpeakerTable::merged(packaged.entries, user.table.entries()), &known);
}

bool insertOrReplace(const QString &vendor, const QString &model, const Speaker &speaker)
{
    settle();
    return editUserDatabase("insertOrReplace", [&](const SpeakerTable &table) {
        return table.replaced(XmlText::clean(vendor), XmlText::clean(model), speaker);
    });
}

bool removeSpeaker(const QString &vendor, const QString &model)
{
    settle();
    return editUserDatabase("removeSpeaker", [&](const SpeakerTable &table) {
        return table.replaced(XmlText::clean(vendor), XmlText::clean(model), Speaker());
    });
}

bool modifySpeaker(const QString &vendor, const QString &model, const Speaker &speaker)
{
    settle();
    return editUserDatabase("modifySpeaker", [&](const SpeakerTable &table) {
        const QString cleanVendor = XmlText::clean(vendor);
        const QString cleanModel = XmlText::clean(model);
        QList<DatabaseEntry> result = table.replaced(cleanVendor, cleanModel, Speaker());
        if (speaker.isValid()) {
            const QList<DatabaseEntry> &all = table.entries();
            const auto old = std::find_if(all.cbegin(), all.cend(), [&](const DatabaseEntry &e) {
                return e.vendor() == cleanVendor && e.model() == cleanModel;
            });
            result.append(old == all.cend() ? DatabaseEntry::fromSpeaker(speaker)
                                            : editedEntry(*old, speaker));
        }
        return result;
    });
}

bool insertOrReplace(const QList<DatabaseEntry> &entries)
{
    settle();
    return editUserDatabase("insertOrReplace", [&](const SpeakerTable &table) {
        using Identity = QPair<QString, QString>;
        QSet<Identity> identities;
        QList<DatabaseEntry> added;
        // From the end, so that the last entry of an identity is the one kept.
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            const Identity identity(it->vendor(), it->model());
            if (it->speaker().isValid() && !identities.contains(identity)) {
                identities.insert(identity);
                added.prepend(*it);
            }
        }
        QList<DatabaseEntry> result;
        result.reserve(table.entries().size() + added.size());
        for (const DatabaseEntry &entry : table.entries()) {
            if (!identities.contains(Identity(entry.vendor(), entry.model())))
                result.append(entry);
        }
        result.append(added);
        return result;
    });
}

EditFailure lastEditFailure()
{
    settle();
    return lastFailure();
}

FileError lastEditError()
{
    settle();
    return lastError();
}

} // namespace SpeakerDatabase
