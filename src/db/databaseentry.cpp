#include "db/databaseentry.h"

#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDomDocument>
#include <QLocale>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

enum Field
{
    Vendor,
    Model,
    Fs,
    Vas,
    Re,
    Qts,
    Sd,
    Xmax,
    Z,
    Le,
    Qms,
    Qes,
    Spl,
    Pe,
    Bl,
    Dia,
    Vc
};

// A plain decimal number: optional minus, digits, optional fraction, optional
// exponent. The form every number we write takes.
bool isPlainNumber(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto digits = [&]() {
        const qsizetype start = i;
        while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9')
            ++i;
        return i > start;
    };
    if (i < n && text.at(i) == u'-')
        ++i;
    if (!digits())
        return false;
    if (i < n && text.at(i) == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n && n < 64;
}

// XmlText::toDouble(): plain numbers take a quicker road to the same, correctly
// rounded, result; everything else goes the common way.
double real(QStringView text)
{
    if (isPlainNumber(text)) {
        char buffer[64];
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i)
            buffer[i] = char(text.at(i).unicode());
        double value = 0.0;
        const std::from_chars_result result = std::from_chars(buffer, buffer + n, value);
        if (result.ec == std::errc() && result.ptr == buffer + n && std::isfinite(value))
            return value + 0.0; // -0 reads as 0
    }
    return XmlText::toDouble(text.toString());
}

// The same conversions as Speaker::fromDomElement.
void setField(Speaker &speaker, int field, QStringView text)
{
    switch (field) {
    case Vendor:
        if (!text.isEmpty())
            speaker.setVendor(text.toString());
        break;
    case Model:
        if (!text.isEmpty())
            speaker.setModel(text.toString());
        break;
    case Fs:
        speaker.setFs(real(text));
        break;
    case Vas:
        speaker.setVas(real(text));
        break;
    case Re:
        speaker.setRe(real(text));
        break;
    case Qts:
        speaker.setQts(real(text));
        break;
    case Sd:
        speaker.setSd(real(text));
        break;
    case Xmax:
        speaker.setXmax(real(text));
        break;
    case Z:
        speaker.setZ(real(text));
        break;
    case Le:
        speaker.setLe(real(text));
        break;
    case Qms:
        speaker.setQms(real(text));
        break;
    case Qes:
        speaker.setQes(real(text));
        break;
    case Spl:
        speaker.setSpl(real(text));
        break;
    case Pe:
        speaker.setPe(real(text));
        break;
    case Bl:
        speaker.setBl(real(text));
        break;
    case Dia:
        speaker.setDia(real(text));
        break;
    case Vc: {
        const int count = QLocale::c().toInt(text);
        speaker.setVc(count == 0 ? 1 : count);
        break;
    }
    default:
        break;
    }
}

} // namespace

DatabaseEntry DatabaseEntry::fromAttributes(const QXmlStreamAttributes &attributes,
                                            const DatabaseEntry *previous)
{
    struct Item
    {
        int rank;
        QStringView name;
        QStringView value;
    };
    QVarLengthArray<Item, 32> items;
    DatabaseEntry entry;
    for (const QXmlStreamAttribute &a : attributes) {
        const Item item{XmlWriter::attributeRank(a.qualifiedName()), a.qualifiedName(), a.value()};
        items.append(item);
        if (item.rank == Vendor && previous && previous->vendorText == item.value)
            entry.vendorText = previous->vendorText; // files come grouped by vendor
        else if (item.rank == Vendor)
            entry.vendorText = item.value.toString();
        else if (item.rank == Model)
            entry.modelText = item.value.toString();
        else
            setField(entry.record, item.rank, item.value);
        if (item.rank == Vc)
            entry.vcNumber = real(item.value);
    }
    // Share the name texts with the record rather than holding them twice.
    if (!entry.vendorText.isEmpty())
        entry.record.setVendor(entry.vendorText);
    if (!entry.modelText.isEmpty())
        entry.record.setModel(entry.modelText);

    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
    });
    // One buffer for all entries (GUI thread only): it keeps its capacity.
    static QString out;
    out.resize(0);
    out += QLatin1String(" <speaker");
    for (const Item &item : items) {
        out += u' ';
        out += item.name;
        out += QLatin1String("=\"");
        XmlWriter::appendEscaped(out, item.value, true);
        out += u'"';
    }
    out += QLatin1String("/>\n");
    entry.bytes = out.toUtf8();
    return entry;
}

DatabaseEntry DatabaseEntry::fromElement(const QDomElement &element)
{
    DatabaseEntry entry;
    entry.vendorText = element.attribute(QStringLiteral("vendor"));
    entry.modelText = element.attribute(QStringLiteral("model"));
    entry.record.fromDomElement(element);
    entry.vcNumber = XmlText::toDouble(element.attribute(QStringLiteral("vc")));

    // Written inside a root of its own, the element comes out exactly as it will in
    // the database file: the root's first and last lines are cut off again.
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("speakers"));
    doc.appendChild(root);
    root.appendChild(doc.importNode(element, true));
    const QByteArray whole = XmlWriter::toByteArray(doc);
    const QByteArray head("<speakers>\n");
    const QByteArray tail("</speakers>\n");
    entry.bytes = whole.mid(head.size(), whole.size() - head.size() - tail.size());
    return entry;
}

DatabaseEntry DatabaseEntry::fromSpeaker(const Speaker &speaker)
{
    QDomDocument doc;
    return fromElement(speaker.toDomElement(doc));
}

QString DatabaseEntry::attribute(const QString &name) const
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                if (a.qualifiedName() == name)
                    return a.value().toString();
            }
            return QString();
        }
    }
    return QString();
}

double DatabaseEntry::number(const QString &name) const
{
    // The fourteen real fields and vc were converted by the same rule when the entry was
    // read.
    switch (XmlWriter::attributeRank(name)) {
    case Fs:
        return record.getFs();
    case Vas:
        return record.getVas();
    case Re:
        return record.getRe();
    case Qts:
        return record.getQts();
    case Sd:
        return record.getSd();
    case Xmax:
        return record.getXmax();
    case Z:
        return record.getZ();
    case Le:
        return record.getLe();
    case Qms:
        return record.getQms();
    case Qes:
        return record.getQes();
    case Spl:
        return record.getSpl();
    case Pe:
        return record.getPe();
    case Bl:
        return record.getBl();
    case Dia:
        return record.getDia();
    case Vc:
        return vcNumber;
    default:
        return XmlText::toDouble(attribute(name));
    }
}
