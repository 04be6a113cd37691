#pragma once

#include "model/speaker.h"

#include <QByteArray>
#include <QString>

class QDomElement;
class QXmlStreamAttributes;
class QXmlStreamReader;

// One "speaker" element of a database file, kept whole: the element as the file
// will hold it (attributes we do not know and child nodes included) and what the
// queries need from it, taken from its attributes once.
class DatabaseEntry
{
public:
    DatabaseEntry() = default;

    // Reads the element whose start tag the reader has just delivered, up to its end
    // tag (or as far as the reader gets). The vendor text is shared with the previous
    // entry when it is the same. The bytes kept are taken from byteBudget; false, with
    // the entry incomplete, when they would go beyond it.
    static bool read(QXmlStreamReader &reader, DatabaseEntry &entry, const DatabaseEntry *previous,
                     qint64 &byteBudget);
    // Any element, child nodes included.
    static DatabaseEntry fromElement(const QDomElement &element);
    // The element Speaker::toDomElement writes for this record.
    static DatabaseEntry fromSpeaker(const Speaker &speaker);

    // The vendor and model attribute texts; an absent attribute reads as empty.
    const QString &vendor() const { return vendorText; }
    const QString &model() const { return modelText; }
    // The record Speaker::fromDomElement builds from the element.
    const Speaker &speaker() const { return record; }
    // The element written one level below the root, in UTF-8: its indentation, the
    // element in XmlWriter's form (attribute order, escaping, child nodes indented,
    // whitespace-only text dropped as the DOM drops it), and the line end.
    const QByteArray &xml() const { return bytes; }

    // The text of any attribute of the element, empty when absent.
    QString attribute(const QString &name) const;
    // An attribute as a C-locale number; absent, empty or unreadable gives 0.
    double number(const QString &name) const;

private:
    void setAttributes(const QXmlStreamAttributes &attributes, const DatabaseEntry *previous);

    QString vendorText;
    QString modelText;
    Speaker record;
    // The vc text as a real number, for the search (the record's vc is an integer,
    // with 0 read as 1).
    double vcNumber = 0.0;
    QByteArray bytes;
};
