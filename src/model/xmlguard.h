#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

class QDomDocument;
class QIODevice;

// A cheap streaming pass over a file before the DOM sees it. Files travel between
// users, and Qt's DOM expands internal entities, recurses on nesting and keeps
// everything in memory; none of our files has a DTD internal subset, deep nesting
// or a size anywhere near the caps, so such files are refused up front.
// Qt's stream reader and DOM also compare the attribute names of one start tag
// pairwise (a 1 MB tag of 100 000 attributes takes over half a minute), so element
// and attribute counts are bounded on the raw bytes before any parser runs.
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
    };

    enum class Verdict
    {
        Safe,      // well-formed and within the limits
        Malformed, // not well-formed XML, but nothing dangerous before the error
        Hostile    // refused: internal DTD subset, entity declarations, too deep, too big
    };

    static Verdict inspect(const QByteArray &data, const Limits &limits, QString *reason = nullptr);

    // Reads an unopened device whole (never more than maxBytes + 1 bytes) and closes
    // it again. Returns false when it cannot be opened or is larger than the limit.
    static bool readDevice(QIODevice &device, const Limits &limits, QByteArray &data,
                           QString *reason = nullptr);

    // inspect(), then the DOM parse with default options when the data is not
    // hostile. A Hostile verdict leaves doc untouched; Malformed leaves in doc what
    // the parser delivered before the error.
    static Verdict parse(const QByteArray &data, const Limits &limits, QDomDocument &doc,
                         QString *reason = nullptr);
};
