#include "xmlguard.h"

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

} // namespace

XmlGuard::Verdict XmlGuard::inspect(const QByteArray &data, const Limits &limits, QString *reason)
{
    if (data.size() > limits.maxBytes)
        return refuse(reason, QStringLiteral("file larger than %1 bytes").arg(limits.maxBytes));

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
