#include "model/xmltext.h"

#include <QLocale>

#include <charconv>
#include <cmath>

QString XmlText::number(double value)
{
    return QString::number(value, 'g', 6);
}

void XmlText::appendNumber(QByteArray &out, double value)
{
    // std::to_chars rounds the exact binary value, ties to even; Qt rounds a tie (the
    // seventh significant digit a 5 followed only by zeros) away from zero. Values that
    // may be such a tie, and the non-finite ones, take Qt's own path.
    if (value == 0) {
        out += '0'; // Qt writes no sign for -0
        return;
    }
    if (std::isfinite(value)) {
        char exact[40];
        const std::to_chars_result wide =
            std::to_chars(exact, exact + sizeof exact, value, std::chars_format::scientific, 19);
        // "-d.ddd...e+XX": the seventh significant digit, then the thirteen after it.
        const char *digit7 = exact + (exact[0] == '-' ? 1 : 0) + 7;
        // Example: 1234565 gives 1.2345650000000000000e+06, which is a tie. to_chars would write
        // 1.23456e+06 there, while Qt rounds away from zero.
        bool tie = wide.ec == std::errc() && *digit7 == '5';
        for (const char *p = digit7 + 1; tie && p < digit7 + 14; ++p)
            tie = *p == '0';
        char buffer[32];
        const std::to_chars_result shown =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
        // A failed conversion or a tie falls through to number(), and so do NaN and the
        // infinities.
        if (wide.ec == std::errc() && shown.ec == std::errc() && !tie) {
            out.append(buffer, shown.ptr - buffer);
            return;
        }
    }
    out += number(value).toLatin1();
}

bool XmlText::readPlainNumber(QStringView text, double *value)
{
    char ascii[32];
    const qsizetype n = text.size();
    if (n == 0 || n > qsizetype(sizeof ascii))
        return false;
    qsizetype i = 0;
    // Copies each digit into ascii at the same index it has in text, so ascii holds the first i
    // characters.
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9')
            ascii[i] = char(text.at(i).unicode()), ++i;
        return i - start;
    };
    const qsizetype whole = digits();
    // No sign is accepted, and a leading zero only when it stands alone: "0" and "0.5" pass, while
    // "07", ".5" and "-1" return false.
    if (whole == 0 || (whole > 1 && ascii[0] == '0'))
        return false;
    if (i < n && text.at(i) == u'.') {
        ascii[i++] = '.';
        if (digits() == 0)
            return false;
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ascii[i++] = 'e';
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
            ascii[i] = char(text.at(i).unicode()), ++i;
        if (digits() == 0)
            return false;
    }
    if (i != n)
        return false;
    double read = 0;
    // Example: "12.5e-3" fills ascii with the same seven characters and reads 0.0125. "1e400"
    // fails here as out of range.
    const std::from_chars_result result = std::from_chars(ascii, ascii + n, read);
    if (result.ec != std::errc() || result.ptr != ascii + n || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

double XmlText::toDouble(const QString &text, double fallback)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // "nan", "inf" and overflowing exponents are not values a driver or a box can
    // have; "-0" becomes 0.
    if (!ok || !std::isfinite(value))
        return fallback;
    // Adding +0.0 turns -0.0 into 0.0 and leaves every other value unchanged.
    return value + 0.0;
}

namespace {

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

bool XmlText::isClean(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is a character above U+FFFF, which XML allows, so
        // both units are skipped together.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !isXmlChar(c.unicode()))
            return false;
    }
    return true;
}

QString XmlText::clean(const QString &text)
{
    if (isClean(text))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
        } else if (c.isSurrogate() || !isXmlChar(c.unicode())) {
            // Each rejected UTF-16 unit becomes one U+FFFD, so the length is kept: a, U+0001, b
            // becomes a, U+FFFD, b.
            out.append(QChar(QChar::ReplacementCharacter));
        } else {
            out.append(c);
        }
    }
    return out;
}
