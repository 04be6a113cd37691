#pragma once

#include "db/databaseentry.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>

// Writes database files: the document shape (DOCTYPE, comment, the "speakers" root
// holding the entries), serialised as XmlWriter writes the same DOM document.
class DatabaseWriter
{
public:
    // The DOCTYPE and the comment, no root element yet.
    static QDomDocument newDocument();
    static QByteArray serialise(const QList<DatabaseEntry> &entries);
};
