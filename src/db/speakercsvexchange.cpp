/*
 * Writes driver tables as CSV and moves rows between CSV files and the user database. write() puts
 * the columns() header first, then one line per row, with numbers formatted by number() and texts
 * quoted by csvField(). toEntry() and fromEntry() carry the three provenance columns as attributes
 * of the driver's element. importIntoUserDatabase() reads a file, converts each row and stores
 * them all in one insertOrReplace call, and exportUserDatabase() writes the valid user entries
 * back out.
 */
#include "db/speakercsv.h"

#include "db/speakercsvcolumns.h"
#include "db/speakerdatabase.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPair>
#include <QSet>

using namespace SpeakerCsvColumns;

namespace {

QString number(double value)
{
    // A value of 0 is written as an empty field, which read() takes back as 0.
    return value == 0.0 ? QString() : XmlText::number(value);
}

// A field as written: quoted when it holds a comma, a quote or a line end.
QString csvField(const QString &text)
{
    // Text without any of these four characters goes out unchanged; a"b becomes "a""b" inside
    // outer quotes.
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

QByteArray SpeakerCsv::write(const QList<Row> &rows)
{
    QString out = columns().join(u',') + u'\n';
    for (const Row &row : rows) {
        const Speaker &s = row.speaker;
        // vc goes through QString::number rather than number(), so it is never written empty,
        // because an empty vc reads back as 1.
        const QStringList fields = {
            csvField(s.getVendor()),    csvField(s.getModel()),  number(s.getFs()),
            number(s.getVas()),         number(s.getRe()),       number(s.getQts()),
            number(s.getSd()),          number(s.getZ()),        number(s.getQms()),
            number(s.getQes()),         number(s.getSpl()),      number(s.getPe()),
            number(s.getLe()),          number(s.getXmax()),     number(s.getBl()),
            QString::number(s.getVc()), number(s.getDia()),      number(s.getDisplacement()),
            csvField(row.splRef),       csvField(row.sourceUrl), csvField(row.note)};
        out += fields.join(u',') + u'\n';
    }
    return out.toUtf8();
}

bool SpeakerCsv::writeFile(const QString &path, const QList<Row> &rows, FileError *error)
{
    return XmlWriter::save(path, write(rows), error);
}

DatabaseEntry SpeakerCsv::toEntry(const Row &row)
{
    // A row without provenance becomes a plain record entry, with no element built here.
    if (row.splRef.isEmpty() && row.sourceUrl.isEmpty() && row.note.isEmpty())
        return DatabaseEntry::fromSpeaker(row.speaker);
    QDomDocument doc;
    QDomElement element = row.speaker.toDomElement(doc);
    const QPair<int, const QString *> provenance[] = {
        {SplRef, &row.splRef}, {SourceUrl, &row.sourceUrl}, {Note, &row.note}};
    for (const auto &[column, text] : provenance) {
        // Empty texts add no attribute, so fromEntry reads them back as empty.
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
    // Nothing to store: no write happens and stored stays 0.
    if (read.rows.isEmpty())
        return true;
    QList<DatabaseEntry> entries;
    entries.reserve(read.rows.size());
    // What is stored: one driver per identity the entries have, as insertOrReplace
    // counts them (the reader already left out rows of one driver).
    QSet<QPair<QString, QString>> identities;
    for (const Row &row : read.rows) {
        entries.append(toEntry(row));
        // Only valid entries are counted, since insertOrReplace leaves the others out; the set
        // keeps repeated identities from being counted twice.
        if (entries.last().speaker().isValid())
            identities.insert({entries.last().vendor(), entries.last().model()});
    }
    // On failure stored stays 0 in result, while the rows and problems are still reported.
    if (!SpeakerDatabase::insertOrReplace(entries))
        return false;
    if (result)
        result->stored = identities.size();
    return true;
}

bool SpeakerCsv::exportUserDatabase(const QString &path, FileError *error)
{
    QList<Row> rows;
    for (const DatabaseEntry &entry : SpeakerDatabase::entries()) {
        Row row = fromEntry(entry);
        if (row.speaker.isValid())
            rows.append(row);
    }
    return writeFile(path, rows, error);
}
