/*
 * Counts the bytes XmlWriter would produce without writing them: the UTF-8 length of each UTF-16
 * unit, plus what escaping adds.
 */
#include "db/elementwriter.h"

qint64 ElementWriter::utf8Size(QStringView text)
{
    qint64 size = 0;
    for (const QChar c : text)
        size += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return size;
}

qint64 ElementWriter::escapedSize(QStringView value, bool attribute)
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
            // Only a '>' ending "]]>" grows, by 3 bytes; any other '>' adds nothing.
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
