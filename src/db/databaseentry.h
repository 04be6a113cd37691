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

    enum class ReadResult
    {
        Read,
        TooLarge, // the bytes kept would go beyond the budget
        BadName   // a name holds a character XML cannot carry (Qt's reader lets it pass)
    };

    // Reads the speaker element whose start tag the reader has just delivered, up to
    // its end tag (or as far as the reader gets). The vendor text is shared with the
    // previous entry when it is the same. The bytes kept are taken from byteBudget.
    // Unless Read, the entry is incomplete.
    static ReadResult read(QXmlStreamReader &reader, DatabaseEntry &entry,
                           const DatabaseEntry *previous, qint64 &byteBudget);
    // The entry a file holding this speaker element reads as.
    static DatabaseEntry fromElement(const QDomElement &element);
    // fromElement of Speaker::toDomElement's element for this record.
    static DatabaseEntry fromSpeaker(const Speaker &speaker);

    // The vendor and model attribute texts, as they will be written; an absent
    // attribute reads as empty.
    const QString &vendor() const { return vendorText; }
    const QString &model() const { return modelText; }
    // The record Speaker::fromDomElement builds from the element.
    Speaker speaker() const;
    // The element written one level below the root, in UTF-8: its indentation, the
    // element in XmlWriter's form (attribute order, escaping, child nodes indented,
    // whitespace-only text dropped as the DOM drops it), and the line end.
    QByteArray xml() const;
    void appendXml(QByteArray &out) const;

    // The text of any attribute of the element, empty when absent.
    QString attribute(const QString &name) const;
    // An attribute as a C-locale number; absent, empty or unreadable gives 0.
    double number(const QString &name) const;

private:
    // Reads the attributes; true when the element, without child nodes, is exactly
    // what Speaker::toDomElement writes for the values read, in writtenSize bytes.
    bool setAttributes(const QXmlStreamAttributes &attributes, const DatabaseEntry *previous,
                       bool *cleanNames, qint64 *writtenSize);
    // Whether the element is written from the values alone.
    bool regular() const { return bytes.isNull(); }
    void appendRegular(QByteArray &out) const;

    QString vendorText;
    QString modelText;
    // fs to dia in the order of the element's attributes, and vc (0 read as 1).
    double values[14] = {};
    int vc = 1;
    // L, 0 when the entry has none; an entry that has one is never regular.
    double displacement = 0;
    // The element as written, kept for the entries that cannot be written from the
    // values alone: attributes we do not know, child nodes, numbers in another form.
    // Null for all others (nearly every entry), so that an entry costs little more
    // than its record.
    QByteArray bytes;
};
