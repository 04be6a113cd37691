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
#include <utility>

namespace {

enum class Field
{
    Unknown,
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

// What the database knows of an attribute: the record field it fills, and its place in
// the order an entry is written, which is the order of Speaker's own element.
struct Attribute
{
    Field field;
    int rank;
};

Attribute attributeOf(QStringView name)
{
    struct Known
    {
        QLatin1String name;
        Attribute attribute;
    };
    static const QList<Known> known = [] {
        const std::pair<QLatin1String, Field> fields[] = {
            {QLatin1String("vendor"), Field::Vendor}, {QLatin1String("model"), Field::Model},
            {QLatin1String("fs"), Field::Fs},         {QLatin1String("vas"), Field::Vas},
            {QLatin1String("re"), Field::Re},         {QLatin1String("qts"), Field::Qts},
            {QLatin1String("sd"), Field::Sd},         {QLatin1String("xmax"), Field::Xmax},
            {QLatin1String("z"), Field::Z},           {QLatin1String("le"), Field::Le},
            {QLatin1String("qms"), Field::Qms},       {QLatin1String("qes"), Field::Qes},
            {QLatin1String("spl"), Field::Spl},       {QLatin1String("pe"), Field::Pe},
            {QLatin1String("bl"), Field::Bl},         {QLatin1String("dia"), Field::Dia},
            {QLatin1String("vc"), Field::Vc}};
        QList<Known> list;
        for (const auto &[name, field] : fields)
            list.append(
                {name,
                 {field, XmlWriter::attributeRank(QString(name), Speaker::attributeOrder())}});
        return list;
    }();
    for (const Known &k : known) {
        if (name == k.name)
            return k.attribute;
    }
    return {Field::Unknown, XmlWriter::attributeRank(name, Speaker::attributeOrder())};
}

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
void setField(Speaker &speaker, Field field, QStringView text)
{
    switch (field) {
    case Field::Vendor:
        if (!text.isEmpty())
            speaker.setVendor(text.toString());
        break;
    case Field::Model:
        if (!text.isEmpty())
            speaker.setModel(text.toString());
        break;
    case Field::Fs:
        speaker.setFs(real(text));
        break;
    case Field::Vas:
        speaker.setVas(real(text));
        break;
    case Field::Re:
        speaker.setRe(real(text));
        break;
    case Field::Qts:
        speaker.setQts(real(text));
        break;
    case Field::Sd:
        speaker.setSd(real(text));
        break;
    case Field::Xmax:
        speaker.setXmax(real(text));
        break;
    case Field::Z:
        speaker.setZ(real(text));
        break;
    case Field::Le:
        speaker.setLe(real(text));
        break;
    case Field::Qms:
        speaker.setQms(real(text));
        break;
    case Field::Qes:
        speaker.setQes(real(text));
        break;
    case Field::Spl:
        speaker.setSpl(real(text));
        break;
    case Field::Pe:
        speaker.setPe(real(text));
        break;
    case Field::Bl:
        speaker.setBl(real(text));
        break;
    case Field::Dia:
        speaker.setDia(real(text));
        break;
    case Field::Vc: {
        const int count = QLocale::c().toInt(text);
        speaker.setVc(count == 0 ? 1 : count);
        break;
    }
    case Field::Unknown:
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
        const Attribute attribute = attributeOf(a.qualifiedName());
        const Item item{attribute.rank, a.qualifiedName(), a.value()};
        items.append(item);
        if (attribute.field == Field::Vendor && previous && previous->vendorText == item.value)
            entry.vendorText = previous->vendorText; // files come grouped by vendor
        else if (attribute.field == Field::Vendor)
            entry.vendorText = item.value.toString();
        else if (attribute.field == Field::Model)
            entry.modelText = item.value.toString();
        else
            setField(entry.record, attribute.field, item.value);
        if (attribute.field == Field::Vc)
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
    const QByteArray whole = XmlWriter::toByteArray(doc, Speaker::attributeOrder());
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
    switch (attributeOf(name).field) {
    case Field::Fs:
        return record.getFs();
    case Field::Vas:
        return record.getVas();
    case Field::Re:
        return record.getRe();
    case Field::Qts:
        return record.getQts();
    case Field::Sd:
        return record.getSd();
    case Field::Xmax:
        return record.getXmax();
    case Field::Z:
        return record.getZ();
    case Field::Le:
        return record.getLe();
    case Field::Qms:
        return record.getQms();
    case Field::Qes:
        return record.getQes();
    case Field::Spl:
        return record.getSpl();
    case Field::Pe:
        return record.getPe();
    case Field::Bl:
        return record.getBl();
    case Field::Dia:
        return record.getDia();
    case Field::Vc:
        return vcNumber;
    default:
        return XmlText::toDouble(attribute(name));
    }
}
