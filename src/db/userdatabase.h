#pragma once

#include "db/filestamp.h"
#include "db/speakerdatabase.h"
#include "db/speakertable.h"

#include <QDebug>
#include <QString>

// What the queries and the edits of SpeakerDatabase share: the in-memory copy of the
// user file, and the first step of every call.

// The user database as last read or written. Queries are answered from it; it is
// read again whenever the file's stamp (size, modification time, inode) changes, so
// an edit by another process is seen on the next call. Edits, under the lock, also
// compare the content: within one tick of the file system's clock, a file can be
// replaced twice and get back an inode and size it had.
struct UserDatabase
{
    bool loaded = false;
    QString path;
    FileStamp stamp;
    size_t contentHash = 0;
    SpeakerTable table;
    // Empty when the file may be rewritten; otherwise why it is left alone.
    SpeakerDatabase::Problem problem;
};

namespace SpeakerDatabaseState {

UserDatabase &userDatabase();
// Every call of SpeakerDatabase begins here: a start-up step still running is waited
// for, and its reading becomes the in-memory copy if the file has not changed since.
void settle();
// The copy, read again when the file's stamp changed; with compareContent (the edits,
// under the lock) also when its content did.
const UserDatabase &currentUserDatabase(bool compareContent = false);

} // namespace SpeakerDatabaseState

namespace SpeakerDatabase {

// For the warning channel: which file is left alone and why.
QDebug operator<<(QDebug debug, const Problem &problem);

} // namespace SpeakerDatabase
