#include "model/xmlguard.h"

#include <QDomDocument>
#include <QIODevice>
#include <QXmlStreamReader>

namespace {

XmlGuard::Verdict refuse(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return XmlGuard::Verdict::Hostile;
}

// Counts start tags and attributes without parsing: a '<' in text starts markup
// (it cannot stand raw in text or attribute values); comments, CDATA sections,
// processing instructions, declarations and end tags are skipped; inside a start
// tag every '=' outside quotes belongs to an attribute. Malformed input only makes
// the counts rougher; the parser reports it afterwards.
bool tooMuchMarkup(const QByteArray &data, const XmlGuard::Limits &limits, QString *reason)
{
    const qsizetype n = data.size();
    const char *p = data.constData();
    qsizetype elements = 0;
    qsizetype attributes = 0;
    auto skipPast = [&](qsizetype from, const char *terminator) {
        const qsizetype at = data.indexOf(terminator, from);
        return at < 0 ? n : at + qsizetype(qstrlen(terminator));
    };
    qsizetype i = 0;
    while (i < n) {
        if (p[i] != '<') {
            ++i;
            continue;
        }
        const QByteArrayView rest(p + i, n - i);
        if (rest.startsWith("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = skipPast(i + 2, "?>");
        } else if (rest.startsWith("<!") || rest.startsWith("</")) {
            i = skipPast(i + 2, ">");
        } else {
            if (++elements > limits.maxElements) {
                refuse(reason, QStringLiteral("more than %1 elements").arg(limits.maxElements));
                return true;
            }
            int inTag = 0;
            char quote = 0;
            for (++i; i < n; ++i) {
                const char c = p[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++inTag > limits.maxAttributesPerElement) {
                        refuse(reason, QStringLiteral("more than %1 attributes in one element")
                                           .arg(limits.maxAttributesPerElement));
                        return true;
                    }
                    if (++attributes > limits.maxAttributes) {
                        refuse(reason,
                               QStringLiteral("more than %1 attributes").arg(limits.maxAttributes));
                        return true;
                    }
                } else if (c == '>' || c == '<') {
                    break;
                }
            }
            if (i < n && p[i] == '>')
                ++i;
        }
    }
    return false;
}

} // namespace

XmlGuard::Verdict XmlGuard::inspect(const QByteArray &data, const Limits &limits, QString *reason)
{
    if (data.size() > limits.maxBytes)
        return refuse(reason, QStringLiteral("file larger than %1 bytes").arg(limits.maxBytes));
    if (tooMuchMarkup(data, limits, reason))
        return Verdict::Hostile;

    QXmlStreamReader reader(data);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Our DOCTYPE lines carry identifiers only; an internal subset can declare
            // entities (expansion bombs, external files) or attribute defaults.
            if (!reader.entityDeclarations().isEmpty() ||
                !reader.notationDeclarations().isEmpty() || reader.text().contains(u'['))
                return refuse(reason, QStringLiteral("DTD with an internal subset"));
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > limits.maxDepth)
                return refuse(reason,
                              QStringLiteral("nesting deeper than %1").arg(limits.maxDepth));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (reason)
            *reason = reader.errorString();
        return Verdict::Malformed;
    }
    return Verdict::Safe;
}

bool XmlGuard::readDevice(QIODevice &device, const Limits &limits, QByteArray &data,
                          QString *reason)
{
    if (!device.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = device.errorString();
        return false;
    }
    data = device.read(limits.maxBytes + 1);
    device.close();
    if (data.size() > limits.maxBytes) {
        data.clear();
        if (reason)
            *reason = QStringLiteral("file larger than %1 bytes").arg(limits.maxBytes);
        return false;
    }
    return true;
}

XmlGuard::Verdict XmlGuard::parse(const QByteArray &data, const Limits &limits, QDomDocument &doc,
                                  QString *reason)
{
    const Verdict verdict = inspect(data, limits, reason);
    if (verdict == Verdict::Hostile)
        return verdict;
    QString message;
    if (!doc.setContent(data, &message)) {
        if (reason)
            *reason = message;
        return Verdict::Malformed;
    }
    return Verdict::Safe;
}
