/*
 * Implements "find". It reads box kinds, the driver count, targets, frequency and power into a
 * DriverFinder Settings and opens the database as db does, except that a missing file is always
 * refused. It then runs a Search over every database entry, sorts the rows and cuts them to
 * --limit. The rows are printed as JSON, CSV or tab-separated text, and only the text form adds
 * how many candidates each reason removed, followed by a closing line when nothing was kept. The
 * targetOptions table links option names to members of Targets through pointers to members, so
 * readSettings reads them all in one loop.
 */
#include "findcommand.h"

#include "databasecommand.h"
#include "db/speakerdatabase.h"
#include "model/fileerror.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace DriverFinder;

namespace {

// The targets read from a number option each: the option's name and where it goes.
struct TargetOption
{
    // Must equal the name given to the matching option in the constructor, because readSettings
    // looks the option up by this string.
    const char *name;
    // A pointer to a member of Targets; readSettings assigns the value through it with .*.
    std::optional<double> Targets::*target;
    // true for limits where 0 or below makes no sense; the level targets accept any number.
    bool positive; // a value above 0 (else any number)
};

// --max-port-velocity is absent here because it is read together with --power by readPowerOptions.
constexpr TargetOption targetOptions[] = {
    {"max-volume", &Targets::maxVolume, true},
    {"max-f3", &Targets::maxF3, true},
    {"min-sensitivity", &Targets::minSensitivity, false},
    {"min-spl", &Targets::minMaxSpl, false},
    {"max-port-length", &Targets::maxPortLength, true},
    {"min-cutout", &Targets::minCutout, true},
    {"max-cutout", &Targets::maxCutout, true},
};

// A text field of a CSV line (RFC 4180): quoted when it holds a comma, a quote or a line
// end, a quote inside doubled.
QString csvField(const QString &text)
{
    // A field without a comma, quote or line end is returned as it is. Otherwise each quote is
    // doubled and the whole field quoted: Acme, Inc becomes "Acme, Inc", and 12"x becomes "12""x".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A name in the text form, where a tab or line end would break the columns.
QString textField(QString text)
{
    // Each tab, line feed or carriage return becomes one space, so a name cannot add a column or a
    // line to the text output.
    for (QChar c : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
        text.replace(c, QLatin1Char(' '));
    return text;
}

QString optionalNumber(const std::optional<double> &value, const QString &none)
{
    // none is "none" in text output and an empty field in CSV.
    return value ? CliCommand::number(*value) : none;
}

QJsonValue jsonOptional(const std::optional<double> &value)
{
    // A missing figure becomes JSON null rather than a number.
    return value ? CliCommand::jsonNumber(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

// The --box help lists the cliName of each boxKinds entry, built once by a lambda invoked in
// place; --format defaults to "text".
FindCommand::FindCommand()
    : CliCommand(QStringLiteral("find")),
      databaseOption(QStringLiteral("database"),
                     tr("Search this database file instead of the user's."), tr("file")),
      boxOption(QStringLiteral("box"),
                tr("The kinds of box to try, separated by commas: %1 (default: all).").arg([] {
                    QStringList names;
                    for (const BoxKindNames &kind : boxKinds)
                        names << QLatin1String(kind.cliName);
                    return names.join(QLatin1String(", "));
                }()),
                tr("kinds")),
      driversOption(QStringLiteral("drivers"),
                    tr("How many identical drivers share the box (default 1)."), tr("count")),
      maxVolumeOption(QStringLiteral("max-volume"),
                      tr("The largest net box volume in L; a bandpass box's two chambers "
                         "together."),
                      tr("L")),
      maxF3Option(QStringLiteral("max-f3"), tr("The highest -3 dB point in Hz."), tr("Hz")),
      minSensitivityOption(QStringLiteral("min-sensitivity"),
                           tr("The lowest level in dB SPL at 1 W and 1 m, at the --frequency."),
                           tr("dB")),
      minSplOption(QStringLiteral("min-spl"),
                   tr("The lowest maximum SPL in dB at 1 m, at the --frequency, with the most "
                      "power the drivers take (Xmax and Pe)."),
                   tr("dB")),
      frequencyOption(QStringLiteral("frequency"),
                      tr("The frequency in Hz of the sensitivity and the maximum SPL (default "
                         "50)."),
                      tr("Hz")),
      powerOption(QStringLiteral("power"),
                  tr("The input power in W of the port air velocity (default 1)."), tr("watts")),
      maxPortLengthOption(QStringLiteral("max-port-length"),
                          tr("The longest port in cm (a sealed box has none)."), tr("cm")),
      maxPortVelocityOption(QStringLiteral("max-port-velocity"),
                            tr("The port air velocity limit in m/s peak at the --power."),
                            tr("m/s")),
      minCutoutOption(QStringLiteral("min-cutout"),
                      tr("The smallest cut-out diameter of the driver in m."), tr("m")),
      maxCutoutOption(QStringLiteral("max-cutout"),
                      tr("The largest cut-out diameter of the driver in m."), tr("m")),
      limitOption(QStringLiteral("limit"), tr("At most this many lines, after sorting."),
                  tr("count")),
      sortOption(QStringLiteral("sort"),
                 tr("Sort by this column: vendor, model, box, volume, f3 (the default), fb, "
                    "port-length, sensitivity or max-spl."),
                 tr("column")),
      descendingOption(QStringLiteral("descending"), tr("Sort from the largest value down.")),
      formatOption(QStringLiteral("format"), tr("Output as text (the default), csv or json."),
                   tr("format"), QStringLiteral("text"))
{}

QString FindCommand::synopsis() const
{
    return tr("%1 find [--database FILE] [--box KINDS] [--drivers N] [--max-volume L] "
              "[--max-f3 HZ] [--min-sensitivity DB] [--min-spl DB] [--frequency HZ] "
              "[--power W] [--max-port-length CM] [--max-port-velocity M/S] [--min-cutout M] "
              "[--max-cutout M] [--limit N] [--sort COLUMN] [--descending] "
              "[--format text|csv|json]")
        .arg(programName());
}

QString FindCommand::description() const
{
    return tr("Finds the drivers for a box: every driver of the database in every kind of box "
              "asked for, sized as the window's Optimize sizes it, and checked against the "
              "targets. Prints one line per driver and box that meets every target: the net "
              "volume in L, the -3 dB point and the tuning in Hz, the port length in cm, the "
              "level at 1 W and the maximum SPL in dB at the frequency; then how many fell out "
              "for each reason. The figures are those align followed by summary gives.");
}

void FindCommand::describe(QCommandLineParser &parser)
{
    parser.addOptions({databaseOption, boxOption, driversOption, maxVolumeOption, maxF3Option,
                       minSensitivityOption, minSplOption, frequencyOption, powerOption,
                       maxPortLengthOption, maxPortVelocityOption, minCutoutOption, maxCutoutOption,
                       limitOption, sortOption, descendingOption, formatOption});
}

QString FindCommand::reasonName(Reason reason)
{
    // Indexed by the integer value of Reason, so the order must follow that enum; index 0, "kept",
    // is never printed as a reason that removed drivers.
    static const char *const names[reasonCount] = {
        "kept", "incomplete",  "no-alignment",  "size",        "volume",
        "f3",   "port-length", "port-velocity", "sensitivity", "max-spl"};
    return QLatin1String(names[int(reason)]);
}

// Unlike db's openDatabase, this one refuses a missing file in every case, since find only reads.
bool FindCommand::openDatabase(const QCommandLineParser &parser) const
{
    if (parser.isSet(databaseOption)) {
        const QString path = parser.value(databaseOption);
        SpeakerDatabase::setUserDatabasePath(path);
        const FileError::Node node = FileError::nodeAt(path);
        if (node == FileError::Node::Missing) {
            fail(tr("there is no database %1").arg(path));
            return false;
        }
        if (node != FileError::Node::Regular) {
            fail(tr("cannot use the database %1: %2")
                     .arg(path, fileErrorText(FileError::notRegular(path, node))));
            return false;
        }
    } else {
        // The user's database as the window sees it.
        SpeakerDatabase::updateUserDatabase();
    }
    const SpeakerDatabase::Problem problem = SpeakerDatabase::userDatabaseProblem();
    if (!problem.isEmpty()) {
        fail(DatabaseCommand::problemText(problem));
        return false;
    }
    return true;
}

bool FindCommand::readSettings(const QCommandLineParser &parser, Settings *settings) const
{
    // --box replaces the default kinds. Names are trimmed and duplicates dropped in first-seen
    // order, so "sealed, sealed" yields one kind.
    if (parser.isSet(boxOption)) {
        settings->kinds.clear();
        const QStringList names = parser.value(boxOption).split(QLatin1Char(','));
        for (const QString &name : names) {
            BoxKind kind = BoxKind::Sealed;
            if (!readBoxKind(name.trimmed(), &kind)) {
                usageError(tr("--box: unknown box '%1'").arg(name.trimmed()));
                return false;
            }
            if (std::find(settings->kinds.begin(), settings->kinds.end(), kind) ==
                settings->kinds.end())
                settings->kinds.push_back(kind);
        }
    }
    if (parser.isSet(driversOption)) {
        bool ok = false;
        // toInt fails on text such as "2.5", and ok then rejects it together with counts outside 1
        // to maxDriverCount.
        settings->driverCount = parser.value(driversOption).toInt(&ok);
        if (!ok || settings->driverCount < 1 || settings->driverCount > Design::maxDriverCount) {
            usageError(tr("--drivers: '%1' is not a count from 1 to %2")
                           .arg(parser.value(driversOption))
                           .arg(Design::maxDriverCount));
            return false;
        }
    }
    for (const TargetOption &option : targetOptions) {
        const QString name = QLatin1String(option.name);
        if (!parser.isSet(name))
            continue;
        double value = 0;
        // Positive targets reject 0 and negative values; the others take any number readNumber
        // accepts.
        if (!readNumber(parser.value(name), &value) || (option.positive && value <= 0)) {
            usageError((option.positive ? tr("--%1: '%2' is not a number above 0")
                                        : tr("--%1: '%2' is not a number"))
                           .arg(name, parser.value(name)));
            return false;
        }
        // Assigning the double sets the optional, marking the target as given.
        settings->targets.*option.target = value;
    }
    // The frequency is read straight into settings and must be above 0.
    if (parser.isSet(frequencyOption) &&
        (!readNumber(parser.value(frequencyOption), &settings->frequency) ||
         settings->frequency <= 0)) {
        usageError(tr("--frequency: '%1' is not a frequency in Hz (a number above 0)")
                       .arg(parser.value(frequencyOption)));
        return false;
    }
    double power = 0;
    double velocity = 0;
    // Both values are read and checked together; only the options actually set replace the
    // defaults of settings.
    if (!readPowerOptions(parser, powerOption, maxPortVelocityOption, &power, &velocity))
        return false;
    if (parser.isSet(powerOption))
        settings->power = power;
    if (parser.isSet(maxPortVelocityOption))
        settings->targets.maxPortVelocity = velocity;
    return true;
}

int FindCommand::execute(const QCommandLineParser &parser)
{
    // Every usage check comes before openDatabase, so bad arguments never update the user's
    // database.
    if (!checkPositional(parser, {}))
        return Usage;
    if (parser.isSet(databaseOption) && parser.value(databaseOption).isEmpty())
        return usageError(tr("--database needs a file name"));
    Settings settings;
    if (!readSettings(parser, &settings))
        return Usage;
    Column column = Column::F3;
    if (parser.isSet(sortOption) && !columnFromName(parser.value(sortOption), &column))
        return usageError(tr("--sort: unknown column '%1'").arg(parser.value(sortOption)));
    // -1 means no limit; 0 is accepted and prints only the header (text and CSV) or an empty array
    // (JSON).
    int limit = -1;
    if (parser.isSet(limitOption)) {
        bool ok = false;
        limit = parser.value(limitOption).toInt(&ok);
        if (!ok || limit < 0)
            return usageError(
                tr("--limit: '%1' is not a count (0 or more)").arg(parser.value(limitOption)));
    }
    const QString format = parser.value(formatOption);
    if (format != QLatin1String("text") && format != QLatin1String("csv") &&
        format != QLatin1String("json"))
        return usageError(tr("unknown format '%1': choose text, csv or json").arg(format));
    if (!openDatabase(parser))
        return Failure;

    const QList<DatabaseEntry> entries = SpeakerDatabase::entries();
    // The lambda holds entries by reference; entries is a local that lives to the end of execute,
    // so it outlasts search.
    Search search({int(entries.size()), [&entries](int i) { return entries.at(i).speaker(); }});
    Result result = search.run(settings);
    // Ascending unless --descending is given, by F3 when --sort is absent.
    sortRows(result.rows, column, !parser.isSet(descendingOption));
    // Applied after sorting: with --limit 5 and 12 rows, the first 5 in sort order remain.
    if (limit >= 0 && std::size_t(limit) < result.rows.size())
        result.rows.resize(std::size_t(limit));

    // JSON output is one compact array, with no per-reason counts.
    if (format == QLatin1String("json")) {
        QJsonArray rows;
        for (const Row &row : result.rows)
            rows.append(QJsonObject{{QStringLiteral("vendor"), row.vendor},
                                    {QStringLiteral("model"), row.model},
                                    {QStringLiteral("box"), boxKindName(row.kind)},
                                    {QStringLiteral("drivers"), settings.driverCount},
                                    {QStringLiteral("volume"), jsonNumber(row.volume)},
                                    {QStringLiteral("f3"), jsonOptional(row.f3)},
                                    {QStringLiteral("fb"), jsonOptional(row.fb)},
                                    {QStringLiteral("port_length"), jsonOptional(row.portLength)},
                                    {QStringLiteral("sensitivity"), jsonOptional(row.sensitivity)},
                                    {QStringLiteral("max_spl"), jsonOptional(row.maxSpl)}});
        print(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
        return Success;
    }

    const bool csv = format == QLatin1String("csv");
    const QString separator = csv ? QStringLiteral(",") : QStringLiteral("\t");
    const QString none = csv ? QString() : QStringLiteral("none");
    QStringList header;
    // The header comes from columnName for each column index, so its order must match the fields
    // built for each row below.
    for (int i = 0; i < columnCount; ++i)
        header << columnName(Column(i));
    print(header.join(separator));
    for (const Row &row : result.rows) {
        const QStringList fields{csv ? csvField(row.vendor) : textField(row.vendor),
                                 csv ? csvField(row.model) : textField(row.model),
                                 boxKindName(row.kind),
                                 number(row.volume),
                                 optionalNumber(row.f3, none),
                                 optionalNumber(row.fb, none),
                                 optionalNumber(row.portLength, none),
                                 optionalNumber(row.sensitivity, none),
                                 optionalNumber(row.maxSpl, none)};
        print(fields.join(separator));
    }
    // CSV output ends after the rows, so the file holds nothing but the table.
    if (csv)
        return Success;

    // Then why the others are not there: "out volume 12", one line per reason that took any.
    print(QString());
    // Starts at Incomplete to skip kept, and prints only reasons with a count above 0.
    for (int i = int(Reason::Incomplete); i < reasonCount; ++i) {
        if (result.counts[std::size_t(i)] > 0)
            print(QLatin1String("out ") + reasonName(Reason(i)) + QLatin1Char(' ') +
                  QString::number(result.counts[std::size_t(i)]));
    }
    if (result.rows.empty()) {
        // With no rows, the reason that removed the most is named; when there is none, an empty
        // database gets its own message.
        if (const std::optional<Reason> most = result.mostRemoving())
            print(tr("No driver meets every target; the %1 target took out the most (%2).")
                      .arg(reasonName(*most))
                      .arg(result.count(*most)));
        else if (entries.isEmpty())
            print(tr("No driver meets every target: the database is empty."));
        else
            print(tr("No driver meets every target."));
    }
    return Success;
}
