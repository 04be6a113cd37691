#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <limits>

class QDomDocument;
class QIODevice;

// The bounds every XML file we read must keep, checked on the raw bytes before any
// parser sees them. Files travel between users, and Qt's DOM expands internal
// entities, recurses on nesting and keeps everything in memory; Qt's stream reader and
// DOM also compare the attribute names of one start tag pairwise (a 1 MB tag of
// 100 000 attributes takes over half a minute). None of our files has a DTD internal
// subset, deep nesting or a size anywhere near the caps, so such files are refused up
// front, whatever else is wrong with them: the verdict on the bounds never depends on
// where a parser would have stopped.
class XmlGuard
{
public:
    struct Limits
    {
        qint64 maxBytes;
        int maxDepth;
        int maxElements = std::numeric_limits<int>::max();
        int maxAttributes = std::numeric_limits<int>::max();
        int maxAttributesPerElement = 64;
        // Nodes of every kind a parser delivers one by one: elements, comments,
        // processing instructions, CDATA sections and references to entities other
        // than the five predefined ones.
        int maxNodes = std::numeric_limits<int>::max();
    };

    enum class Verdict
    {
        Safe,      // well-formed and within the limits
        Malformed, // not well-formed XML, but nothing dangerous before the error
        Hostile    // refused: internal DTD subset, too deep, too big, too much markup
    };

    // Walks the raw bytes of a document, given whole or in consecutive pieces, and
    // counts what the limits bound. It stops at the first byte that breaks a limit
    // (Hostile) or that a UTF-8 document cannot hold (a NUL byte: Malformed); bytes
    // up to that point may be handed to a parser, nothing after it.
    //
    // The scan needs no parser: '<' always starts markup outside comments, CDATA
    // sections, processing instructions and quoted values; within a start tag every
    // '=' outside quotes belongs to an attribute. On malformed input the counts can
    // only come out higher than a parser's.
    class Scanner
    {
    public:
        explicit Scanner(const Limits &limits);

        // Scans the next piece; returns how many of its bytes may be passed on (all
        // of them unless the scan stops in this piece). Once stopped, returns 0.
        qsizetype scan(QByteArrayView bytes);
        bool stopped() const { return result != Verdict::Safe; }
        // Safe while nothing stopped the scan: well-formedness is the parser's call.
        Verdict verdict() const { return result; }
        const QString &reason() const { return why; }

        qint64 bytes() const { return offset; }
        int elements() const { return elementCount; }
        int attributes() const { return attributeCount; }
        int nodes() const { return nodeCount; }

    private:
        enum class State
        {
            Text,
            Reference,   // after '&' in text
            MarkupStart, // after '<', not yet told apart
            StartTag,
            EndTag,
            Comment,
            CData,
            Instruction,
            Doctype,
            Declaration // any other "<!", malformed outside a DTD
        };

        bool step(char c);
        bool refuse(const QString &reason);
        bool stop(const QString &reason);
        bool countNode();
        void endInstruction();

        Limits limits;
        State state = State::Text;
        Verdict result = Verdict::Safe;
        QString why;
        qint64 offset = 0;
        int depth = 0;
        int elementCount = 0;
        int attributeCount = 0;
        int nodeCount = 0;
        int tagAttributes = 0;
        char quote = 0;
        char previous = 0;
        int repeats = 0; // '-' before "->", ']' before "]>"
        bool instructionAtStart = false;
        QByteArray pending; // a markup start, a reference name, the XML declaration
    };

    static Verdict inspect(const QByteArray &data, const Limits &limits, QString *reason = nullptr);

    // Reads a device whole (never more than maxBytes + 1 bytes), opening it first unless
    // it is open already (a file opened by FileError::openForReading), and closes it.
    // Returns false when it cannot be opened or is larger than the limit.
    static bool readDevice(QIODevice &device, const Limits &limits, QByteArray &data,
                           QString *reason = nullptr);

    // The scan, then the DOM parse with default options when nothing stopped it. A
    // Hostile verdict leaves doc untouched; Malformed leaves in doc what the parser
    // delivered before the error, or nothing when the scan stopped.
    static Verdict parse(const QByteArray &data, const Limits &limits, QDomDocument &doc,
                         QString *reason = nullptr);
};
