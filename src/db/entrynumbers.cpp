#include "db/entrynumbers.h"

#include "model/xmltext.h"

#include <QByteArrayView>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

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

} // namespace

namespace EntryNumbers {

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
    return readAscii(buffer, n);
}

// readNumber of a text in ASCII, at least one character.
Number readAscii(const char *buffer, qsizetype n)
{
    const auto slowly = [buffer, n] {
        return Number{XmlText::toDouble(QString::fromLatin1(buffer, n)), false};
    };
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
            return slowly();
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
            return slowly();
    }
    if (whole.isEmpty() || p != end)
        return slowly();
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(buffer, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return slowly();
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

} // namespace EntryNumbers
