#include "db/databaseentry.h"

#include "db/elementwriter.h"
#include "db/entrynumbers.h"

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

using namespace EntryNumbers;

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
    Vc,
    // Optional, and rare: an entry that has it is kept as it was written.
    Displacement
};

// The attributes every regular entry has.
constexpr quint32 allFields = (1u << (Vc + 1)) - 1;

// The field an attribute name stands for, or -1.
int fieldOf(QStringView name)
{
    switch (name.size()) {
    case 1:
        return name == u"z" ? Z : -1;
    case 2:
        for (const auto &[text, field] : {std::pair{u"fs", Fs},
                                          {u"re", Re},
                                          {u"sd", Sd},
                                          {u"le", Le},
                                          {u"pe", Pe},
                                          {u"bl", Bl},
                                          {u"vc", Vc}}) {
            if (name == text)
                return field;
        }
        return -1;
    case 3:
        for (const auto &[text, field] : {std::pair{u"vas", Vas},
                                          {u"qts", Qts},
                                          {u"qms", Qms},
                                          {u"qes", Qes},
                                          {u"spl", Spl},
                                          {u"dia", Dia}}) {
            if (name == text)
                return field;
        }
        return -1;
    case 4:
        return name == u"xmax" ? Xmax : -1;
    case 5:
        return name == u"model" ? Model : -1;
    case 6:
        return name == u"vendor" ? Vendor : -1;
    case 12:
        return name == u"displacement" ? Displacement : -1;
    default:
        return -1;
    }
}

// Text the DOM drops when it parses (QDomDocument::setContent): made only of blanks,
// any QChar::isSpace() character, whether written as such or as a reference. The
// stream reader's isWhitespace() knows only plain XML blanks.
bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

bool DatabaseEntry::setAttributes(const QXmlStreamAttributes &attributes,
                                  const DatabaseEntry *previous, bool *cleanNames,
                                  qint64 *writtenSize)
{
    quint32 seen = 0;
    bool canonical = true;
    *cleanNames = true;
    // " <speaker", "/>" and the line end; then ' name="value"' for each attribute, the
    // numbers as they stand (a regular entry is written with the texts it was read with).
    *writtenSize = 12;
    for (const QXmlStreamAttribute &a : attributes) {
        const int field = fieldOf(a.qualifiedName());
        const QStringView value = a.value();
        *writtenSize +=
            4 + a.qualifiedName().size() + (field == Vendor || field == Model ? 0 : value.size());
        switch (field) {
        case -1:
            canonical = false;
            *cleanNames = *cleanNames && XmlText::isClean(a.qualifiedName());
            break;
        // The names as the file will hold them once written (XmlWriter cleans every
        // text), so that the queries and the next reading agree.
        case Vendor:
            if (previous && previous->vendorText == value)
                vendorText = previous->vendorText; // files come grouped by vendor
            else
                vendorText = XmlText::clean(value.toString());
            canonical = canonical && !value.isEmpty();
            break;
        case Model:
            modelText = XmlText::clean(value.toString());
            canonical = canonical && !value.isEmpty();
            break;
        case Vc: {
            bool plain = false;
            vc = readCount(value, &plain);
            canonical = canonical && plain;
            break;
        }
        case Displacement:
            displacement = readNumber(value).value;
            canonical = false;
            break;
        default: {
            const Number number = readNumber(value);
            values[field - Fs] = number.value;
            canonical = canonical && number.canonical;
            break;
        }
        }
        if (field >= 0)
            seen |= 1u << field;
    }
    *writtenSize +=
        ElementWriter::escapedSize(vendorText, true) + ElementWriter::escapedSize(modelText, true);
    return canonical && seen == allFields;
}

DatabaseEntry::ReadResult DatabaseEntry::read(QXmlStreamReader &reader, DatabaseEntry &entry,
                                              const DatabaseEntry *previous, qint64 &byteBudget)
{
    entry = DatabaseEntry();
    const QXmlStreamAttributes attributes = reader.attributes();
    bool cleanNames = true;
    qint64 writtenSize = 0;
    const bool regular = entry.setAttributes(attributes, previous, &cleanNames, &writtenSize);
    if (!cleanNames)
        return ReadResult::BadName;

    // Nothing but blanks before the end tag: the element has no child nodes (the DOM
    // drops whitespace-only text), and a regular one keeps no bytes.
    QXmlStreamReader::TokenType token = reader.readNext();
    while (token == QXmlStreamReader::Characters && !reader.isCDATA() && isBlank(reader.text()))
        token = reader.readNext();
    const bool empty = token == QXmlStreamReader::EndElement || reader.atEnd();
    if (empty && regular) {
        byteBudget -= writtenSize;
        return byteBudget >= 0 ? ReadResult::Read : ReadResult::TooLarge;
    }

    QByteArray &out = entry.bytes;
    out = QByteArray(""); // not null: the entry is written from these bytes
    ElementWriter writer(out, byteBudget);
    writer.startElement(u"speaker", attributes);
    for (bool pending = true; !empty && !writer.finished() && !writer.full();) {
        switch (pending ? token : reader.readNext()) {
        case QXmlStreamReader::StartElement:
            writer.startElement(reader.qualifiedName(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            writer.endElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA() || !isBlank(reader.text()))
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
        pending = false;
        if (reader.atEnd())
            break;
    }
    if (writer.hasBadName())
        return ReadResult::BadName;
    if (writer.full())
        return ReadResult::TooLarge;
    // A damaged file ends inside the element: what was read stands, closed.
    while (!writer.finished())
        writer.endElement();
    byteBudget -= out.size();
    return byteBudget >= 0 ? ReadResult::Read : ReadResult::TooLarge;
}

DatabaseEntry DatabaseEntry::fromElement(const QDomElement &element)
{
    // Written inside a root of its own, as in a file, and read back the same way.
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("speakers"));
    doc.appendChild(root);
    root.appendChild(doc.importNode(element, true));
    const QByteArray whole = XmlWriter::toByteArray(doc, Speaker::attributeOrder());
    QXmlStreamReader reader(whole);
    reader.setNamespaceProcessing(false);
    DatabaseEntry entry;
    qint64 budget = whole.size() + 4096;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.qualifiedName() == QLatin1String("speaker")) {
            read(reader, entry, nullptr, budget);
            break;
        }
    }
    return entry;
}

DatabaseEntry DatabaseEntry::fromSpeaker(const Speaker &speaker)
{
    // The element Speaker::toDomElement makes, read as a file holding it is read, without
    // building it: the names cleaned, each value through the text written for it. An entry
    // that would not be regular (an empty name, a number the reader would keep as text)
    // takes the road through the element.
    DatabaseEntry entry;
    entry.vendorText = XmlText::clean(speaker.getVendor());
    entry.modelText = XmlText::clean(speaker.getModel());
    const double written[14] = {
        speaker.getFs(),   speaker.getVas(), speaker.getRe(), speaker.getQts(), speaker.getSd(),
        speaker.getXmax(), speaker.getZ(),   speaker.getLe(), speaker.getQms(), speaker.getQes(),
        speaker.getSpl(),  speaker.getPe(),  speaker.getBl(), speaker.getDia()};
    bool regular = !entry.vendorText.isEmpty() && !entry.modelText.isEmpty();
    QByteArray text;
    for (int i = 0; i < 14 && regular; ++i) {
        text.clear();
        XmlText::appendNumber(text, written[i]);
        const Number number = readAscii(text.constData(), text.size());
        entry.values[i] = number.value;
        regular = number.canonical;
    }
    bool plainCount = false;
    entry.vc = readCount(QString::number(speaker.getVc()), &plainCount);
    // A displacement is rare and its entry is kept as written: the element's road too.
    if (regular && plainCount && !(speaker.getDisplacement() > 0))
        return entry;
    QDomDocument doc;
    return fromElement(speaker.toDomElement(doc));
}

Speaker DatabaseEntry::speaker() const
{
    Speaker s;
    // An empty name reads as none: the record is then invalid.
    if (!vendorText.isEmpty())
        s.setVendor(vendorText);
    if (!modelText.isEmpty())
        s.setModel(modelText);
    s.setFs(values[Fs - Fs]);
    s.setVas(values[Vas - Fs]);
    s.setRe(values[Re - Fs]);
    s.setQts(values[Qts - Fs]);
    s.setSd(values[Sd - Fs]);
    s.setXmax(values[Xmax - Fs]);
    s.setZ(values[Z - Fs]);
    s.setLe(values[Le - Fs]);
    s.setQms(values[Qms - Fs]);
    s.setQes(values[Qes - Fs]);
    s.setSpl(values[Spl - Fs]);
    s.setPe(values[Pe - Fs]);
    s.setBl(values[Bl - Fs]);
    s.setDia(values[Dia - Fs]);
    s.setVc(vc);
    s.setDisplacement(displacement);
    return s;
}

// Speaker::toDomElement's element for the values, as XmlWriter writes it.
void DatabaseEntry::appendRegular(QByteArray &out) const
{
    static const char *const names[] = {"fs", "vas", "re",  "qts", "sd", "xmax", "z",
                                        "le", "qms", "qes", "spl", "pe", "bl",   "dia"};
    out += " <speaker vendor=\"";
    XmlWriter::appendEscaped(out, vendorText, true);
    out += "\" model=\"";
    XmlWriter::appendEscaped(out, modelText, true);
    out += '"';
    for (int i = 0; i < 14; ++i) {
        out += ' ';
        out += names[i];
        out += "=\"";
        // XmlText::number's text: the value was read from a text of at most 6
        // significant digits, so no rounding tie (where Qt's rounding and the
        // standard's differ) can arise, and the standard conversion is many times
        // quicker.
        char buffer[32];
        const std::to_chars_result result =
            std::to_chars(buffer, buffer + sizeof buffer, values[i], std::chars_format::general, 6);
        out.append(buffer, result.ptr - buffer);
        out += '"';
    }
    out += " vc=\"";
    out += QByteArray::number(vc);
    out += "\"/>\n";
}

void DatabaseEntry::appendXml(QByteArray &out) const
{
    if (regular())
        appendRegular(out);
    else
        out += bytes;
}

QByteArray DatabaseEntry::xml() const
{
    QByteArray out;
    appendXml(out);
    return out;
}

QString DatabaseEntry::attribute(const QString &name) const
{
    if (regular()) {
        const int field = fieldOf(name);
        switch (field) {
        case -1:
            return QString();
        case Vendor:
            return vendorText;
        case Model:
            return modelText;
        case Vc:
            return QString::number(vc);
        case Displacement:
            return QString();
        default:
            return XmlText::number(values[field - Fs]);
        }
    }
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
    // The fourteen real fields were converted by the same rule when the entry was read;
    // vc, like any other attribute, counts as the real number its text holds.
    const int field = fieldOf(name);
    if (field >= Fs && field <= Dia)
        return values[field - Fs];
    if (field == Vc && regular())
        return vc;
    return XmlText::toDouble(attribute(name));
}
