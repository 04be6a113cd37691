#pragma once

#include "db/databaseentry.h"
#include "model/fileerror.h"
#include "model/xmlguard.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the speaker elements of a database file in one pass of a stream reader, with
// the guard's scan in front of it: the reader only ever sees bytes the guard has
// passed. Only the speaker elements matter: they are collected wherever they stand,
// in document order, as far as the reader gets in a damaged file.
class DatabaseReader
{
public:
    enum class Status
    {
        Missing,   // no file: an empty database
        Good,      // read completely (an empty file counts as an empty database)
        Malformed, // not well-formed: entries hold what came before the error
        Hostile,   // refused: internal DTD subset, too deep, too large, too much markup
        Unreadable // exists but cannot be opened
    };

    struct Result
    {
        Status status = Status::Missing;
        QList<DatabaseEntry> entries;
        QString reason; // why the file is not Good
        FileError file; // for Unreadable: why, as a kind (a FIFO, no permission, ...)
    };

    // A 100 000-driver file is about 20 MB; reading a file at the cap takes about a
    // second.
    static constexpr qint64 maxBytes = 32 * 1024 * 1024;

    // The bounds for a file of the given size. Size and nesting have fixed caps (the
    // elements sit two levels deep; nothing we write goes deeper). Everything that
    // costs work or memory per item (elements, attributes, comments and other nodes,
    // nodes kept inside entries) may grow with the size, so that what a file takes to
    // read stays proportional to its bytes: an ordinary entry is one element of 17
    // attributes in about 200 bytes.
    static XmlGuard::Limits limits(qint64 size);

    // The bytes of a file: Good, or Missing, Hostile (beyond the size cap) or
    // Unreadable with the reason. What is not a regular file (a folder, a FIFO, a device)
    // is Unreadable and never opened: a FIFO would block the reading until some program
    // wrote into it.
    static Status readBytes(const QString &path, QByteArray &data, QString *reason = nullptr,
                            FileError *error = nullptr);
    // With data given, the file's bytes are left there.
    static Result readFile(const QString &path, QByteArray *data = nullptr);
    static Result readData(const QByteArray &data);
};
