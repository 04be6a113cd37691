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
    static const QByteArray prologue =
        XmlWriter::toByteArray(newDocument(), Speaker::attributeOrder());
    if (entries.isEmpty())
        return prologue + "<speakers/>\n";
    qsizetype size = prologue.size() + 32;
    for (const DatabaseEntry &entry : entries)
        size += entry.xml().size();
    QByteArray data;
    data.reserve(size);
    data += prologue;
    data += "<speakers>\n";
    for (const DatabaseEntry &entry : entries)
        data += entry.xml();
    data += "</speakers>\n";
    return data;
}
