/*
 * Reads the passive-radiator CSV. fieldsOf splits one line into fields, and parse maps the
 * header's column names to indices and builds one PassiveRadiator for each usable line. installed
 * tries the run folder, then each data folder, and hands the text of the first file that opens to
 * parse.
 */
#include "model/radiatorlist.h"

#include "model/boxbuilder.h"
#include "model/datapaths.h"
#include "model/xmltext.h"

#include <QFile>
#include <QStringList>

namespace {

// One CSV line's fields: commas outside double quotes split, "" inside quotes is a quote.
QStringList fieldsOf(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    // A quote opens or closes quoting wherever it appears, so a"b"c reads as abc, and a comma
    // inside quotes stays in the field. Example: x,"a,""b""",y gives x, then a,"b", then y.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() &&
                line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is appended after the loop, so an empty line still gives one empty field and
    // a trailing comma gives a trailing empty field.
    fields << field;
    return fields;
}

} // namespace

namespace RadiatorList {

QList<Entry> parse(const QString &text)
{
    QList<Entry> entries;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return entries;
    // Only the first line is the header. A column name it lacks gets index -1, which text() below
    // turns into an empty field for every line.
    const QStringList header = fieldsOf(lines.takeFirst().trimmed());
    const auto column = [&header](const char *name) { return header.indexOf(QLatin1String(name)); };
    const qsizetype vendor = column("vendor"), model = column("model"), sd = column("sd"),
                    vas = column("vas"), mms = column("mms"), qms = column("qms"),
                    xmax = column("xmax"), limit = column("max_added_mass"), dia = column("dia");
    // Lines are split on '\n' alone; trimming each one also drops the '\r' that CRLF files leave
    // at its end.
    for (const QString &line : std::as_const(lines)) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = fieldsOf(line.trimmed());
        const auto text = [&fields](qsizetype index) {
            return index >= 0 && index < fields.size() ? fields.at(index).trimmed() : QString();
        };
        const auto number = [&text](qsizetype index) { return XmlText::toDouble(text(index)); };
        Entry entry{text(vendor), text(model), PassiveRadiator()};
        PassiveRadiator &r = entry.radiator;
        r.setCount(1);
        r.setSd(number(sd));
        r.setVas(number(vas));
        r.setMms(number(mms));
        r.setQms(number(qms));
        r.setXmax(number(xmax));
        r.setAddedMassLimit(number(limit));
        // Most sheets give no cut-out: estimated from Sd as for a driver.
        r.setCutout(number(dia) > 0 ? number(dia) : BoxBuilder::estimatedCutout(r.getSd()));
        r.setAddedMass(0);
        if (entry.vendor.isEmpty() || entry.model.isEmpty() || !r.isUsable())
            continue;
        entries << entry;
    }
    return entries;
}

QList<Entry> installed()
{
    QStringList candidates = {QStringLiteral("./passive-radiators.csv")};
    for (const QString &dir : DataPaths::installedDataDirs())
        candidates << dir + QStringLiteral("/passive-radiators.csv");
    // The first file that opens wins even if it yields no usable entries; the later candidates are
    // then not read.
    for (const QString &path : std::as_const(candidates)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            return parse(QString::fromUtf8(file.readAll()));
    }
    return {};
}

} // namespace RadiatorList
