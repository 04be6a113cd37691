// The XML guard alone: anything it passes stays within its bounds when the DOM parses
// it, and its verdict does not depend on how the bytes are cut into pieces.
#include "fuzzsupport.h"
#include "model/xmlguard.h"

#include <QDomDocument>

#include <cstdint>

namespace {

// Small bounds, so that inputs of a few kilobytes reach them.
const XmlGuard::Limits limits{1 << 20, 6, 48, 96, 12, 80};

struct Counts
{
    int depth = 0;
    int elements = 0;
    int attributes = 0;
    int nodes = 0;
    int widestElement = 0;
};

void count(const QDomNode &node, int depth, Counts &counts)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            counts.depth = qMax(counts.depth, depth + 1);
            ++counts.elements;
            ++counts.nodes;
            const int attributes = child.attributes().count();
            counts.attributes += attributes;
            counts.widestElement = qMax(counts.widestElement, attributes);
            count(child, depth + 1, counts);
        } else if (child.isComment() || child.isProcessingInstruction() || child.isCDATASection() ||
                   child.isEntityReference()) {
            ++counts.nodes;
            count(child, depth, counts);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    XmlGuard::Scanner whole(limits);
    whole.scan(bytes);
    // Cut into pieces at a place taken from the input itself.
    const qsizetype cut = size ? qsizetype(data[0]) % qsizetype(size) : 0;
    XmlGuard::Scanner pieces(limits);
    const qsizetype first = pieces.scan(QByteArrayView(bytes).first(cut));
    if (first == cut)
        pieces.scan(QByteArrayView(bytes).sliced(cut));
    if (whole.verdict() != pieces.verdict())
        FuzzSupport::fail("the verdict does not depend on the pieces");
    if (whole.verdict() != XmlGuard::Verdict::Hostile &&
        (whole.elements() != pieces.elements() || whole.attributes() != pieces.attributes() ||
         whole.nodes() != pieces.nodes()))
        FuzzSupport::fail("the counts do not depend on the pieces");

    QDomDocument doc;
    QString reason;
    const XmlGuard::Verdict verdict = XmlGuard::parse(bytes, limits, doc, &reason);
    if (verdict != XmlGuard::Verdict::Safe)
        return 0;
    Counts counts;
    count(doc, 0, counts);
    if (counts.depth > limits.maxDepth || counts.elements > limits.maxElements ||
        counts.attributes > limits.maxAttributes ||
        counts.widestElement > limits.maxAttributesPerElement || counts.nodes > limits.maxNodes)
        FuzzSupport::fail("a document the guard passes stays within the bounds",
                          QStringLiteral("depth %1, elements %2, attributes %3 (%4 in one), "
                                         "nodes %5")
                              .arg(counts.depth)
                              .arg(counts.elements)
                              .arg(counts.attributes)
                              .arg(counts.widestElement)
                              .arg(counts.nodes));
    // The stream pass of inspect() reads without namespaces, like the DOM: same verdict.
    if (XmlGuard::inspect(bytes, limits) != XmlGuard::Verdict::Safe)
        FuzzSupport::fail("what the DOM accepts, inspect() accepts");
    return 0;
}
