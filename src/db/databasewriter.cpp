/*
 * Builds the bytes of a database file: the DOCTYPE and comment from newDocument are serialised
 * once by XmlWriter, then each entry appends its own XML between the speakers start and end tags.
 */
#include "db/databasewriter.h"

#include "model/speaker.h"
#include "model/xmlwriter.h"

#include <QDomImplementation>

QDomDocument DatabaseWriter::newDocument()
{
    const QDomDocumentType type = QDomImplementation().createDocumentType(
        QStringLiteral("Ventaro"), QStringLiteral("-//ORVANE//DTD Ventaro 1.0 //EN"),
        QStringLiteral("http://ventaro.orvane.org/DTD/ventaro1.dtd"));
    QDomDocument doc(type);
    doc.appendChild(doc.createComment(QStringLiteral("Ventaro db of Thiele-Small parameters")));
    return doc;
}

QByteArray DatabaseWriter::serialise(const QList<DatabaseEntry> &entries)
{
    // Static, so the prologue is serialised on the first call only and reused after.
    static const QByteArray prologue =
        XmlWriter::toByteArray(newDocument(), Speaker::attributeOrder());
    // No entries gives a self-closing root.
    if (entries.isEmpty())
        return prologue + "<speakers/>\n";
    QByteArray data;
    // About what an ordinary entry takes; growing beyond is cheap.
    data.reserve(prologue.size() + 32 + entries.size() * 224);
    data += prologue;
    data += "<speakers>\n";
    for (const DatabaseEntry &entry : entries)
        entry.appendXml(data);
    data += "</speakers>\n";
    return data;
}
