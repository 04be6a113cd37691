#include "model/xmlguard.h"

#include <QDomDocument>
#include <QIODevice>
#include <QXmlStreamReader>

#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The encoding named by an XML declaration ("xml version='1.0' encoding='...'"), or
// an empty text when it names none.
QByteArray declaredEncoding(const QByteArray &declaration)
{
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return QByteArray();
    qsizetype i = at + 8;
    while (i < declaration.size() && isSpace(declaration.at(i)))
        ++i;
    if (i >= declaration.size() || declaration.at(i) != '=')
        return QByteArray();
    ++i;
    while (i < declaration.size() && isSpace(declaration.at(i)))
        ++i;
    if (i >= declaration.size() || (declaration.at(i) != '"' && declaration.at(i) != '\''))
        return QByteArray();
    const char quote = declaration.at(i);
    const qsizetype end = declaration.indexOf(quote, i + 1);
    return end < 0 ? declaration.mid(i + 1) : declaration.mid(i + 1, end - i - 1);
}

} // namespace

XmlGuard::Scanner::Scanner(const Limits &limits) : limits(limits) {}

bool XmlGuard::Scanner::refuse(const QString &reason)
{
    result = Verdict::Hostile;
    why = reason;
    return false;
}

bool XmlGuard::Scanner::stop(const QString &reason)
{
    result = Verdict::Malformed;
    why = reason;
    return false;
}

bool XmlGuard::Scanner::countNode()
{
    if (++nodeCount > limits.maxNodes)
        return refuse(QStringLiteral("more than %1 nodes").arg(limits.maxNodes));
    return true;
}

void XmlGuard::Scanner::endInstruction()
{
    // The one declaration that changes how every byte after it is read: a parser
    // decoding another encoding would see other markup than this scan.
    if (instructionAtStart && pending.startsWith("xml") && pending.size() > 3 &&
        isSpace(pending.at(3))) {
        const QByteArray encoding = declaredEncoding(pending);
        if (!encoding.isEmpty() && encoding.toLower() != "utf-8")
            refuse(QStringLiteral("encoding %1 refused").arg(QString::fromLatin1(encoding)));
    }
    pending.clear();
}

// One byte in the current state; false once the scan stops (at this byte).
bool XmlGuard::Scanner::step(char c)
{
    if (c == '\0')
        return stop(QStringLiteral("NUL byte at offset %1").arg(offset));

    switch (state) {
    case State::Text:
        if (c == '<') {
            state = State::MarkupStart;
            pending.clear();
        } else if (c == '&') {
            state = State::Reference;
            pending.clear();
        }
        return true;

    case State::Reference:
        if (c == ';') {
            // Character references and the predefined entities are part of the text;
            // any other reference is a node of its own.
            static const char *const predefined[] = {"lt", "gt", "amp", "apos", "quot"};
            bool known = pending.startsWith('#');
            for (const char *name : predefined)
                known = known || pending == name;
            state = State::Text;
            return known || countNode();
        }
        if (c == '<' || c == '&' || isSpace(c) || pending.size() >= 64) {
            // Not a reference a parser accepts; the text goes on.
            state = State::Text;
            return step(c);
        }
        pending.append(c);
        return true;

    case State::MarkupStart:
        if (pending.isEmpty()) {
            if (c == '/') {
                state = State::EndTag;
                return true;
            }
            if (c == '?') {
                state = State::Instruction;
                // Only an XML declaration right at the start (after a UTF-8 byte
                // order mark at most) is looked into.
                instructionAtStart = offset == 1 || offset == 4;
                previous = 0;
                return countNode();
            }
            if (c == '!') {
                pending.append(c);
                return true;
            }
            state = State::StartTag;
            tagAttributes = 0;
            quote = 0;
            previous = 0;
            if (++elementCount > limits.maxElements)
                return refuse(QStringLiteral("more than %1 elements").arg(limits.maxElements));
            if (!countNode())
                return false;
            return step(c);
        }
        pending.append(c);
        if (pending == "!--") {
            state = State::Comment;
            repeats = 0;
            return countNode();
        }
        if (pending == "![CDATA[") {
            state = State::CData;
            repeats = 0;
            return countNode();
        }
        if (pending == "!DOCTYPE") {
            state = State::Doctype;
            quote = 0;
            return countNode();
        }
        if (!QByteArrayView("!--").startsWith(pending) &&
            !QByteArrayView("![CDATA[").startsWith(pending) &&
            !QByteArrayView("!DOCTYPE").startsWith(pending)) {
            state = State::Declaration;
            if (!countNode())
                return false;
            if (c == '>')
                state = State::Text;
        }
        return true;

    case State::StartTag:
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (c == '<') {
                // Cannot stand in a value: markup starts here, whatever a parser
                // makes of the tag before.
                state = State::MarkupStart;
                pending.clear();
            }
            return true;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            if (++tagAttributes > limits.maxAttributesPerElement)
                return refuse(QStringLiteral("more than %1 attributes in one element")
                                  .arg(limits.maxAttributesPerElement));
            if (++attributeCount > limits.maxAttributes)
                return refuse(QStringLiteral("more than %1 attributes").arg(limits.maxAttributes));
        } else if (c == '>') {
            state = State::Text;
            // An empty element nests as deep as one with content; it just closes again.
            if (depth + 1 > limits.maxDepth)
                return refuse(QStringLiteral("nesting deeper than %1").arg(limits.maxDepth));
            if (previous != '/')
                ++depth;
        } else if (c == '<') {
            state = State::MarkupStart;
            pending.clear();
            if (++depth > limits.maxDepth)
                return refuse(QStringLiteral("nesting deeper than %1").arg(limits.maxDepth));
        }
        previous = c;
        return true;

    case State::EndTag:
        if (c == '>' || c == '<') {
            if (depth > 0)
                --depth;
            state = c == '>' ? State::Text : State::MarkupStart;
            pending.clear();
        }
        return true;

    case State::Comment:
    case State::CData: {
        const char mark = state == State::Comment ? '-' : ']';
        if (c == mark) {
            ++repeats;
        } else {
            if (c == '>' && repeats >= 2)
                state = State::Text;
            repeats = 0;
        }
        return true;
    }

    case State::Instruction:
        if (c == '>' && previous == '?') {
            state = State::Text;
            if (instructionAtStart && !pending.isEmpty())
                pending.chop(1); // the '?'
            endInstruction();
            return result == Verdict::Safe;
        }
        previous = c;
        if (instructionAtStart) {
            if (pending.size() >= 1024)
                return stop(QStringLiteral("XML declaration too long"));
            pending.append(c);
        }
        return true;

    case State::Doctype:
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            // Our DOCTYPE lines carry identifiers only; an internal subset can declare
            // entities (expansion bombs, external files) or attribute defaults.
            return refuse(QStringLiteral("DTD with an internal subset"));
        } else if (c == '>') {
            state = State::Text;
        }
        return true;

    case State::Declaration:
        if (c == '>')
            state = State::Text;
        return true;
    }
    return true;
}

qsizetype XmlGuard::Scanner::scan(QByteArrayView bytes)
{
    if (stopped())
        return 0;
    const qsizetype n = bytes.size();
    if (n > limits.maxBytes - offset) {
        refuse(QStringLiteral("file larger than %1 bytes").arg(limits.maxBytes));
        return 0;
    }
    const char *const p = bytes.data();
    qsizetype i = 0;
    while (i < n) {
        // The long runs of a document go by without a state change: text up to the
        // next markup or reference, and quoted values.
        if (state == State::Text) {
            const qsizetype start = i;
            while (i < n && p[i] != '<' && p[i] != '&' && p[i] != '\0')
                ++i;
            offset += i - start;
            if (i == n)
                break;
        } else if (state == State::StartTag && quote) {
            const qsizetype start = i;
            while (i < n && p[i] != quote && p[i] != '<' && p[i] != '\0')
                ++i;
            offset += i - start;
            if (i == n)
                break;
        }
        if (!step(p[i]))
            return i;
        ++offset;
        ++i;
    }
    return n;
}

XmlGuard::Verdict XmlGuard::inspect(const QByteArray &data, const Limits &limits, QString *reason)
{
    Scanner scanner(limits);
    scanner.scan(data);
    if (scanner.stopped()) {
        if (reason)
            *reason = scanner.reason();
        return scanner.verdict();
    }
    // Without namespaces, like the DOM: its verdict is the one that counts.
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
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
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = device.errorString();
        return false;
    }
    // As much as the device says it holds (a buffer of the size cap would be allocated
    // and touched for every small file), then whatever it grew by, up to the cap.
    const qint64 expected = device.isSequential() ? limits.maxBytes : device.size();
    data = device.read(qMin(expected, limits.maxBytes) + 1);
    if (data.size() > expected && data.size() <= limits.maxBytes)
        data += device.read(limits.maxBytes + 1 - data.size());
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
    Scanner scanner(limits);
    scanner.scan(data);
    if (scanner.stopped()) {
        if (reason)
            *reason = scanner.reason();
        return scanner.verdict();
    }
    QString message;
    if (!doc.setContent(data, &message)) {
        if (reason)
            *reason = message;
        return Verdict::Malformed;
    }
    return Verdict::Safe;
}
