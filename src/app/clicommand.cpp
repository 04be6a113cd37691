/*
 * Holds the machinery every command shares. run builds a QCommandLineParser from --help, the
 * command's own options (describe) and, when showsUnits says so, --units. It then parses, sets the
 * unit system, and either prints the help or hands the parser to execute. The static helpers write
 * and read numbers in the C locale, turn box kinds and file problems into text, and write raw
 * UTF-8 bytes to stdout and stderr. fail and usageError print the message with the program and
 * command names and return the exit status, so execute can return their result directly.
 */
#include "clicommand.h"

#include "model/unitsystem.h"
#include "project/design.h"
#include "project/projectfile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include <cmath>
#include <cstdio>

CliCommand::CliCommand(const QString &name) : commandName(name) {}

// The units system is set on every run before execute, so execute and everything it calls see the
// chosen system through Units::current().
int CliCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Show this help and exit."));
    parser.setApplicationDescription(description());
    parser.addOption(help);
    describe(parser);
    const QCommandLineOption units(
        QStringLiteral("units"),
        tr("Lengths, volumes and speeds in metric units (L, cm, mm, m/s; the default) or in "
           "imperial units (ft3, in, ft/s)."),
        tr("system"), Units::name(UnitSystem::Metric));
    if (showsUnits())
        parser.addOption(units);
    // QCommandLineParser takes the first element as the program and skips it; arguments starts
    // after the command's name, so the program name is put in front, or the first real argument
    // would be lost.
    if (!parser.parse(QStringList(programName()) + arguments))
        return usageError(parser.errorText());
    UnitSystem system = UnitSystem::Metric;
    // A command without --units leaves system at Metric, so Units::setCurrent always gets a value,
    // even when the option does not exist.
    if (showsUnits() && !Units::fromName(parser.value(units), &system))
        return usageError(
            tr("unknown unit system '%1': choose metric or imperial").arg(parser.value(units)));
    Units::setCurrent(system);
    if (parser.isSet(help)) {
        // The parser's usage line names the program only; ours names the command.
        const QString text = parser.helpText();
        // helpText begins with a usage line that names only the program. Everything up to the
        // first line end is replaced by the command's synopsis, and the final line end is chopped
        // because print adds one. The "QCommandLineParser" context reuses Qt's own translation of
        // "Usage: %1".
        print(QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(synopsis()) +
              text.mid(text.indexOf(QLatin1Char('\n'))).chopped(1));
        return Success;
    }
    return execute(parser);
}

QString CliCommand::programName()
{
    return QStringLiteral("ventaro-cli");
}

QString CliCommand::number(double value)
{
    // QString::number ignores the locale. For example, 1234567 gives "1.23457e+06" and 0.5 gives
    // "0.5".
    return QString::number(value, 'g', 6);
}

QJsonValue CliCommand::jsonNumber(double value)
{
    // JSON has no NaN or infinity, so these are written as null instead.
    if (!std::isfinite(value))
        return QJsonValue(QJsonValue::Null);
    // Passing through the text form rounds to what the text output shows: 3.14159265 becomes
    // "3.14159", then 3.14159.
    return number(value).toDouble();
}

bool CliCommand::readNumber(const QString &text, double *value)
{
    // "1,000" is not a thousand here: a comma is always a mistake or a list.
    QLocale c = QLocale::c();
    // With this option, "1,000" fails instead of reading as 1000. The C locale also accepts only
    // '.' as the decimal point, whatever the user's locale.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double read = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

QString CliCommand::boxKindName(BoxKind kind)
{
    return QLatin1String(namesOf(kind).cliName);
}

bool CliCommand::readBoxKind(const QString &text, BoxKind *kind)
{
    // An exact, case-sensitive match against each cliName: "Sealed" is not found. On failure *kind
    // is left unchanged.
    for (const BoxKindNames &names : boxKinds) {
        if (text == QLatin1String(names.cliName)) {
            *kind = names.kind;
            return true;
        }
    }
    return false;
}

void CliCommand::print(const QString &line)
{
    // Bytes go straight to the C stdout with fwrite, so they are UTF-8 whatever the locale, and
    // they land in the buffer that main flushes and checks for errors at the end.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void CliCommand::printError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int CliCommand::fail(const QString &message, Status status) const
{
    // The output reads, for example, "ventaro-cli curve: no such file" followed by a line end.
    printError(QStringLiteral("%1 %2: %3\n").arg(programName(), commandName, message));
    return status;
}

int CliCommand::usageError(const QString &message) const
{
    // The status fail returns is ignored here; a usage error always ends with Usage.
    fail(message, Usage);
    printError(tr("Try '%1 %2 --help'.").arg(programName(), commandName) + QLatin1Char('\n'));
    return Usage;
}

bool CliCommand::readPowerOptions(const QCommandLineParser &parser,
                                  const QCommandLineOption &powerOption,
                                  const QCommandLineOption &velocityLimitOption, double *power,
                                  double *velocityLimit) const
{
    *power = 0;
    *velocityLimit = 0;
    // readNumber leaves *power at 0 when it fails, so the caller never sees a half-read value.
    // Values of 0 or below are rejected like text that is not a number.
    if (parser.isSet(powerOption) &&
        (!readNumber(parser.value(powerOption), power) || *power <= 0)) {
        usageError(tr("--power: '%1' is not a power in W (a number above 0)")
                       .arg(parser.value(powerOption)));
        return false;
    }
    // The accepted range comes from Design, and the message quotes its two bounds through
    // number().
    if (parser.isSet(velocityLimitOption) &&
        (!readNumber(parser.value(velocityLimitOption), velocityLimit) ||
         !Design::isPortVelocityLimit(*velocityLimit))) {
        usageError(tr("--port-velocity-limit: '%1' is not a velocity in m/s from %2 to %3")
                       .arg(parser.value(velocityLimitOption), number(Design::minPortVelocityLimit),
                            number(Design::maxPortVelocityLimit)));
        return false;
    }
    return true;
}

bool CliCommand::checkPositional(const QCommandLineParser &parser, const QStringList &names) const
{
    const QStringList given = parser.positionalArguments();
    // With names {"PROJECT"}, an empty command line says "missing PROJECT". Given "a b", it says
    // "unexpected argument 'b'": the first argument past the names.
    if (given.size() < names.size()) {
        usageError(tr("missing %1").arg(names.at(given.size())));
        return false;
    }
    if (given.size() > names.size()) {
        usageError(tr("unexpected argument '%1'").arg(given.at(names.size())));
        return false;
    }
    return true;
}

QString CliCommand::problemText(const ProjectFile::Problem &problem)
{
    using Problem = ProjectFile::Problem;
    // None has no text and gives an empty string.
    switch (problem.kind) {
    case Problem::None:
        break;
    case Problem::NotFound:
        return tr("no such file");
    case Problem::Unreadable:
    case Problem::WriteFailed:
        // When the file error is known, its text names the path; otherwise the problem's own
        // detail is used.
        return problem.file.isKnown() ? fileErrorText(problem.file) : problem.detail;
    case Problem::NotProject:
        // A folder or FIFO given as the project gets fileErrorText's wording ("… is a folder, not
        // a regular file") instead of "not a project".
        if (problem.file.kind == FileError::Kind::NotRegular)
            return fileErrorText(problem.file);
        return tr("not a project: %1").arg(problem.detail);
    case Problem::Refused:
        return tr("refused: %1").arg(problem.detail);
    case Problem::TooLarge:
        return tr("the project would be too large to open again (%1)").arg(problem.detail);
    }
    return QString();
}

QString CliCommand::fileErrorText(const FileError &error)
{
    const QString &path = error.path;
    switch (error.kind) {
    case FileError::Kind::None:
        break;
    case FileError::Kind::NotFound:
        return tr("%1 does not exist").arg(path);
    case FileError::Kind::NotRegular:
        // Node kinds with no wording of their own fall through to the generic "not a regular
        // file".
        switch (error.node) {
        case FileError::Node::Folder:
            return tr("%1 is a folder, not a regular file").arg(path);
        case FileError::Node::Fifo:
            return tr("%1 is a FIFO (named pipe), not a regular file").arg(path);
        case FileError::Node::Socket:
            return tr("%1 is a socket, not a regular file").arg(path);
        case FileError::Node::CharacterDevice:
        case FileError::Node::BlockDevice:
            return tr("%1 is a device, not a regular file").arg(path);
        case FileError::Node::Missing:
        case FileError::Node::Regular:
        case FileError::Node::Other:
            break;
        }
        return tr("%1 is not a regular file").arg(path);
    case FileError::Kind::NoFolder:
        return tr("the folder %1 does not exist").arg(path);
    case FileError::Kind::NoPermission:
        return tr("no permission to write in the folder %1").arg(path);
    case FileError::Kind::NoReadPermission:
        return tr("no permission to read %1").arg(path);
    case FileError::Kind::ReadOnly:
        return tr("the folder %1 is on a read-only file system").arg(path);
    case FileError::Kind::NoSpace:
        return tr("no space left on the disk of %1").arg(path);
    case FileError::Kind::TooLarge:
        return tr("%1 would be larger than the file size limit allows (%2)")
            .arg(path, error.detail);
    case FileError::Kind::NotVerified:
    case FileError::Kind::Other:
        return error.detail;
    }
    return QString();
}

bool CliCommand::loadProject(const QString &path, Design &design, QList<KeptDesign> *kept) const
{
    ProjectFile::Problem problem;
    // kept may be null; it is passed on as given, so the kept designs are read only when the
    // caller asks for them.
    if (!ProjectFile::importProject(design, kept, path, &problem)) {
        fail(tr("cannot open the project %1: %2").arg(path, problemText(problem)));
        return false;
    }
    return true;
}
