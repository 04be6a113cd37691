#pragma once

// The property of the CSV import, shared by the fuzz target (fuzz_csv) and by
// tst_speakercsv, which checks it on every seed and regression input of that target:
// every row of a table that is not refused is either stored or reported, and the count
// the import gives is what was stored.
//
//   - the rows read and the rows skipped add up to the records of the table after its
//     header, counted here by a plain reading of the format (RFC 4180 as SpeakerCsv
//     describes it: LF, CRLF or CR line ends, quoted fields, blank records skipped);
//   - each of those records is a row read or has a problem reported at its line;
//   - imported into an empty database, every row read is stored, in order, under the
//     names it was read with (as the database cleans them) and with its values; the
//     database holds nothing else, and the count is that number.

#include "db/speakercsv.h"
#include "db/speakerdatabase.h"
#include "model/xmltext.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringDecoder>

namespace CsvProperty {

struct Record
{
    int line = 0;
    bool empty = true;
};

// The records of decoded text, each with the line it starts on.
inline QList<Record> records(QStringView text)
{
    QList<Record> list;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    const auto lineEnd = [&](qsizetype at) { return text[at] == u'\n' || text[at] == u'\r'; };
    // Past a line end at i, counting it.
    const auto skipLineEnd = [&] {
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        ++i;
        ++line;
    };
    while (i < n) {
        Record record;
        record.line = line;
        bool bad = false;
        for (;;) {
            // One field.
            QString field;
            qsizetype start = i;
            while (start < n && (text[start] == u' ' || text[start] == u'\t'))
                ++start;
            if (start < n && text[start] == u'"') {
                i = start + 1;
                bool closed = false;
                while (i < n) {
                    if (text[i] == u'"') {
                        if (i + 1 < n && text[i + 1] == u'"') {
                            field += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (lineEnd(i)) {
                        field += u'\n';
                        skipLineEnd();
                        continue;
                    }
                    field += text[i++];
                }
                if (!closed) {
                    record.empty = false;
                    list << record;
                    return list;
                }
                // Anything but blanks before the next comma or line end spoils the record.
                while (i < n && text[i] != u',' && !lineEnd(i)) {
                    if (text[i] != u' ' && text[i] != u'\t')
                        bad = true;
                    ++i;
                }
            } else {
                while (i < n && text[i] != u',' && !lineEnd(i))
                    field += text[i++];
            }
            if (bad || !field.trimmed().isEmpty())
                record.empty = false;
            if (i < n && text[i] == u',') {
                ++i;
                continue;
            }
            if (i < n)
                skipLineEnd();
            break;
        }
        list << record;
    }
    return list;
}

// Empty when the property holds for data; otherwise what broke it. The table is written
// to csvPath and imported into the database at databasePath, both replaced.
inline QString check(const QByteArray &data, const QString &csvPath, const QString &databasePath)
{
    const SpeakerCsv::Result result = SpeakerCsv::read(data);
    if (result.problems.size() > SpeakerCsv::maxProblems())
        return QStringLiteral("more problems kept than maxProblems()");
    if (result.refused) {
        if (!result.rows.isEmpty() || result.problems.size() != 1 || result.skippedRows != 0)
            return QStringLiteral("a refused table has no rows and one problem");
        return QString();
    }

    // The records after the header, as a plain reading finds them.
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QStringLiteral("a table that is not UTF-8 is read");
    QList<Record> found;
    bool header = true;
    for (const Record &record : records(text)) {
        if (record.empty)
            continue;
        if (header)
            header = false;
        else
            found << record;
    }
    if (result.rows.size() + result.skippedRows != found.size())
        return QStringLiteral("%1 rows read and %2 skipped, of %3 records")
            .arg(result.rows.size())
            .arg(result.skippedRows)
            .arg(found.size());
    if (result.omittedProblems == 0) {
        QSet<int> rowLines;
        QSet<int> problemLines;
        for (const SpeakerCsv::Row &row : result.rows)
            rowLines.insert(row.line);
        for (const SpeakerCsv::Problem &problem : result.problems)
            problemLines.insert(problem.line);
        for (const Record &record : std::as_const(found)) {
            if (rowLines.contains(record.line) == problemLines.contains(record.line))
                return QStringLiteral("the record at line %1 is %2")
                    .arg(record.line)
                    .arg(rowLines.contains(record.line) ? QStringLiteral("read and reported")
                                                        : QStringLiteral("neither read nor "
                                                                         "reported"));
        }
    }

    // Imported into an empty database: every row stored, nothing else, the count right.
    QFile::remove(databasePath);
    QFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate) || csv.write(data) != data.size())
        return QStringLiteral("the table cannot be written for the import");
    csv.close();
    SpeakerDatabase::setUserDatabasePath(databasePath);
    SpeakerCsv::Result imported;
    if (!SpeakerCsv::importIntoUserDatabase(csvPath, &imported))
        return QStringLiteral("a table that reads is not imported (failure %1)")
            .arg(int(SpeakerDatabase::lastEditFailure()));
    const QList<DatabaseEntry> entries = SpeakerDatabase::entries();
    if (entries.size() != result.rows.size() || imported.stored != result.rows.size())
        return QStringLiteral("%1 rows read, %2 drivers stored, %3 said to be stored")
            .arg(result.rows.size())
            .arg(entries.size())
            .arg(imported.stored);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Speaker &row = result.rows.at(i).speaker;
        const Speaker stored = entries.at(i).speaker();
        const auto written = [](double value) { return XmlText::toDouble(XmlText::number(value)); };
        if (entries.at(i).vendor() != XmlText::clean(row.getVendor()) ||
            entries.at(i).model() != XmlText::clean(row.getModel()) ||
            stored.getFs() != written(row.getFs()) || stored.getQts() != written(row.getQts()) ||
            stored.getVc() != row.getVc())
            return QStringLiteral("the row at line %1 is stored as another driver")
                .arg(result.rows.at(i).line);
    }
    return QString();
}

} // namespace CsvProperty
