#pragma once

#include "db/databaseentry.h"
#include "model/xmlguard.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the speaker elements of a database file with a stream reader, after the
// XmlGuard pre-check. Only the speaker elements matter: they are collected wherever
// they stand, in document order, as far as the reader gets in a damaged file.
class DatabaseReader
{
public:
    enum class Status
    {
        Missing,   // no file: an empty database
        Good,      // read completely (an empty file counts as an empty database)
        Malformed, // not well-formed: entries hold what came before the error
        Hostile,   // refused by the guard (internal DTD subset, too deep, too large)
        Unreadable // exists but cannot be opened
    };

    struct Result
    {
        Status status = Status::Missing;
        QList<DatabaseEntry> entries;
        QString reason; // why the file is not Good
    };

    // Generous: a 20 000-driver file is about 4.9 MB. The elements sit two levels
    // deep; nothing we write goes deeper.
    static XmlGuard::Limits limits() { return {64 * 1024 * 1024, 32}; }

    static Result readFile(const QString &path);
    static Result readData(const QByteArray &data);
};
