#pragma once

#include "databaseentry.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>

// Writes database files: the document shape (DOCTYPE, comment, the "speakers" root
// holding the entries), serialised as XmlWriter writes the same DOM document, and
// the atomic replacement of the file.
class DatabaseWriter
{
public:
    // The DOCTYPE and the comment, no root element yet.
    static QDomDocument newDocument();
    static QByteArray serialise(const QList<DatabaseEntry> &entries);
    // Replaces the file through a temporary file and a rename: on any failure the
    // old file stays as it was, and false is returned with the reason in error.
    static bool save(const QString &path, const QByteArray &data, QString *error = nullptr);
};
