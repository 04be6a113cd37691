#include "db/databasereader.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

QDomElement newElement(QDomDocument &doc, const QString &name,
                       const QXmlStreamAttributes &attributes)
{
    QDomElement element = doc.createElement(name);
    for (const QXmlStreamAttribute &a : attributes)
        element.setAttribute(a.qualifiedName().toString(), a.value().toString());
    return element;
}

// Reads one speaker element whose start tag the reader has just delivered. An
// element with child nodes is rebuilt as the DOM would hold it (whitespace-only text
// dropped, like QDomDocument::setContent), so that it is written back whole.
// Returns false when the element nests deeper than maxDepth levels (itself included).
bool readSpeaker(QXmlStreamReader &reader, QList<DatabaseEntry> &entries, int maxDepth)
{
    if (maxDepth <= 0)
        return false;
    const QXmlStreamAttributes attributes = reader.attributes();
    QDomDocument doc;
    QDomElement top;
    QDomNode current;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                break;
            current = current.parentNode();
            --depth;
            continue;
        }
        if (token == QXmlStreamReader::Characters && !reader.isCDATA() && reader.isWhitespace())
            continue;
        if (top.isNull()) {
            top = newElement(doc, QStringLiteral("speaker"), attributes);
            doc.appendChild(top);
            current = top;
        }
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const QDomElement child =
                newElement(doc, reader.qualifiedName().toString(), reader.attributes());
            current.appendChild(child);
            current = child;
            if (++depth >= maxDepth)
                return false;
            break;
        }
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                current.appendChild(doc.createCDATASection(reader.text().toString()));
            else
                current.appendChild(doc.createTextNode(reader.text().toString()));
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(doc.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current.appendChild(
                doc.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::EntityReference:
            current.appendChild(doc.createEntityReference(reader.name().toString()));
            break;
        default:
            break;
        }
    }
    if (top.isNull()) {
        entries.append(DatabaseEntry::fromAttributes(
            attributes, entries.isEmpty() ? nullptr : &entries.last()));
        return true;
    }
    // A speaker element inside this one stays part of it and is no entry of its own:
    // counted twice, it would be copied out once more by every rewrite of the file.
    entries.append(DatabaseEntry::fromElement(top));
    return true;
}

} // namespace

DatabaseReader::Result DatabaseReader::readFile(const QString &path)
{
    Result result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return result;
    if (info.size() > limits().maxBytes) {
        result.status = Status::Hostile;
        result.reason = QStringLiteral("file larger than %1 bytes").arg(limits().maxBytes);
        return result;
    }
    QFile file(path);
    QByteArray data;
    if (!XmlGuard::readDevice(file, limits(), data, &result.reason)) {
        // Grown past the limit since the size was looked at, or cannot be opened.
        result.status =
            QFileInfo(path).size() > limits().maxBytes ? Status::Hostile : Status::Unreadable;
        return result;
    }
    return readData(data);
}

DatabaseReader::Result DatabaseReader::readData(const QByteArray &data)
{
    Result result;
    result.status = Status::Good;
    // An empty file holds nothing that could be lost; it reads as an empty database.
    if (data.trimmed().isEmpty())
        return result;

    const XmlGuard::Verdict verdict = XmlGuard::inspect(data, limits(), &result.reason);
    if (verdict == XmlGuard::Verdict::Hostile) {
        result.status = Status::Hostile;
        return result;
    }

    // The guard reads with namespace processing; this reader does not, like the DOM.
    // A prefix declared outside the speaker elements (and so lost when they are
    // copied) is therefore no error here. The guard stops at its first error, so the
    // depth is watched again.
    result.entries.reserve(data.count("<speaker"));
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (reader.qualifiedName() == QLatin1String("speaker")) {
                if (!readSpeaker(reader, result.entries, limits().maxDepth - depth)) {
                    result.entries.clear();
                    result.status = Status::Hostile;
                    result.reason = QStringLiteral("nesting deeper than %1").arg(limits().maxDepth);
                    return result;
                }
            } else if (++depth > limits().maxDepth) {
                result.entries.clear();
                result.status = Status::Hostile;
                result.reason = QStringLiteral("nesting deeper than %1").arg(limits().maxDepth);
                return result;
            }
        }
    }
    if (reader.hasError()) {
        result.status = Status::Malformed;
        result.reason = reader.errorString();
    } else {
        result.reason.clear();
    }
    return result;
}
