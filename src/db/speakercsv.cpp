#include "db/speakercsv.h"

#include "db/speakerdatabase.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPair>
#include <QStringDecoder>

#include <cmath>

namespace {

using Reason = SpeakerCsv::Reason;

// The columns, in the order they are written.
enum Column
{
    Vendor,
    Model,
    Fs,
    Vas,
    Re,
    Qts,
    Sd,
    Z,
    Qms,
    Qes,
    Spl,
    Pe,
    Le,
    Xmax,
    Bl,
    Vc,
    Dia,
    SplRef,
    SourceUrl,
    Note,
    ColumnCount
};

const char *const columnNames[ColumnCount] = {
    "vendor", "model", "fs", "vas",  "re", "qts", "sd",  "z",       "qms",        "qes",
    "spl",    "pe",    "le", "xmax", "bl", "vc",  "dia", "spl_ref", "source_url", "note"};

QString columnName(int column)
{
    return QLatin1String(columnNames[column]);
}

// One record of the file: its fields, where it starts, and what made it unreadable.
struct Record
{
    int line = 0;
    QStringList fields;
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
// quotes too (where they become LF).
class Tokenizer
{
public:
    explicit Tokenizer(QStringView text) : text(text) {}

    bool atEnd() const { return pos >= text.size(); }

    Record next()
    {
        Record record;
        record.line = line;
        for (;;) {
            QString field;
            qsizetype start = pos;
            while (start < text.size() && isBlank(text[start]))
                ++start;
            if (start < text.size() && text[start] == u'"') {
                pos = start + 1;
                if (!readQuoted(field)) {
                    record.bad = true;
                    record.reason = Reason::UnterminatedQuote;
                    record.fields << field;
                    return record;
                }
                while (pos < text.size() && isBlank(text[pos]))
                    ++pos;
                if (pos < text.size() && text[pos] != u',' && !isLineEnd(text[pos])) {
                    record.bad = true;
                    record.reason = Reason::TextAfterQuote;
                    while (pos < text.size() && text[pos] != u',' && !isLineEnd(text[pos]))
                        ++pos;
                }
            } else {
                while (pos < text.size() && text[pos] != u',' && !isLineEnd(text[pos]))
                    ++pos;
                field = text.mid(start, pos - start).toString();
            }
            record.fields << field.trimmed();
            if (pos < text.size() && text[pos] == u',') {
                ++pos;
                continue;
            }
            skipLineEnd();
            return record;
        }
    }

private:
    // After the opening quote; false when the text ends first.
    bool readQuoted(QString &field)
    {
        while (pos < text.size()) {
            const QChar c = text[pos];
            if (c == u'"') {
                if (pos + 1 < text.size() && text[pos + 1] == u'"') {
                    field += u'"';
                    pos += 2;
                    continue;
                }
                ++pos;
                return true;
            }
            if (isLineEnd(c)) {
                field += u'\n';
                skipLineEnd();
                continue;
            }
            field += c;
            ++pos;
        }
        return false;
    }

    void skipLineEnd()
    {
        if (pos >= text.size())
            return;
        if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
            ++pos;
        ++pos;
        ++line;
    }

    QStringView text;
    qsizetype pos = 0;
    int line = 1;
};

bool isEmptyRecord(const Record &record)
{
    if (record.bad)
        return false;
    for (const QString &field : record.fields) {
        if (!field.isEmpty())
            return false;
    }
    return true;
}

QLocale numberLocale()
{
    // "1,5" is not 15: group separators are refused, not skipped.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}

// The line (counted from 1) of the first byte sequence that is not UTF-8; 0 if none.
int firstNonUtf8Line(const QByteArray &data)
{
    const QList<QByteArray> lines = data.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = decoder.decode(lines.at(i));
        if (decoder.hasError())
            return i + 1;
    }
    return 0;
}

SpeakerCsv::Result refused(SpeakerCsv::Result result, int line, Reason reason,
                           const QString &column = QString())
{
    result.refused = true;
    result.rows.clear();
    result.problems.clear();
    result.problems.append({line, reason, column, QString(), 0});
    return result;
}

// Reads one field of a row into the row; false, with the problem added, when it is
// not acceptable.
bool readField(SpeakerCsv::Row &row, int column, const QString &text, int line,
               QList<SpeakerCsv::Problem> &problems)
{
    auto problem = [&](Reason reason) {
        problems.append({line, reason, columnName(column), text, 0});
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
        bool ok = false;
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
    default:
        break;
    }
    return true;
}

QString number(double value)
{
    return value == 0.0 ? QString() : XmlText::number(value);
}

// A field as written: quoted when it holds a comma, a quote or a line end.
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QStringList SpeakerCsv::columns()
{
    QStringList list;
    for (int column = 0; column < ColumnCount; ++column)
        list << columnName(column);
    return list;
}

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

    Tokenizer tokenizer(text);
    Record header;
    do {
        if (tokenizer.atEnd())
            return refused(result, 0, Reason::NoHeader); // nothing but blank lines
        header = tokenizer.next();
    } while (isEmptyRecord(header));
    if (header.bad)
        return refused(result, header.line, Reason::NoHeader);

    // The column each field of a row belongs to; -1 for columns we do not know.
    QList<int> fieldColumns;
    bool present[ColumnCount] = {};
    for (const QString &name : std::as_const(header.fields)) {
        int column = 0;
        while (column < ColumnCount && name.compare(columnName(column), Qt::CaseInsensitive))
            ++column;
        if (column == ColumnCount) {
            result.problems.append({header.line, Reason::UnknownColumn, name, QString(), 0});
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

    QHash<QPair<QString, QString>, int> seen;
    while (!tokenizer.atEnd()) {
        const Record record = tokenizer.next();
        if (isEmptyRecord(record))
            continue;
        if (record.bad) {
            result.problems.append({record.line, record.reason, QString(), QString(), 0});
            continue;
        }
        if (record.fields.size() != fieldColumns.size()) {
            result.problems.append({record.line,
                                    record.fields.size() < fieldColumns.size()
                                        ? Reason::TooFewFields
                                        : Reason::TooManyFields,
                                    QString(), QString::number(record.fields.size()), 0});
            continue;
        }
        Row row;
        row.line = record.line;
        bool good = true;
        for (int i = 0; i < fieldColumns.size(); ++i) {
            if (fieldColumns.at(i) >= 0)
                good &= readField(row, fieldColumns.at(i), record.fields.at(i), record.line,
                                  result.problems);
        }
        if (!good)
            continue;
        const QPair<QString, QString> identity(row.speaker.getVendor().toUpper(),
                                               row.speaker.getModel().toUpper());
        const auto earlier = seen.constFind(identity);
        if (earlier != seen.constEnd()) {
            result.problems.append({record.line, Reason::DuplicateDriver, QString(),
                                    row.speaker.getVendor() + u' ' + row.speaker.getModel(),
                                    *earlier});
            continue;
        }
        seen.insert(identity, record.line);
        result.rows.append(row);
    }
    return result;
}

SpeakerCsv::Result SpeakerCsv::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Result(), 0, Reason::CannotOpen);
    if (file.size() > maxFileSize())
        return refused(Result(), 0, Reason::TooLarge);
    return read(file.read(maxFileSize() + 1));
}

QByteArray SpeakerCsv::write(const QList<Row> &rows)
{
    QString out = columns().join(u',') + u'\n';
    for (const Row &row : rows) {
        const Speaker &s = row.speaker;
        const QStringList fields = {
            csvField(s.getVendor()),    csvField(s.getModel()), number(s.getFs()),
            number(s.getVas()),         number(s.getRe()),      number(s.getQts()),
            number(s.getSd()),          number(s.getZ()),       number(s.getQms()),
            number(s.getQes()),         number(s.getSpl()),     number(s.getPe()),
            number(s.getLe()),          number(s.getXmax()),    number(s.getBl()),
            QString::number(s.getVc()), number(s.getDia()),     csvField(row.splRef),
            csvField(row.sourceUrl),    csvField(row.note)};
        out += fields.join(u',') + u'\n';
    }
    return out.toUtf8();
}

bool SpeakerCsv::writeFile(const QString &path, const QList<Row> &rows, QString *error)
{
    return XmlWriter::save(path, write(rows), error);
}

DatabaseEntry SpeakerCsv::toEntry(const Row &row)
{
    QDomDocument doc;
    QDomElement element = row.speaker.toDomElement(doc);
    const QPair<int, const QString *> provenance[] = {
        {SplRef, &row.splRef}, {SourceUrl, &row.sourceUrl}, {Note, &row.note}};
    for (const auto &[column, text] : provenance) {
        if (!text->isEmpty())
            element.setAttribute(columnName(column), XmlText::clean(*text));
    }
    return DatabaseEntry::fromElement(element);
}

SpeakerCsv::Row SpeakerCsv::fromEntry(const DatabaseEntry &entry)
{
    Row row;
    row.speaker = entry.speaker();
    row.splRef = entry.attribute(columnName(SplRef));
    row.sourceUrl = entry.attribute(columnName(SourceUrl));
    row.note = entry.attribute(columnName(Note));
    return row;
}

bool SpeakerCsv::importIntoUserDatabase(const QString &path, Result *result)
{
    const Result read = readFile(path);
    if (result)
        *result = read;
    if (read.refused)
        return false;
    if (read.rows.isEmpty())
        return true;
    QList<DatabaseEntry> entries;
    entries.reserve(read.rows.size());
    for (const Row &row : read.rows)
        entries.append(toEntry(row));
    return SpeakerDatabase::insertOrReplace(entries);
}

bool SpeakerCsv::exportUserDatabase(const QString &path, QString *error)
{
    QList<Row> rows;
    for (const DatabaseEntry &entry : SpeakerDatabase::entries()) {
        Row row = fromEntry(entry);
        if (row.speaker.isValid())
            rows.append(row);
    }
    return writeFile(path, rows, error);
}
