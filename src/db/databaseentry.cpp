#include "db/databaseentry.h"

#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDomDocument>
#include <QLocale>
#include <QVarLengthArray>
#include <QXmlStreamAttributes>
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

qint64 utf8Size(QStringView text)
{
    qint64 size = 0;
    for (const QChar c : text)
        size += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return size;
}

// The length of XmlWriter::appendEscaped's output.
qint64 escapedSize(QStringView value, bool attribute)
{
    qint64 extra = 0;
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        switch (value.at(i).unicode()) {
        case u'<':
            extra += 3;
            break;
        case u'&':
            extra += 4;
            break;
        case u'"':
            extra += attribute ? 5 : 0;
            break;
        case u'>':
            extra += i >= 2 && value.at(i - 1) == u']' && value.at(i - 2) == u']' ? 3 : 0;
            break;
        case u'\r':
            extra += 4;
            break;
        case u'\n':
        case u'\t':
            extra += attribute ? 4 : 0;
            break;
        default:
            break;
        }
    }
    return utf8Size(value) + extra;
}

// Writes the element a stream reader delivers token by token in XmlWriter's form,
// as it stands one level below the root of a database document: what the DOM would
// hold after QDomDocument::setContent (whitespace-only text dropped), serialised.
// A node is indented unless a text sibling stands before it and ends its line unless
// a text sibling follows; what follows is only known with the next token, so the
// line end and the close of a start tag wait for it.
class ElementWriter
{
public:
    // Nothing is appended that would make out longer than limit: the writer is full
    // from then on.
    ElementWriter(QByteArray &out, qint64 limit) : out(out), limit(limit) {}

    bool full() const { return overflow; }

    void startElement(QStringView name, const QXmlStreamAttributes &attributes)
    {
        beforeNode(false);
        if (!room(utf8Size(name) + 3))
            return;
        out += '<';
        XmlWriter::appendUtf8(out, name);
        appendAttributes(attributes);
        open.append({name.toUtf8(), false});
        tagOpen = true;
    }

    void endElement()
    {
        const Open element = open.last();
        open.removeLast();
        if (tagOpen) {
            out += "/>";
            tagOpen = false;
        } else {
            if (lineEndPending)
                out += '\n';
            if (!element.lastWasText)
                indent();
            out += "</" + element.name + '>';
        }
        lineEndPending = true;
        if (open.isEmpty())
            out += '\n'; // the next entry or the root's end tag follows
    }

    void text(QStringView value, bool cdata)
    {
        beforeNode(true);
        if (!room(cdata ? utf8Size(value) + 12 : escapedSize(value, false)))
            return;
        if (cdata) {
            out += "<![CDATA[";
            XmlWriter::appendUtf8(out, value);
            out += "]]>";
        } else {
            XmlWriter::appendEscaped(out, value, false);
        }
    }

    void comment(QStringView value)
    {
        beforeNode(false);
        if (!room(utf8Size(value) + 8))
            return;
        out += "<!--";
        XmlWriter::appendUtf8(out, value);
        if (value.endsWith(u'-'))
            out += ' ';
        out += "-->";
        lineEndPending = true;
    }

    void instruction(QStringView target, QStringView data)
    {
        beforeNode(false);
        if (!room(utf8Size(target) + utf8Size(data) + 5))
            return;
        out += "<?";
        XmlWriter::appendUtf8(out, target);
        out += ' ';
        XmlWriter::appendUtf8(out, data);
        out += "?>";
        lineEndPending = true;
    }

    void entityReference(QStringView name)
    {
        beforeNode(false);
        if (!room(utf8Size(name) + 2))
            return;
        out += '&';
        XmlWriter::appendUtf8(out, name);
        out += ';';
        lineEndPending = true;
    }

    bool finished() const { return open.isEmpty(); }

private:
    struct Open
    {
        QByteArray name;
        bool lastWasText;
    };

    // What the previous sibling (or the parent's start tag) still owes, now that the
    // next node is known to be text or not; then the indentation of a non-text node.
    void beforeNode(bool isText)
    {
        if (tagOpen) {
            out += '>';
            if (!isText)
                out += '\n';
            tagOpen = false;
        } else if (lineEndPending) {
            if (!isText)
                out += '\n';
        }
        lineEndPending = false;
        const bool afterText = !open.isEmpty() && open.last().lastWasText;
        if (!open.isEmpty())
            open.last().lastWasText = isText;
        if (!isText && !afterText)
            indent();
    }

    // The indentation of a node whose parent is the innermost open element: one space
    // per level, the entry itself standing one level below the root.
    void indent() { out += QByteArray(open.size() + 1, ' '); }

    void appendAttributes(const QXmlStreamAttributes &attributes)
    {
        struct Item
        {
            int rank;
            QStringView name;
            QStringView value;
        };
        QVarLengthArray<Item, 32> items;
        for (const QXmlStreamAttribute &a : attributes)
            items.append(
                {XmlWriter::attributeRank(a.qualifiedName()), a.qualifiedName(), a.value()});
        std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
        });
        for (const Item &item : items) {
            if (!room(utf8Size(item.name) + 4 + escapedSize(item.value, true)))
                return;
            out += ' ';
            XmlWriter::appendUtf8(out, item.name);
            out += "=\"";
            XmlWriter::appendEscaped(out, item.value, true);
            out += '"';
        }
    }

    // Whether more bytes still fit (end tags are not counted here: the caller checks
    // the finished element).
    bool room(qint64 more)
    {
        if (out.size() + more > limit)
            overflow = true;
        return !overflow;
    }

    QByteArray &out;
    const qint64 limit;
    bool overflow = false;
    QVarLengthArray<Open, 8> open;
    bool tagOpen = false;
    bool lineEndPending = false;
};

} // namespace

void DatabaseEntry::setAttributes(const QXmlStreamAttributes &attributes,
                                  const DatabaseEntry *previous)
{
    for (const QXmlStreamAttribute &a : attributes) {
        const int rank = XmlWriter::attributeRank(a.qualifiedName());
        const QStringView value = a.value();
        // The names as the file will hold them once written (XmlWriter cleans every
        // text), so that the queries and the next reading agree.
        if (rank == Vendor && previous && previous->vendorText == value)
            vendorText = previous->vendorText; // files come grouped by vendor
        else if (rank == Vendor)
            vendorText = XmlText::clean(value.toString());
        else if (rank == Model)
            modelText = XmlText::clean(value.toString());
        else
            setField(record, rank, value);
        if (rank == Vc)
            vcNumber = real(value);
    }
    // Share the name texts with the record rather than holding them twice.
    if (!vendorText.isEmpty())
        record.setVendor(vendorText);
    if (!modelText.isEmpty())
        record.setModel(modelText);
}

bool DatabaseEntry::read(QXmlStreamReader &reader, DatabaseEntry &entry,
                         const DatabaseEntry *previous, qint64 &byteBudget)
{
    entry = DatabaseEntry();
    QByteArray &out = entry.bytes;
    ElementWriter writer(out, byteBudget);
    writer.startElement(reader.qualifiedName(), reader.attributes());
    if (writer.full())
        return false;
    entry.setAttributes(reader.attributes(), previous);
    while (!writer.finished() && !writer.full() && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            writer.startElement(reader.qualifiedName(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            writer.endElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA() || !reader.isWhitespace())
                writer.text(reader.text(), reader.isCDATA());
            break;
        case QXmlStreamReader::Comment:
            writer.comment(reader.text());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.instruction(reader.processingInstructionTarget(),
                               reader.processingInstructionData());
            break;
        case QXmlStreamReader::EntityReference:
            writer.entityReference(reader.name());
            break;
        default:
            break;
        }
    }
    if (writer.full())
        return false;
    // A damaged file ends inside the element: what was read stands, closed.
    while (!writer.finished())
        writer.endElement();
    byteBudget -= out.size();
    return byteBudget >= 0;
}

DatabaseEntry DatabaseEntry::fromElement(const QDomElement &element)
{
    DatabaseEntry entry;
    entry.vendorText = XmlText::clean(element.attribute(QStringLiteral("vendor")));
    entry.modelText = XmlText::clean(element.attribute(QStringLiteral("model")));
    entry.record.fromDomElement(element);
    if (!entry.vendorText.isEmpty())
        entry.record.setVendor(entry.vendorText);
    if (!entry.modelText.isEmpty())
        entry.record.setModel(entry.modelText);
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
