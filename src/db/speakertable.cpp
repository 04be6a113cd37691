/*
 * Holds the entries of one file in file order and builds two indexes once, in the constructor: the
 * positions of each vendor's entries, and the position of the first entry of each exact (vendor,
 * model) pair. Queries find positions in those indexes and read the entries from the list, so the
 * indexes hold only while the list stays as it was built. The edit helpers, replaced and merged,
 * leave the table unchanged and return new entry lists from which a new table can be built.
 */
#include "db/speakertable.h"

#include <QSet>

#include <algorithm>

SpeakerTable::SpeakerTable(const QList<DatabaseEntry> &entries) : list(entries)
{
    // The vendor index is sized for about eight entries per vendor, which affects only allocation:
    // 100 entries reserve 13.
    byVendor.reserve(list.size() / 8 + 1);
    byIdentity.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const DatabaseEntry &entry = list.at(i);
        byVendor[entry.vendor()].append(i);
        const Identity key(entry.vendor(), entry.model());
        // Only the first position of a repeated identity is kept, so findSpeaker and findEntry
        // give the earlier entry, while byVendor keeps every position, duplicates included.
        if (!byIdentity.contains(key))
            byIdentity.insert(key, i);
    }
    // Hash keys come out in no fixed order, hence the sort.
    sortedVendors = byVendor.keys();
    // QString's operator< compares UTF-16 code units, whatever the locale.
    std::sort(sortedVendors.begin(), sortedVendors.end());
}

QStringList SpeakerTable::modelsOfVendor(const QString &vendor) const
{
    QStringList models;
    const auto it = byVendor.constFind(vendor);
    if (it == byVendor.constEnd())
        return models;
    models.reserve(it->size());
    for (int i : *it)
        models.append(list.at(i).model());
    // The positions are in file order, and the sort puts the models in code-unit order, so "Z"
    // comes before "a".
    std::sort(models.begin(), models.end());
    return models;
}

QList<Speaker> SpeakerTable::speakersOfVendor(const QString &vendor) const
{
    QList<Speaker> speakers;
    const auto it = byVendor.constFind(vendor);
    if (it == byVendor.constEnd())
        return speakers;
    speakers.reserve(it->size());
    // Unlike modelsOfVendor, the speakers are left in file order.
    for (int i : *it)
        speakers.append(list.at(i).speaker());
    return speakers;
}

Speaker SpeakerTable::findSpeaker(const QString &vendor, const QString &model) const
{
    const auto it = byIdentity.constFind({vendor, model});
    return it == byIdentity.constEnd() ? Speaker() : list.at(*it).speaker();
}

DatabaseEntry SpeakerTable::findEntry(const QString &vendor, const QString &model) const
{
    const auto it = byIdentity.constFind({vendor, model});
    return it == byIdentity.constEnd() ? DatabaseEntry() : list.at(*it);
}

QList<Speaker> SpeakerTable::searchByParameter(const QString &attribute, double min,
                                               double max) const
{
    QList<Speaker> found;
    for (const DatabaseEntry &entry : list) {
        const double value = entry.number(attribute);
        // Both bounds are inclusive: with min 2 and max 4, the values 2 and 4 are found. A NaN
        // value fails both tests and is never found.
        if (value >= min && value <= max)
            found.append(entry.speaker());
    }
    return found;
}

QList<DatabaseEntry> SpeakerTable::replaced(const QString &vendor, const QString &model,
                                            const Speaker &speaker) const
{
    QList<DatabaseEntry> entries;
    entries.reserve(list.size() + 1);
    // Texts are compared exactly here. If the identity is absent, every entry is kept. If it is
    // present, all of its entries go, duplicates included.
    const bool present = byIdentity.contains({vendor, model});
    for (const DatabaseEntry &entry : list) {
        if (!present || entry.vendor() != vendor || entry.model() != model)
            entries.append(entry);
    }
    if (speaker.isValid())
        entries.append(DatabaseEntry::fromSpeaker(speaker));
    return entries;
}

QList<DatabaseEntry> SpeakerTable::merged(const QList<DatabaseEntry> &packaged,
                                          const QList<DatabaseEntry> &user)
{
    // Identities are compared in upper case, so a user entry "Vendor"/"m1" stands in for a
    // packaged "VENDOR"/"M1", with the user's text kept.
    auto identity = [](const DatabaseEntry &entry) {
        return Identity(entry.vendor().toUpper(), entry.model().toUpper());
    };
    QHash<Identity, int> firstOfUser;
    firstOfUser.reserve(user.size());
    for (int i = 0; i < user.size(); ++i) {
        const Identity key = identity(user.at(i));
        if (!firstOfUser.contains(key))
            firstOfUser.insert(key, i);
    }

    QList<DatabaseEntry> result;
    result.reserve(packaged.size() + user.size());
    QSet<Identity> present;
    present.reserve(packaged.size() + user.size());
    for (const DatabaseEntry &entry : packaged) {
        const Identity key = identity(entry);
        const auto mine = firstOfUser.constFind(key);
        // A packaged entry keeps its place in the order but takes the user's version of it where
        // there is one.
        result.append(mine == firstOfUser.constEnd() ? entry : user.at(*mine));
        present.insert(key);
    }
    for (const DatabaseEntry &entry : user) {
        const Identity key = identity(entry);
        // present also drops the user's later duplicates and any user entries already placed at a
        // packaged position.
        if (!present.contains(key)) {
            result.append(entry);
            present.insert(key);
        }
    }
    return result;
}
