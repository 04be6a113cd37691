// The FRD and ZMA reader: whatever the bytes, a file is either taken whole, with rising
// frequencies above 0 and finite values, or refused whole with a line that lies in it.
//
// Input: the file, bytes as they are; the first byte chooses a response or an impedance.
#include "fuzzsupport.h"
#include "model/curvefilereader.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = data[0] & 1 ? CurveFileReader::Kind::Zma : CurveFileReader::Kind::Frd;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const CurveFileReader::Result result = CurveFileReader::parse(bytes, kind);
    if (!result.ok()) {
        if (!result.points.isEmpty())
            FuzzSupport::fail("a refused file gives no points");
        if (result.error.line < 0 || result.error.line > bytes.count('\n') + bytes.count('\r') + 1)
            FuzzSupport::fail("the line of a problem lies in the file",
                              QString::number(result.error.line));
        if (result.error.text.size() > 40)
            FuzzSupport::fail("a problem quotes at most 40 characters");
        return 0;
    }
    if (result.points.isEmpty() || result.points.size() > CurveFileReader::maxLines())
        FuzzSupport::fail("a file taken has between one and maxLines() points");
    double previous = 0;
    for (const CurveFileReader::Point &p : result.points) {
        if (!(p.frequency > previous) || !std::isfinite(p.frequency) || !std::isfinite(p.value) ||
            !std::isfinite(p.phase))
            FuzzSupport::fail("frequencies rise from above 0, every number finite");
        if (kind == CurveFileReader::Kind::Zma && p.value < 0)
            FuzzSupport::fail("no impedance below 0");
        previous = p.frequency;
    }
    return 0;
}
