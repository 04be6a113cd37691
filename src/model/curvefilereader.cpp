/*
 * Reads a measured curve from a text file into rising-frequency points. read() reads at most one
 * byte past the size limit and hands the bytes to parse(), which walks them line by line. It skips
 * blank lines, comment lines and a header of words before the first data row. Each row must hold
 * two or three numbers, with the same count in every row. Any failure ends parsing with a reason,
 * the line counted from 1 and up to 40 bytes of the offending text, and clears the points gathered
 * so far.
 */
#include "model/curvefilereader.h"

#include <QFile>

#include <charconv>
#include <cmath>

namespace {

using Reason = CurveFileReader::Reason;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A row whose first character is one of these is skipped as a comment.
bool isCommentStart(char c)
{
    return c == '*' || c == ';' || c == '#' || c == '\'' || c == '"';
}

// A number in the C locale, a leading + allowed, and a comma as its decimal point when
// the row allows it. Finite only: from_chars reads "nan" and "inf" too.
bool readNumber(QByteArrayView field, bool decimalComma, double *value)
{
    // Fields longer than the buffer are rejected rather than cut short.
    char ascii[64];
    qsizetype n = 0;
    // std::from_chars does not accept a leading plus sign, so one is stripped here.
    if (field.startsWith('+'))
        field = field.sliced(1);
    if (field.isEmpty() || field.size() > qsizetype(sizeof ascii))
        return false;
    // Only digits, sign, point and exponent letters pass; with decimalComma "81,3" becomes "81.3",
    // and without it any comma fails the field.
    for (const char c : field) {
        if (c == ',' && decimalComma)
            ascii[n++] = '.';
        else if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')
            ascii[n++] = c;
        else
            return false;
    }
    const std::from_chars_result result = std::from_chars(ascii, ascii + n, *value);
    // The whole field must be consumed: "1.5.2" stops after "1.5" and fails.
    return result.ec == std::errc() && result.ptr == ascii + n && std::isfinite(*value);
}

QList<QByteArrayView> split(QByteArrayView row, char separator)
{
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    // Running to i == size appends the last field without a trailing separator; empty fields stay,
    // so "1,,2" fails on its empty middle.
    for (qsizetype i = 0; i <= row.size(); ++i) {
        if (i == row.size() || row[i] == separator) {
            fields.append(row.sliced(start, i - start).trimmed());
            start = i + 1;
        }
    }
    return fields;
}

QList<QByteArrayView> splitBlanks(QByteArrayView row)
{
    QList<QByteArrayView> fields;
    qsizetype i = 0;
    // Runs of spaces and tabs count as one separator and never yield an empty field.
    while (i < row.size()) {
        while (i < row.size() && isBlank(row[i]))
            ++i;
        const qsizetype start = i;
        while (i < row.size() && !isBlank(row[i]))
            ++i;
        if (i > start)
            fields.append(row.sliced(start, i - start));
    }
    return fields;
}

bool readAll(const QList<QByteArrayView> &fields, bool decimalComma, QList<double> &numbers)
{
    numbers.clear();
    for (const QByteArrayView field : fields) {
        double value = 0;
        if (!readNumber(field, decimalComma, &value))
            return false;
        numbers.append(value);
    }
    return true;
}

// The numbers of one row. Semicolons separate when there are any; otherwise commas when
// every field between them reads as a number; otherwise blanks, with a comma inside a
// number read as its decimal point. On failure, bad is the first field that is no number.
bool readRow(QByteArrayView row, QList<double> &numbers, QByteArrayView *bad)
{
    QList<QByteArrayView> fields;
    if (row.contains(';')) {
        fields = split(row, ';');
        if (!fields.isEmpty() && fields.constLast().isEmpty())
            fields.removeLast(); // "20;81.3;" ends with its separator
        if (readAll(fields, true, numbers))
            return true;
    } else {
        // A comma row is tried as separators first: "20,81.3" gives 20 and 81.3; "20 81,3" fails
        // that way and is then read by blanks as 20 and 81.3.
        if (row.contains(',')) {
            fields = split(row, ',');
            if (readAll(fields, false, numbers))
                return true;
        }
        fields = splitBlanks(row);
        if (readAll(fields, true, numbers))
            return true;
    }
    // When no single field fails on its own, the whole row is reported.
    for (const QByteArrayView field : fields) {
        double value = 0;
        if (!readNumber(field, !row.contains(',') || row.contains(';'), &value)) {
            *bad = field;
            return false;
        }
    }
    *bad = row;
    return false;
}

QString cut(QByteArrayView text)
{
    return QString::fromUtf8(text.first(std::min<qsizetype>(text.size(), 40)));
}

// Where byte offset lies: its line, counted from 1.
int lineAt(const QByteArray &bytes, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

} // namespace

CurveFileReader::Result CurveFileReader::read(const QString &path, Kind kind)
{
    Result result;
    QFile file;
    if (!FileError::openForReading(file, path, &result.error.file)) {
        result.error.reason = Reason::CannotOpen;
        return result;
    }
    // One byte more than allowed tells a file that is too large.
    const QByteArray bytes = file.read(maxFileSize() + 1);
    // A read failure is reported as CannotOpen, with the path and Qt's message.
    if (file.error() != QFileDevice::NoError) {
        result.error.reason = Reason::CannotOpen;
        result.error.file.kind = FileError::Kind::Other;
        result.error.file.path = path;
        result.error.file.detail = file.errorString();
        return result;
    }
    return parse(bytes, kind);
}

CurveFileReader::Result CurveFileReader::parse(const QByteArray &bytes, Kind kind)
{
    Result result;
    Error &error = result.error;
    // Clearing the points and the phase flag means an error never comes back with partial data.
    auto fail = [&](Reason reason, int line, QByteArrayView text = {}) {
        error.reason = reason;
        error.line = line;
        error.text = cut(text);
        result.points.clear();
        result.hasPhase = false;
        return result;
    };
    // The line reported is the one holding the first byte past the limit.
    if (bytes.size() > maxFileSize())
        return fail(Reason::TooLarge, lineAt(bytes, maxFileSize()));

    QByteArrayView rest(bytes);
    // A UTF-8 byte order mark is skipped.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    // Numbers is cleared first, so it never holds values from an earlier attempt at splitting.
    int line = 0;
    int columns = 0;
    QList<double> numbers;
    while (!rest.isEmpty()) {
        ++line;
        // Every line counts toward the limit, blank and comment lines included.
        if (line > maxLines())
            return fail(Reason::TooManyLines, line);
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        const QByteArrayView row = rest.first(end).trimmed();
        qsizetype next = end;
        if (next < rest.size())
            next += rest[next] == '\r' && next + 1 < rest.size() && rest[next + 1] == '\n' ? 2 : 1;
        rest = rest.sliced(next);

        for (const char c : row) {
            const auto u = static_cast<unsigned char>(c);
            // Any control byte but a tab marks binary data.
            if ((u < 0x20 && c != '\t') || u == 0x7f)
                return fail(Reason::NotText, line);
        }
        if (row.isEmpty() || isCommentStart(row[0]))
            continue;
        // Words before the first row of numbers are a header.
        const char first = row[0];
        const bool word = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') ||
                          static_cast<unsigned char>(first) >= 0x80;
        // A word row after data is not skipped and fails below as NotNumber.
        if (word && result.points.isEmpty())
            continue;

        QByteArrayView bad;
        if (!readRow(row, numbers, &bad))
            return fail(Reason::NotNumber, line, bad);
        if (numbers.size() < 2)
            return fail(Reason::TooFewColumns, line, row);
        if (numbers.size() > 3)
            return fail(Reason::TooManyColumns, line, row);
        // The first data row sets the column count, which error.count reports when a later row
        // differs.
        if (columns == 0) {
            columns = int(numbers.size());
        } else if (numbers.size() != columns) {
            error.count = columns;
            return fail(Reason::ColumnCountChanged, line, row);
        }
        Point point;
        point.frequency = numbers[0];
        point.value = numbers[1];
        point.phase = columns == 3 ? numbers[2] : 0.0;
        if (!(point.frequency > 0))
            return fail(Reason::FrequencyNotAbove0, line, row);
        // Frequencies must rise strictly: a repeated frequency fails as well as a falling one.
        if (!result.points.isEmpty() && !(point.frequency > result.points.constLast().frequency))
            return fail(Reason::FrequencyNotRising, line, row);
        if (kind == Kind::Zma && point.value < 0)
            return fail(Reason::NegativeImpedance, line, row);
        result.points.append(point);
    }
    if (result.points.isEmpty())
        return fail(Reason::NoData, 0);
    result.hasPhase = columns == 3;
    return result;
}
