#include "databasewriter.h"

#include "xmlwriter.h"

#include <QDomImplementation>
#include <QSaveFile>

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
    static const QByteArray prologue = XmlWriter::toByteArray(newDocument());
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

bool DatabaseWriter::save(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (full disk, file size limit) shows in the
    // count write() returns: a buffered flush drops it silently.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 written = file.write(data);
    if (written != data.size() || file.size() != data.size()) {
        if (error)
            *error = written < 0 ? file.errorString()
                                 : QStringLiteral("only %1 of %2 bytes written")
                                       .arg(qMax(written, qint64(0)))
                                       .arg(data.size());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
