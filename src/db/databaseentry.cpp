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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Number
{
    double value;
    // The text is exactly what XmlText::number writes for the value.
    bool canonical;
};

// Whether a plain number (sign, digits, fraction, exponent, as split up) is in the
// form XmlText::number gives ('g', 6 significant digits, C locale): fixed notation
// for decimal exponents from -4 to 5, else d.ddddde+XX; no trailing zeros, no leading
// ones. Such a text of at most 6 significant digits reads as a double that is written
// as the same text again. Exponents beyond 300 are left out: near the subnormal range
// a double no longer holds 6 digits.
bool isCanonical(bool negative, QByteArrayView whole, QByteArrayView fraction, bool hasExponent,
                 char exponentSign, QByteArrayView exponent, double value)
{
    if (negative && value == 0.0)
        return false; // "-0" is written "0"
    if (!fraction.isEmpty() && fraction.back() == '0')
        return false;
    if (hasExponent) {
        if ((exponentSign != '+' && exponentSign != '-') || exponent.size() < 2 ||
            (exponent.size() > 2 && exponent.front() == '0') || exponent.size() > 3)
            return false;
        if (whole.size() != 1 || whole.front() == '0' || 1 + fraction.size() > 6)
            return false;
        int x = 0;
        for (const char c : exponent)
            x = x * 10 + (c - '0');
        if (exponentSign == '-')
            x = -x;
        return (x < -4 || x >= 6) && x >= -300 && x <= 300;
    }
    if (whole.size() == 1 && whole.front() == '0') {
        if (fraction.isEmpty())
            return true; // "0"
        qsizetype zeros = 0;
        while (zeros < fraction.size() && fraction.at(zeros) == '0')
            ++zeros;
        return zeros <= 3 && fraction.size() - zeros <= 6;
    }
    return whole.front() != '0' && whole.size() <= 6 &&
           (fraction.isEmpty() || whole.size() + fraction.size() <= 6);
}

// A number as Speaker::fromDomElement reads it (XmlText::toDouble); plain numbers take
// a quicker road to the same, correctly rounded, result.
Number readNumber(QStringView text)
{
    const qsizetype n = text.size();
    char buffer[32];
    if (n == 0 || n >= qsizetype(sizeof buffer))
        return {XmlText::toDouble(text.toString()), false};
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c > 0x7f)
            return {XmlText::toDouble(text.toString()), false};
        buffer[i] = char(c);
    }
    const char *p = buffer;
    const char *const end = buffer + n;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    const char *const wholeStart = p;
    while (p < end && isDigit(*p))
        ++p;
    const QByteArrayView whole(wholeStart, p - wholeStart);
    QByteArrayView fraction;
    if (p < end && *p == '.') {
        const char *const start = ++p;
        while (p < end && isDigit(*p))
            ++p;
        fraction = QByteArrayView(start, p - start);
        if (fraction.isEmpty())
            return {XmlText::toDouble(text.toString()), false};
    }
    bool hasExponent = false;
    bool capitalE = false; // still a number, but not written so
    char exponentSign = 0;
    QByteArrayView exponent;
    if (p < end && (*p == 'e' || *p == 'E')) {
        hasExponent = true;
        capitalE = *p == 'E';
        ++p;
        if (p < end && (*p == '-' || *p == '+'))
            exponentSign = *p++;
        const char *const start = p;
        while (p < end && isDigit(*p))
            ++p;
        exponent = QByteArrayView(start, p - start);
        if (exponent.isEmpty())
            return {XmlText::toDouble(text.toString()), false};
    }
    if (whole.isEmpty() || p != end)
        return {XmlText::toDouble(text.toString()), false};
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(buffer, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return {XmlText::toDouble(text.toString()), false};
    value += 0.0; // -0 reads as 0
    return {value, !capitalE && isCanonical(negative, whole, fraction, hasExponent, exponentSign,
                                            exponent, value)};
}

// vc as Speaker::fromDomElement reads it (0, also for text that is no number, reads
// as 1), and whether the text is QString::number of it.
int readCount(QStringView text, bool *canonical)
{
    const qsizetype n = text.size();
    qsizetype i = n > 0 && text.at(0) == u'-' ? 1 : 0;
    *canonical = i < n && n - i <= 9 && text.at(i) != u'0';
    for (qsizetype j = i; j < n && *canonical; ++j)
        *canonical = text.at(j) >= u'0' && text.at(j) <= u'9';
    int count = 0;
    if (*canonical) {
        for (qsizetype j = i; j < n; ++j)
            count = count * 10 + (text.at(j).unicode() - u'0');
        if (i)
            count = -count;
    } else {
        count = QLocale::c().toInt(text);
    }
    return count == 0 ? 1 : count;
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

    bool full() const { return overflow || badName; }
    bool hasBadName() const { return badName; }

    void startElement(QStringView name, const QXmlStreamAttributes &attributes)
    {
        if (!checkName(name))
            return;
        for (const QXmlStreamAttribute &a : attributes) {
            if (!checkName(a.qualifiedName()))
                return;
        }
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
        if (!checkName(target))
            return;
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
        if (!checkName(name))
            return;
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
            items.append({XmlWriter::attributeRank(a.qualifiedName(), Speaker::attributeOrder()),
                          a.qualifiedName(), a.value()});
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

    // Texts and values are cleaned when written; a name cannot be: two attributes
    // could end up with one name, and the order of attributes would change.
    // Qt's reader lets some names pass that it refuses once they are written again
    // (a processing instruction's target holding '$', for one): in ASCII, only the
    // characters XML allows in names, and no digit, '-' or '.' first.
    bool checkName(QStringView name)
    {
        if (name.isEmpty() || !XmlText::isClean(name))
            badName = true;
        for (qsizetype i = 0; i < name.size() && !badName; ++i) {
            const char16_t c = name.at(i).unicode();
            if (c >= 0x80)
                continue;
            const bool start =
                (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':';
            const bool inner = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
            if (!start && (i == 0 || !inner))
                badName = true;
        }
        return !badName;
    }

    QByteArray &out;
    const qint64 limit;
    bool overflow = false;
    bool badName = false;
    QVarLengthArray<Open, 8> open;
    bool tagOpen = false;
    bool lineEndPending = false;
};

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
    *writtenSize += escapedSize(vendorText, true) + escapedSize(modelText, true);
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
