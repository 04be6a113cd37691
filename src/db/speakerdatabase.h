#pragma once

#include "db/databaseentry.h"
#include "model/fileerror.h"
#include "model/speaker.h"

#include <QDateTime>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

// The per-user driver database (ventaro_db.xml in the application-local data
// directory), its merge with the database installed with the program, and the queries
// and edits the rest of the program uses. A driver is identified by its vendor and
// model texts, compared exactly (the start-up merge alone ignores letter case).
//
// Queries are answered from an in-memory copy of the user file, read again whenever
// the file's size, modification time or inode changes; edits rewrite the whole file
// atomically and then update the copy. A user file that exists but cannot be read
// (damaged, refused as hostile, unreadable) is never rewritten: queries get what
// could be read from it, edits and the merge leave it alone, userDatabaseProblem()
// tells why. GUI thread only (prepareUserDatabase works on a worker of its own).
namespace SpeakerDatabase {

QString userDatabasePath();
// Makes path the user database instead of the one in the application-local data
// directory (the command-line tool's --database); an empty path restores it.
void setUserDatabasePath(const QString &path);
QString packagedDatabasePath();
// The places looked at for the packaged database, in order: the install data
// directory, then "./ventaro_db.xml" and "../ventaro/ventaro_db.xml" relative to the
// working directory. Tests point them elsewhere; an empty list restores the defaults.
QStringList packagedDatabaseCandidates();
void setPackagedDatabaseCandidates(const QStringList &candidates);
bool userDatabaseExists();
QDateTime userDatabaseTime();
QDateTime packagedDatabaseTime();
QDomDocument newDatabaseDocument();

// Rebuilds the user database from the packaged file and the user's own entries.
void mergePackagedDatabase(const QString &packagedPath);
// The start-up step: merges when there is no user file or the packaged one is newer.
void updateUserDatabase();
// The start-up step (updateUserDatabase) and a reading of the user file, on a worker
// thread, so that a window can build its widgets meanwhile. Every other call of this
// module first waits for it; a query then uses that reading if the file has not changed
// since (the stamp tells), and edits read the file themselves as always. Does nothing
// when no merge is due and the in-memory copy is current.
void prepareUserDatabase();

QStringList vendors();
QStringList modelsOfVendor(const QString &vendor);
QList<Speaker> speakersOfVendor(const QString &vendor);
Speaker findSpeaker(const QString &vendor, const QString &model);
// The first entry of that identity as the file holds it, with what it carries beyond the
// record (where its figures come from: "source_url", "note", "spl_ref"); an empty entry
// when there is none.
DatabaseEntry findEntry(const QString &vendor, const QString &model);
QList<Speaker> searchByParameter(const QString &attribute, double min, double max);

// The edits return false when the file could not be written (or was left alone because
// it does not parse); the old file is then unchanged. Edits by several running programs
// are serialised through a lock file beside the database, its name followed by ".lock"
// ("ventaro_db.xml.lock"): each edit reads the file again under the lock, and gives up
// when the lock cannot be had within a few seconds.
bool insertOrReplace(const QString &vendor, const QString &model, const Speaker &speaker);
bool removeSpeaker(const QString &vendor, const QString &model);
// insertOrReplace for a driver that was edited: the new entry also keeps what the first
// entry of (vendor, model) carries beyond the record (where its figures come from,
// notes, child nodes), and the text of every value that did not change, digits beyond
// the six we write included.
bool modifySpeaker(const QString &vendor, const QString &model, const Speaker &speaker);

// Every entry of the user database, in file order, kept whole (attributes we do not
// know included).
QList<DatabaseEntry> entries();
// Stores many entries in one write: the same as insertOrReplace of each in turn (by its
// own vendor and model), so an entry replaces those of its identity and goes to the
// end; of several entries of one identity the last wins. Invalid entries are left out.
bool insertOrReplace(const QList<DatabaseEntry> &entries);

// Why the user database is left untouched; the window phrases it for the user.
struct Problem
{
    enum Kind
    {
        None,      // the file is fine, or there is none yet
        Damaged,   // it exists but does not parse
        Refused,   // refused as hostile (too large, too deep, a DTD internal subset)
        Unreadable // it exists but cannot be opened, or is no regular file (file says why)
    };
    Kind kind = None;
    QString path;
    // The reader's own words on what is wrong; not translated.
    QString detail;
    // For Unreadable: why, as a kind (a folder or a FIFO at the path, no permission...).
    FileError file;

    bool isEmpty() const { return kind == None; }
};

Problem userDatabaseProblem();

// Why the last edit (insertOrReplace, removeSpeaker, modifySpeaker or the merge) left
// the file as it was, for the window to tell the user.
enum class EditFailure
{
    None,        // the last edit was written
    FileProblem, // the file is refused or damaged: see userDatabaseProblem()
    Locked,      // another program kept the database locked
    NotVerified, // the new content would not read back, so it was not written
    WriteFailed, // the file (or its lock file) could not be written: lastEditError() says
                 // why (no permission on the folder, a read-only file system, no space
                 // left, the file size limit, something other than a file at the path)
    TooLarge,    // the database would be larger than the reader takes
                 // (DatabaseReader::maxBytes), so it was not written
    LockUnusable // something other than a file stands at the lock file's path (a folder,
                 // a FIFO): lastEditError() says what; it is left as it is
};
EditFailure lastEditFailure();
// Why the last edit failed, as a kind with the file or folder concerned and the system's
// words; empty after an edit that was written, and for Locked.
FileError lastEditError();

} // namespace SpeakerDatabase
