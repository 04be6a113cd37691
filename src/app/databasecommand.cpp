/*
 * Implements the "db" subcommands, with one DatabaseCommand object per Action. describe registers
 * only the options and positional arguments that the action takes, and execute dispatches to list,
 * search, show, importCsv or exportCsv. Each action checks its arguments first and then calls
 * openDatabase, which selects either the --database file or the updated user database and stops on
 * any reported problem; only then does it read or write through SpeakerDatabase and SpeakerCsv.
 * One table of parameters feeds the --parameter help, the name check in search and the lines of
 * show. Import problems are put into words by csvProblemText and capped at printedProblems lines,
 * and failed writes are explained by writeFailureText.
 */
#include "databasecommand.h"

#include "db/databasereader.h"
#include "db/speakercsv.h"

#include <QCommandLineParser>

#include <climits>
#include <utility>

namespace {

// The numeric parameters of a driver: their names in the database and the CSV files,
// and their units.
struct Parameter
{
    // The key that --parameter accepts and that show prints at the start of the line.
    const char *name;
    // nullptr for a quantity without a unit, such as the Q factors; show then prints the bare
    // number.
    const char *unit;
    // A plain function pointer, which the captureless lambdas of the table convert to.
    double (*value)(const Speaker &);
};

// The order here is the order show prints and parameterNames lists; vc is an integer count, so its
// getter converts it to double.
const Parameter parameters[] = {
    {"fs", "Hz", [](const Speaker &s) { return s.getFs(); }},
    {"vas", "L", [](const Speaker &s) { return s.getVas(); }},
    {"re", "ohm", [](const Speaker &s) { return s.getRe(); }},
    {"qts", nullptr, [](const Speaker &s) { return s.getQts(); }},
    {"sd", "m^2", [](const Speaker &s) { return s.getSd(); }},
    {"z", "ohm", [](const Speaker &s) { return s.getZ(); }},
    {"qms", nullptr, [](const Speaker &s) { return s.getQms(); }},
    {"qes", nullptr, [](const Speaker &s) { return s.getQes(); }},
    {"spl", "dB", [](const Speaker &s) { return s.getSpl(); }},
    {"pe", "W", [](const Speaker &s) { return s.getPe(); }},
    {"le", "mH", [](const Speaker &s) { return s.getLe(); }},
    {"xmax", "mm", [](const Speaker &s) { return s.getXmax(); }},
    {"bl", "T*m", [](const Speaker &s) { return s.getBl(); }},
    {"vc", nullptr, [](const Speaker &s) { return double(s.getVc()); }},
    {"dia", "m", [](const Speaker &s) { return s.getDia(); }},
    {"displacement", "L", [](const Speaker &s) { return s.getDisplacement(); }},
};

// Joins the table's names in order, giving "fs, vas, re, ...", for the --parameter help and its
// usage errors.
QString parameterNames()
{
    QStringList names;
    for (const Parameter &parameter : parameters)
        names << QLatin1String(parameter.name);
    return names.join(QLatin1String(", "));
}

// An exact, case-sensitive match against the table, so "FS" or "Fs" is refused.
bool isParameter(const QString &name)
{
    for (const Parameter &parameter : parameters) {
        if (name == QLatin1String(parameter.name))
            return true;
    }
    return false;
}

// Where a driver's values come from, kept with it in the database.
const char *const provenance[] = {"spl_ref", "source_url", "note"};

// A text on one line of output, and one field of it: tabs and line ends, which the
// database may hold, become spaces.
QString field(QString text)
{
    // Each tab, line feed or carriage return becomes one space, so "a\tb" prints as "a b" and
    // cannot add a column to the vendor-tab-model lines.
    for (QChar c : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
        text.replace(c, QLatin1Char(' '));
    return text;
}

// The line format of list and search: the vendor, one tab, the model.
void printDriver(const QString &vendor, const QString &model)
{
    CliCommand::print(field(vendor) + QLatin1Char('\t') + field(model));
}

// refused: the problem is why the whole file was refused.
QString csvProblemText(const SpeakerCsv::Problem &problem, bool refused)
{
    using Reason = SpeakerCsv::Reason;
    // Each Reason returns from its own case; the empty string after the switch is reached only by
    // a value outside the enum.
    switch (problem.reason) {
    case Reason::CannotOpen:
        return DatabaseCommand::tr("cannot be read");
    case Reason::TooLarge:
        // The size limit is shown in MiB, the byte count divided by 1024 * 1024.
        return DatabaseCommand::tr("larger than %1 MiB")
            .arg(SpeakerCsv::maxFileSize() / (1024 * 1024));
    case Reason::NotUtf8:
        return DatabaseCommand::tr("not UTF-8 text");
    case Reason::NoHeader:
        return DatabaseCommand::tr("no first line naming the vendor and model columns");
    case Reason::DuplicateColumn:
        return DatabaseCommand::tr("the column %1 is named twice").arg(problem.column);
    case Reason::TooManyColumns:
        // problem.text carries the column count found, as text.
        return DatabaseCommand::tr("%1 columns, more than the %2 a table may have")
            .arg(problem.text)
            .arg(SpeakerCsv::maxColumns());
    case Reason::TooManyRows:
        return DatabaseCommand::tr("more than %1 rows").arg(SpeakerCsv::maxRows());
    case Reason::LineTooLong:
        // A refused file gets the bare reason, since no row was skipped; otherwise only that row
        // is dropped.
        if (refused)
            return DatabaseCommand::tr("a line longer than %1 characters")
                .arg(SpeakerCsv::maxLineLength());
        return DatabaseCommand::tr("a line longer than %1 characters; row skipped")
            .arg(SpeakerCsv::maxLineLength());
    case Reason::UnknownColumn:
        return DatabaseCommand::tr("unknown column %1 ignored").arg(problem.column);
    // Counts in words. English has no catalogue, so its singular and plural are two
    // sources; a catalogue gives the plural forms of each for its own language.
    case Reason::TooFewFields: {
        // The count travels as text; a text that is not a number reads as 0 and takes the plural
        // source, and exactly 1 takes the singular.
        const int fields = problem.text.toInt();
        return fields == 1
                   ? DatabaseCommand::tr("only %n field, fewer than the columns; row skipped",
                                         nullptr, 1)
                   : DatabaseCommand::tr("only %n fields, fewer than the columns; row skipped",
                                         nullptr, fields);
    }
    case Reason::TooManyFields:
        // A single source with %n; problem.text is again the field count.
        return DatabaseCommand::tr("%n fields, more than the columns; row skipped", nullptr,
                                   problem.text.toInt());
    case Reason::UnterminatedQuote:
        return DatabaseCommand::tr("a quoted field runs to the end of the file; row skipped");
    case Reason::TextAfterQuote:
        return DatabaseCommand::tr("text after a closing quote; row skipped");
    case Reason::MissingName:
        return DatabaseCommand::tr("no %1; row skipped").arg(problem.column);
    case Reason::BadNumber:
        return DatabaseCommand::tr("'%1' in column %2 is not a number; row skipped")
            .arg(problem.text, problem.column);
    case Reason::NegativeNumber:
        return DatabaseCommand::tr("'%1' in column %2 is below 0; row skipped")
            .arg(problem.text, problem.column);
    case Reason::BadCount:
        return DatabaseCommand::tr(
                   "'%1' in column %2 is not a whole number of at least 1; row skipped")
            .arg(problem.text, problem.column);
    // otherLine is the earlier line that holds the same vendor and model.
    case Reason::DuplicateDriver:
        return DatabaseCommand::tr("the same driver as line %1; row skipped")
            .arg(problem.otherLine);
    case Reason::SameAfterCleaning:
        return DatabaseCommand::tr("the same driver as line %1 after cleaning the name; row "
                                   "skipped")
            .arg(problem.otherLine);
    }
    return QString();
}

// At most this many problems of an import are printed, then how many more there are.
constexpr int printedProblems = 20;

} // namespace

// The command's name is "db " followed by the action, as in "db import". Every option is built
// whatever the action, but describe registers only those the action uses.
DatabaseCommand::DatabaseCommand(Action action)
    : CliCommand(QLatin1String("db ") + actionName(action)), action(action),
      databaseOption(QStringLiteral("database"),
                     tr("Work on this database file instead of the user's."), tr("file")),
      vendorOption(QStringLiteral("vendor"), tr("Only the drivers of this vendor."), tr("vendor")),
      parameterOption(QStringLiteral("parameter"),
                      tr("The parameter to search by: %1.").arg(parameterNames()), tr("name")),
      minOption(QStringLiteral("min"), tr("The smallest value to find."), tr("value")),
      maxOption(QStringLiteral("max"), tr("The largest value to find."), tr("value"))
{}

// Export leaves the switch and reaches the final return, so every action yields a name without a
// default case.
QString DatabaseCommand::actionName(Action action)
{
    switch (action) {
    case Action::List:
        return QStringLiteral("list");
    case Action::Search:
        return QStringLiteral("search");
    case Action::Show:
        return QStringLiteral("show");
    case Action::Import:
        return QStringLiteral("import");
    case Action::Export:
        break;
    }
    return QStringLiteral("export");
}

// The inverse of actionName; when no name matches, *action is left as it was and false is
// returned.
bool DatabaseCommand::readAction(const QString &text, Action *action)
{
    for (Action candidate :
         {Action::List, Action::Search, Action::Show, Action::Import, Action::Export}) {
        if (text == actionName(candidate)) {
            *action = candidate;
            return true;
        }
    }
    return false;
}

QString DatabaseCommand::actionList()
{
    return tr("  list      the drivers, one a line: vendor, a tab, model\n"
              "  search    the drivers with a parameter within a range\n"
              "  show      every value of one driver\n"
              "  import    add or replace drivers from a CSV file\n"
              "  export    write every driver to a CSV file\n");
}

// None gives an empty string. Unreadable prefers the file error's own text when one is known and
// falls back to the detail otherwise.
QString DatabaseCommand::problemText(const SpeakerDatabase::Problem &problem)
{
    switch (problem.kind) {
    case SpeakerDatabase::Problem::None:
        break;
    case SpeakerDatabase::Problem::Damaged:
        return tr("the database %1 is damaged (%2); it is left unchanged")
            .arg(problem.path, problem.detail);
    case SpeakerDatabase::Problem::Refused:
        return tr("the database %1 is refused as unsafe (%2); it is left unchanged")
            .arg(problem.path, problem.detail);
    case SpeakerDatabase::Problem::Unreadable:
        if (problem.file.isKnown())
            return tr("the database %1 cannot be read: %2")
                .arg(problem.path, fileErrorText(problem.file));
        return tr("the database %1 cannot be read (%2)").arg(problem.path, problem.detail);
    }
    return QString();
}

// Export's line is returned after the switch, the same way as in actionName.
QString DatabaseCommand::synopsis() const
{
    const QString program = programName();
    switch (action) {
    case Action::List:
        return tr("%1 db list [--vendor VENDOR] [--database FILE]").arg(program);
    case Action::Search:
        return tr("%1 db search --parameter NAME --min VALUE --max VALUE [--database FILE]")
            .arg(program);
    case Action::Show:
        return tr("%1 db show VENDOR MODEL [--database FILE]").arg(program);
    case Action::Import:
        return tr("%1 db import FILE.csv [--database FILE]").arg(program);
    case Action::Export:
        break;
    }
    return tr("%1 db export FILE.csv [--database FILE]").arg(program);
}

QString DatabaseCommand::description() const
{
    switch (action) {
    case Action::List:
        return tr("Lists the drivers of the database, one a line: the vendor, a tab and the "
                  "model.");
    case Action::Search:
        return tr("Lists the drivers whose parameter lies between the two values, both "
                  "included, as list does. A parameter not published reads as 0.");
    case Action::Show:
        return tr("Prints every value of one driver, one a line: the name, the value and its "
                  "unit. 0 means not published.");
    case Action::Import:
        return tr("Adds the drivers of a CSV file to the database, each replacing the driver "
                  "of the same vendor and model. Rows that cannot be read are skipped and "
                  "reported; the others are imported (exit status 3 when rows were skipped).");
    case Action::Export:
        break;
    }
    return tr("Writes every driver of the database to a CSV file that import reads back.");
}

// --database belongs to every action; the rest depend on it: list takes --vendor, search takes the
// three range options, and the others take positional arguments.
void DatabaseCommand::describe(QCommandLineParser &parser)
{
    parser.addOption(databaseOption);
    switch (action) {
    case Action::List:
        parser.addOption(vendorOption);
        break;
    case Action::Search:
        parser.addOptions({parameterOption, minOption, maxOption});
        break;
    case Action::Show:
        parser.addPositionalArgument(QStringLiteral("VENDOR"), tr("The driver's vendor."));
        parser.addPositionalArgument(QStringLiteral("MODEL"), tr("The driver's model."));
        break;
    case Action::Import:
        parser.addPositionalArgument(QStringLiteral("FILE.csv"), tr("The file to read."));
        break;
    case Action::Export:
        parser.addPositionalArgument(QStringLiteral("FILE.csv"),
                                     tr("The file to write; it is replaced."));
        break;
    }
}

// setUserDatabasePath runs before the node check, so the path is set even when this returns false.
// A missing file is accepted only for import, which starts a new database. A node that is neither
// missing nor a regular file, such as a directory or a FIFO, is refused for every action.
bool DatabaseCommand::openDatabase(const QCommandLineParser &parser) const
{
    if (parser.isSet(databaseOption)) {
        const QString path = parser.value(databaseOption);
        SpeakerDatabase::setUserDatabasePath(path);
        // An import starts a new database; a query of a file that is not there is
        // most likely a mistyped name. A FIFO or a device is no database for either.
        const FileError::Node node = FileError::nodeAt(path);
        if (node != FileError::Node::Missing && node != FileError::Node::Regular) {
            fail(tr("cannot use the database %1: %2")
                     .arg(path, fileErrorText(FileError::notRegular(path, node))));
            return false;
        }
        if (action != Action::Import && node == FileError::Node::Missing) {
            fail(tr("there is no database %1").arg(path));
            return false;
        }
    } else {
        // What the window does at start: the user's database, with the drivers of a
        // newer packaged database folded in.
        SpeakerDatabase::updateUserDatabase();
    }
    // This check follows either branch, so both a given file and the user's own database are
    // stopped on a reported problem.
    const SpeakerDatabase::Problem problem = SpeakerDatabase::userDatabaseProblem();
    if (!problem.isEmpty()) {
        fail(problemText(problem));
        return false;
    }
    return true;
}

int DatabaseCommand::execute(const QCommandLineParser &parser)
{
    // Catches "--database=" with an empty value before any action runs.
    if (parser.isSet(databaseOption) && parser.value(databaseOption).isEmpty())
        return usageError(tr("--database needs a file name"));
    switch (action) {
    case Action::List:
        return list(parser);
    case Action::Search:
        return search(parser);
    case Action::Show:
        return show(parser);
    case Action::Import:
        return importCsv(parser);
    case Action::Export:
        break;
    }
    return exportCsv(parser);
}

// Takes no positional argument; openDatabase runs only after that check.
int DatabaseCommand::list(const QCommandLineParser &parser) const
{
    if (!checkPositional(parser, {}))
        return Usage;
    if (!openDatabase(parser))
        return Failure;
    // A given --vendor is used as it is, without a check against vendors(), and it is the only
    // vendor listed.
    const QStringList vendors = parser.isSet(vendorOption) ? QStringList(parser.value(vendorOption))
                                                           : SpeakerDatabase::vendors();
    for (const QString &vendor : vendors) {
        for (const QString &model : SpeakerDatabase::modelsOfVendor(vendor))
            printDriver(vendor, model);
    }
    return Success;
}

// All arguments are checked before openDatabase, so a usage error never touches or updates the
// database.
int DatabaseCommand::search(const QCommandLineParser &parser) const
{
    if (!checkPositional(parser, {}))
        return Usage;
    const QString parameter = parser.value(parameterOption);
    if (!parser.isSet(parameterOption))
        return usageError(tr("--parameter is required: %1").arg(parameterNames()));
    if (!isParameter(parameter))
        return usageError(tr("unknown parameter '%1': choose %2").arg(parameter, parameterNames()));
    double min = 0;
    double max = 0;
    // Each pair binds an option to the double it fills, so one loop checks both; name becomes
    // "--min" or "--max" for the messages.
    for (const auto &[option, value] : {std::pair{&minOption, &min}, std::pair{&maxOption, &max}}) {
        const QString name = QLatin1String("--") + option->names().constFirst();
        if (!parser.isSet(*option))
            return usageError(tr("%1 is required").arg(name));
        if (!readNumber(parser.value(*option), value))
            return usageError(tr("%1: '%2' is not a number").arg(name, parser.value(*option)));
    }
    // Equal bounds are allowed and select one exact value, since both ends are included.
    if (min > max)
        return usageError(tr("--min %1 is above --max %2").arg(number(min), number(max)));
    if (!openDatabase(parser))
        return Failure;
    for (const Speaker &speaker : SpeakerDatabase::searchByParameter(parameter, min, max))
        printDriver(speaker.getVendor(), speaker.getModel());
    return Success;
}

// Prints the vendor and the model, then every table parameter as "name value unit", then the
// provenance attributes the entry holds.
int DatabaseCommand::show(const QCommandLineParser &parser) const
{
    if (!checkPositional(parser, {QStringLiteral("VENDOR"), QStringLiteral("MODEL")}))
        return Usage;
    if (!openDatabase(parser))
        return Failure;
    const QString vendor = parser.positionalArguments().at(0);
    const QString model = parser.positionalArguments().at(1);
    const Speaker speaker = SpeakerDatabase::findSpeaker(vendor, model);
    // An invalid Speaker means no match; the message names the database path that was searched.
    if (!speaker.isValid())
        return fail(tr("no driver '%1' '%2' in the database %3")
                        .arg(vendor, model, SpeakerDatabase::userDatabasePath()));

    print(QLatin1String("vendor ") + field(speaker.getVendor()));
    print(QLatin1String("model ") + field(speaker.getModel()));
    for (const Parameter &parameter : parameters) {
        QString line =
            QLatin1String(parameter.name) + QLatin1Char(' ') + number(parameter.value(speaker));
        if (parameter.unit)
            line += QLatin1Char(' ') + QLatin1String(parameter.unit);
        print(line);
    }
    // Scans the entries for the same vendor and model, only to read the provenance attributes.
    for (const DatabaseEntry &entry : SpeakerDatabase::entries()) {
        if (entry.vendor() != speaker.getVendor() || entry.model() != speaker.getModel())
            continue;
        // An attribute is printed only when its cleaned text is not empty.
        for (const char *name : provenance) {
            const QString text = field(entry.attribute(QLatin1String(name)));
            if (!text.isEmpty())
                print(QLatin1String(name) + QLatin1Char(' ') + text);
        }
        break; // the entry findSpeaker found: the first of its identity
    }
    return Success;
}

// The CSV file is checked before openDatabase, so a missing or non-regular input leaves the
// database alone.
int DatabaseCommand::importCsv(const QCommandLineParser &parser) const
{
    if (!checkPositional(parser, {QStringLiteral("FILE.csv")}))
        return Usage;
    const QString file = parser.positionalArguments().constFirst();
    const FileError::Node node = FileError::nodeAt(file);
    if (node == FileError::Node::Missing)
        return fail(tr("there is no file %1").arg(file));
    if (node != FileError::Node::Regular)
        return fail(
            tr("cannot read %1: %2").arg(file, fileErrorText(FileError::notRegular(file, node))));
    if (!openDatabase(parser))
        return Failure;

    SpeakerCsv::Result result;
    // The result is read whether or not storing succeeded: the problems are printed first, and
    // refused and stored then choose the exit.
    const bool stored = SpeakerCsv::importIntoUserDatabase(file, &result);
    // The first problems, then how many more: a file of a million bad rows says so in a
    // few lines.
    qsizetype shown = 0;
    for (const SpeakerCsv::Problem &problem : std::as_const(result.problems)) {
        // The test comes before the increment takes effect, so with printedProblems 20 the
        // problems at indices 0 to 19 are printed and the loop stops at the 21st.
        if (shown++ == printedProblems)
            break;
        // "file.csv:12" when the problem has a line, and the bare file name for problems of the
        // whole file.
        const QString where =
            problem.line > 0 ? QStringLiteral("%1:%2").arg(file).arg(problem.line) : file;
        QString text = csvProblemText(problem, result.refused);
        // When the file could not be opened and a file error is known, the operating system's text
        // replaces the generic words.
        if (problem.reason == SpeakerCsv::Reason::CannotOpen && !result.file.isEmpty())
            text = fileErrorText(result.file);
        printError(QStringLiteral("%1 %2: %3: %4\n").arg(programName(), name(), where, text));
    }
    // Counts both the collected problems and those left out of the list. For example, 25 collected
    // and 100 omitted give 105 more; with fewer than 20 problems the value is not above 0 and
    // nothing is printed.
    const qsizetype more = result.problems.size() + result.omittedProblems - printedProblems;
    if (more > 0)
        printError(QStringLiteral("%1 %2: %3: %4\n")
                       .arg(programName(), name(), file,
                            more == 1 ? tr("%n more problem not shown", nullptr, 1)
                                      : tr("%n more problems not shown", nullptr,
                                           int(qMin<qsizetype>(more, INT_MAX)))));
    // refused is checked before stored, so a refused file reports "nothing imported" rather than a
    // write failure.
    if (result.refused)
        return fail(tr("nothing imported from %1").arg(file));
    if (!stored)
        return fail(writeFailureText());
    // Clamped to INT_MAX for %n, as with the problem count.
    const int drivers = int(qMin<qsizetype>(result.stored, INT_MAX));
    print((drivers == 1 ? tr("imported %n driver into %1", nullptr, 1)
                        : tr("imported %n drivers into %1", nullptr, drivers))
              .arg(SpeakerDatabase::userDatabasePath()));
    // Partial, the status the description gives for skipped rows, even though the other rows were
    // stored.
    return result.skippedRows > 0 ? Partial : Success;
}

// A reported database problem takes precedence; otherwise the kind of the last edit failure
// chooses the words. FileProblem, WriteFailed and None share the generic text, which carries the
// file error when there is one.
QString DatabaseCommand::writeFailureText()
{
    const SpeakerDatabase::Problem problem = SpeakerDatabase::userDatabaseProblem();
    if (!problem.isEmpty())
        return problemText(problem);
    const QString database = SpeakerDatabase::userDatabasePath();
    const FileError error = SpeakerDatabase::lastEditError();
    switch (SpeakerDatabase::lastEditFailure()) {
    case SpeakerDatabase::EditFailure::Locked:
        return tr("the database %1 is locked by another program; nothing imported").arg(database);
    case SpeakerDatabase::EditFailure::LockUnusable:
        return tr("cannot lock the database %1: %2; nothing imported")
            .arg(database, fileErrorText(error));
    case SpeakerDatabase::EditFailure::TooLarge:
        return tr("the database %1 would be larger than the %2 MiB a database may hold; "
                  "nothing imported")
            .arg(database)
            .arg(DatabaseReader::maxBytes / (1024 * 1024));
    case SpeakerDatabase::EditFailure::NotVerified:
        return tr("cannot write the database %1: it would not read back (%2); nothing imported")
            .arg(database, error.detail);
    case SpeakerDatabase::EditFailure::FileProblem:
    case SpeakerDatabase::EditFailure::WriteFailed:
    case SpeakerDatabase::EditFailure::None:
        break;
    }
    if (error.isEmpty())
        return tr("cannot write the database %1; nothing imported").arg(database);
    return tr("cannot write the database %1: %2; nothing imported")
        .arg(database, fileErrorText(error));
}

// The database is opened before the file is written; exportUserDatabase fills error when it fails.
int DatabaseCommand::exportCsv(const QCommandLineParser &parser) const
{
    if (!checkPositional(parser, {QStringLiteral("FILE.csv")}))
        return Usage;
    if (!openDatabase(parser))
        return Failure;
    const QString file = parser.positionalArguments().constFirst();
    FileError error;
    if (!SpeakerCsv::exportUserDatabase(file, &error))
        return fail(tr("cannot write %1: %2").arg(file, fileErrorText(error)));
    return Success;
}
