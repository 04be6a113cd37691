#include "db/speakercsv.h"

#include "db/speakercsvcolumns.h"

#include "db/speakerdatabase.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPair>
#include <QSet>
#include <QStringDecoder>

#include <cmath>

namespace {

using namespace SpeakerCsvColumns;
using Reason = SpeakerCsv::Reason;

// One record of the file: its fields, where it starts, and what made it unreadable.
struct Record
{
    int line = 0;
    QStringList fields; // the first ones, as many as were asked for
    qsizetype fieldCount = 0;
    bool blank = true; // every field, kept or only counted, is empty once trimmed
    bool bad = false;
    Reason reason = Reason::TooFewFields;
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Splits decoded text into records. Line ends are LF, CRLF or a lone CR, inside
// quotes too (where they become LF). What a record costs is bounded: the fields beyond
// those asked for are counted, not kept, and a line longer than the limit makes the
// record bad without its text being copied.
class Tokenizer
{
public:
    Tokenizer(QStringView text, qsizetype maxLineLength)
        : text(text), size(text.size()), maxLineLength(maxLineLength)
    {}

    bool atEnd() const { return pos >= size; }

    Record next(qsizetype maxFields)
    {
        Record record;
        record.line = line;
        overlong = false;
        for (;;) {
            QString field;
            qsizetype start = pos;
            while (start < size && isBlank(text[start]))
                ++start;
            bool keep = record.fields.size() < maxFields && !overlong;
            if (start < size && text[start] == u'"') {
                pos = start + 1;
                const bool closed = readQuoted(field, keep, record.blank);
                if (!closed) {
                    record.bad = true;
                    record.reason = overlong ? Reason::LineTooLong : Reason::UnterminatedQuote;
                    record.fields << field;
                    ++record.fieldCount;
                    return record;
                }
                while (pos < size && isBlank(text[pos]))
                    ++pos;
                if (pos < size && text[pos] != u',' && !isLineEnd(text[pos])) {
                    if (!record.bad) {
                        record.bad = true;
                        record.reason = Reason::TextAfterQuote;
                    }
                    while (pos < size && text[pos] != u',' && !isLineEnd(text[pos]))
                        ++pos;
                }
            } else {
                while (pos < size && text[pos] != u',' && !isLineEnd(text[pos])) {
                    if (record.blank && !text[pos].isSpace())
                        record.blank = false;
                    ++pos;
                }
                note(pos);
                if (keep && !overlong)
                    field = text.mid(start, pos - start).toString();
            }
            note(pos);
            if (overlong) {
                record.bad = true;
                record.reason = Reason::LineTooLong;
                keep = false;
            }
            ++record.fieldCount;
            if (keep)
                record.fields << field.trimmed();
            if (pos < size && text[pos] == u',') {
                ++pos;
                continue;
            }
            skipLineEnd();
            return record;
        }
    }

private:
    // Marks the record when the line reaches beyond the limit at end.
    void note(qsizetype end)
    {
        if (end - lineStart > maxLineLength)
            overlong = true;
    }

    // After the opening quote; false when the text ends first. The text is kept only
    // while keep holds and the line is within the limit; blank is cleared when it holds
    // anything but white space.
    bool readQuoted(QString &field, bool keep, bool &blank)
    {
        while (pos < size) {
            qsizetype run = pos;
            while (run < size && text[run] != u'"' && !isLineEnd(text[run])) {
                if (blank && !text[run].isSpace())
                    blank = false;
                ++run;
            }
            note(run);
            if (keep && !overlong)
                field += text.sliced(pos, run - pos);
            pos = run;
            if (pos >= size)
                break;
            if (text[pos] == u'"') {
                if (pos + 1 < size && text[pos + 1] == u'"') {
                    if (keep && !overlong)
                        field += u'"';
                    blank = false;
                    pos += 2;
                    continue;
                }
                ++pos;
                return true;
            }
            if (keep && !overlong)
                field += u'\n';
            skipLineEnd();
        }
        return false;
    }

    void skipLineEnd()
    {
        if (pos >= size)
            return;
        if (text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n')
            ++pos;
        ++pos;
        ++line;
        lineStart = pos;
    }

    QStringView text;
    qsizetype size;
    qsizetype maxLineLength;
    qsizetype pos = 0;
    qsizetype lineStart = 0;
    bool overlong = false;
    int line = 1;
};

// Blank lines and rows of empty fields are skipped; the fields only counted count too.
bool isEmptyRecord(const Record &record)
{
    return !record.bad && record.blank;
}

QLocale numberLocale()
{
    // "1,5" is not 15: group separators are refused, not skipped.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}

// The line (counted from 1) of the first byte sequence that is not UTF-8; 0 if none.
// Lines end as the tokenizer ends them: LF, CRLF or a lone CR. Line end bytes are never
// part of a UTF-8 sequence, so each line is decoded on its own.
int firstNonUtf8Line(const QByteArray &data)
{
    const qsizetype size = data.size();
    int line = 1;
    qsizetype start = 0;
    while (start <= size) {
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = decoder.decode(QByteArrayView(data).sliced(start, end - start));
        if (decoder.hasError())
            return line;
        if (end >= size)
            break;
        if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
            ++end;
        start = end + 1;
        ++line;
    }
    return 0;
}

// At most the first characters of an offending text, whole surrogate pairs only.
QString excerpt(const QString &text)
{
    constexpr qsizetype limit = 60;
    if (text.size() <= limit)
        return text;
    qsizetype n = limit;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n) + QChar(0x2026);
}

SpeakerCsv::Result refused(SpeakerCsv::Result result, int line, Reason reason,
                           const QString &column = QString())
{
    result.refused = true;
    result.rows.clear();
    result.problems.clear();
    result.omittedProblems = 0;
    result.skippedRows = 0;
    result.problems.append({line, reason, column, QString(), 0});
    return result;
}

// Reads one field of a row into the row; false, with the problem added, when it is
// not acceptable.
bool readField(SpeakerCsv::Row &row, int column, const QString &text, int line,
               QList<SpeakerCsv::Problem> &problems)
{
    auto problem = [&](Reason reason) {
        problems.append({line, reason, columnName(column), excerpt(text), 0});
        return false;
    };
    switch (column) {
    case Vendor:
    case Model:
        if (text.isEmpty())
            return problem(Reason::MissingName);
        if (column == Vendor)
            row.speaker.setVendor(text);
        else
            row.speaker.setModel(text);
        return true;
    case SplRef:
        row.splRef = text;
        return true;
    case SourceUrl:
        row.sourceUrl = text;
        return true;
    case Note:
        row.note = text;
        return true;
    case Vc: {
        if (text.isEmpty())
            return true; // the record's default, 1
        bool ok = false;
        const int count = numberLocale().toInt(text, &ok);
        if (!ok || count < 1)
            return problem(Reason::BadCount);
        row.speaker.setVc(count);
        return true;
    }
    default:
        break;
    }

    double value = 0.0;
    if (!text.isEmpty()) {
        bool ok = XmlText::readPlainNumber(text, &value);
        if (!ok)
            value = numberLocale().toDouble(text, &ok);
        if (!ok || !std::isfinite(value))
            return problem(Reason::BadNumber);
        if (value < 0)
            return problem(Reason::NegativeNumber);
        value += 0.0; // -0 reads as 0
    }
    Speaker &s = row.speaker;
    switch (column) {
    case Fs:
        s.setFs(value);
        break;
    case Vas:
        s.setVas(value);
        break;
    case Re:
        s.setRe(value);
        break;
    case Qts:
        s.setQts(value);
        break;
    case Sd:
        s.setSd(value);
        break;
    case Z:
        s.setZ(value);
        break;
    case Qms:
        s.setQms(value);
        break;
    case Qes:
        s.setQes(value);
        break;
    case Spl:
        s.setSpl(value);
        break;
    case Pe:
        s.setPe(value);
        break;
    case Le:
        s.setLe(value);
        break;
    case Xmax:
        s.setXmax(value);
        break;
    case Bl:
        s.setBl(value);
        break;
    case Dia:
        s.setDia(value);
        break;
    case Displacement:
        s.setDisplacement(value);
        break;
    default:
        break;
    }
    return true;
}

} // namespace

SpeakerCsv::Result SpeakerCsv::read(const QByteArray &data)
{
    Result result;
    if (data.size() > maxFileSize())
        return refused(result, 0, Reason::TooLarge);

    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return refused(result, firstNonUtf8Line(bytes), Reason::NotUtf8);

    Tokenizer tokenizer(text, maxLineLength());
    Record header;
    do {
        if (tokenizer.atEnd())
            return refused(result, 0, Reason::NoHeader); // nothing but blank lines
        header = tokenizer.next(maxColumns());
    } while (isEmptyRecord(header));
    if (header.bad && header.reason == Reason::LineTooLong)
        return refused(result, header.line, Reason::LineTooLong);
    if (header.bad)
        return refused(result, header.line, Reason::NoHeader);
    if (header.fieldCount > maxColumns()) {
        result = refused(result, header.line, Reason::TooManyColumns);
        result.problems.first().text = QString::number(header.fieldCount);
        return result;
    }

    // Problems beyond the first maxProblems() are counted only.
    const auto report = [&result](const Problem &problem) {
        if (result.problems.size() < maxProblems())
            result.problems.append(problem);
        else
            ++result.omittedProblems;
    };

    // The column each field of a row belongs to; -1 for columns we do not know.
    QList<int> fieldColumns;
    bool present[ColumnCount] = {};
    for (const QString &name : std::as_const(header.fields)) {
        int column = 0;
        while (column < ColumnCount && name.compare(columnName(column), Qt::CaseInsensitive))
            ++column;
        if (column == ColumnCount) {
            report({header.line, Reason::UnknownColumn, excerpt(name), QString(), 0});
            fieldColumns << -1;
            continue;
        }
        if (present[column])
            return refused(result, header.line, Reason::DuplicateColumn, columnName(column));
        present[column] = true;
        fieldColumns << column;
    }
    if (!present[Vendor] || !present[Model])
        return refused(result, header.line, Reason::NoHeader);

    // The identity of a stored driver: its names as the database will hold them, in any
    // letter case; with the line and the names as read of the row that has it.
    struct Seen
    {
        int line;
        QPair<QString, QString> read;
    };
    QHash<QPair<QString, QString>, Seen> seen;
    qsizetype records = 0;
    while (!tokenizer.atEnd()) {
        // The fields beyond the columns are only counted.
        const Record record = tokenizer.next(fieldColumns.size());
        if (isEmptyRecord(record))
            continue;
        if (++records > maxRows())
            return refused(result, record.line, Reason::TooManyRows);
        if (record.bad) {
            report({record.line, record.reason, QString(), QString(), 0});
            ++result.skippedRows;
            continue;
        }
        if (record.fieldCount != fieldColumns.size()) {
            report({record.line,
                    record.fieldCount < fieldColumns.size() ? Reason::TooFewFields
                                                            : Reason::TooManyFields,
                    QString(), QString::number(record.fieldCount), 0});
            ++result.skippedRows;
            continue;
        }
        Row row;
        row.line = record.line;
        bool good = true;
        QList<Problem> fieldProblems;
        for (int i = 0; i < fieldColumns.size(); ++i) {
            if (fieldColumns.at(i) >= 0)
                good &= readField(row, fieldColumns.at(i), record.fields.at(i), record.line,
                                  fieldProblems);
        }
        for (const Problem &problem : std::as_const(fieldProblems))
            report(problem);
        if (!good) {
            ++result.skippedRows;
            continue;
        }
        const QPair<QString, QString> read(row.speaker.getVendor().toUpper(),
                                           row.speaker.getModel().toUpper());
        const QPair<QString, QString> identity(XmlText::clean(row.speaker.getVendor()).toUpper(),
                                               XmlText::clean(row.speaker.getModel()).toUpper());
        const auto earlier = seen.constFind(identity);
        if (earlier != seen.constEnd()) {
            report({record.line,
                    earlier->read == read ? Reason::DuplicateDriver : Reason::SameAfterCleaning,
                    QString(), excerpt(row.speaker.getVendor() + u' ' + row.speaker.getModel()),
                    earlier->line});
            ++result.skippedRows;
            continue;
        }
        seen.insert(identity, {record.line, read});
        result.rows.append(row);
    }
    return result;
}

SpeakerCsv::Result SpeakerCsv::readFile(const QString &path)
{
    // A FIFO or a device is refused without waiting for a writer.
    QFile file;
    FileError error;
    if (!FileError::openForReading(file, path, &error)) {
        Result result = refused(Result(), 0, Reason::CannotOpen);
        result.file = error;
        return result;
    }
    const qint64 size = file.size();
    if (size > maxFileSize())
        return refused(Result(), 0, Reason::TooLarge);
    // As much as the file holds (a buffer of the size cap would be allocated for every
    // small table), and a byte more to see whether it grew past the cap since.
    QByteArray data = file.read(size + 1);
    if (data.size() > size && data.size() <= maxFileSize())
        data += file.read(maxFileSize() + 1 - data.size());
    if (file.error() != QFileDevice::NoError) {
        Result result = refused(Result(), 0, Reason::CannotOpen);
        result.file.kind = FileError::Kind::Other;
        result.file.path = path;
        result.file.detail = file.errorString();
        return result;
    }
    return read(data);
}
