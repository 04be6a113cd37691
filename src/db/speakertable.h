#pragma once

#include "db/databaseentry.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The entries of one database file in file order, with indexes for the queries:
// the entries of each vendor and the first entry of each identity (exact texts).
class SpeakerTable
{
public:
    SpeakerTable() = default;
    explicit SpeakerTable(const QList<DatabaseEntry> &entries);

    const QList<DatabaseEntry> &entries() const { return list; }

    // Distinct vendor texts, sorted by UTF-16 code units.
    QStringList vendors() const { return sortedVendors; }
    // The models of a vendor, duplicates kept, sorted by UTF-16 code units.
    QStringList modelsOfVendor(const QString &vendor) const;
    QList<Speaker> speakersOfVendor(const QString &vendor) const;
    // The first entry of that identity, or a default (invalid) record.
    Speaker findSpeaker(const QString &vendor, const QString &model) const;
    // The first entry of that identity, whole, or an empty entry.
    DatabaseEntry findEntry(const QString &vendor, const QString &model) const;
    // Entries whose attribute, as a number, lies in [min, max].
    QList<Speaker> searchByParameter(const QString &attribute, double min, double max) const;

    // The entries without any of the identity (vendor, model), followed by the
    // element of speaker when it is valid.
    QList<DatabaseEntry> replaced(const QString &vendor, const QString &model,
                                  const Speaker &speaker) const;

    // The start-up merge, identities compared in upper case: every packaged entry in
    // packaged order, taken from the user's first entry of the same identity where
    // there is one, then the user's entries of identities not yet present.
    static QList<DatabaseEntry> merged(const QList<DatabaseEntry> &packaged,
                                       const QList<DatabaseEntry> &user);

private:
    using Identity = QPair<QString, QString>;

    QList<DatabaseEntry> list;
    QHash<QString, QList<int>> byVendor;
    QHash<Identity, int> byIdentity;
    QStringList sortedVendors;
};
