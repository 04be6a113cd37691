/*
 * Dispatches the command line: the first argument after the program selects help, the version, one
 * of the curve, align, summary or find commands, or the db group, whose own first argument then
 * selects an action. Each chosen command is built fresh, given the arguments after its name, and
 * its exit status is returned. A missing or unknown command, option or action goes through
 * usageError, which prints the message and a hint to try --help on the error stream and returns
 * the Usage status.
 */
#include "ventarocli.h"

#include "aligncommand.h"
#include "curvecommand.h"
#include "databasecommand.h"
#include "findcommand.h"
#include "summarycommand.h"

namespace {

// The same three spellings are accepted both at the top level and right after "db".
bool isHelp(const QString &argument)
{
    return argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
           argument == QLatin1String("-?");
}

} // namespace

int VentaroCli::run(const QStringList &arguments)
{
    // Drops the program name; for example, "summary a.vpr" as the rest leaves the summary command
    // with just "a.vpr".
    const QStringList rest = arguments.mid(1);
    if (rest.isEmpty())
        return usageError(QString(), tr("name a command: curve, align, summary, find or db"));
    const QString &command = rest.constFirst();
    if (isHelp(command)) {
        CliCommand::print(help());
        return CliCommand::Success;
    }
    if (command == QLatin1String("-v") || command == QLatin1String("--version")) {
        CliCommand::print(CliCommand::programName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion());
        return CliCommand::Success;
    }
    // This test comes after the help and version checks so that those options are answered; any
    // other leading dash is reported as an option, not as a command.
    if (command.startsWith(QLatin1Char('-')))
        return usageError(QString(), tr("unknown option '%1'").arg(command));
    if (command == QLatin1String("curve"))
        return CurveCommand().run(rest.mid(1));
    if (command == QLatin1String("align"))
        return AlignCommand().run(rest.mid(1));
    if (command == QLatin1String("summary"))
        return SummaryCommand().run(rest.mid(1));
    if (command == QLatin1String("find"))
        return FindCommand().run(rest.mid(1));
    if (command == QLatin1String("db"))
        return runDatabase(rest.mid(1));
    return usageError(
        QString(),
        tr("unknown command '%1': choose curve, align, summary, find or db").arg(command));
}

int VentaroCli::runDatabase(const QStringList &arguments)
{
    const QString db = QStringLiteral("db");
    // With "db" and nothing after it, the message names "db" in its prefix and the exit status is
    // Usage.
    if (arguments.isEmpty())
        return usageError(db, tr("name an action: list, search, show, import or export"));
    const QString &name = arguments.constFirst();
    if (isHelp(name)) {
        CliCommand::print(databaseHelp());
        return CliCommand::Success;
    }
    // Starts as List; the command is built only when readAction accepts the name.
    DatabaseCommand::Action action = DatabaseCommand::Action::List;
    if (!DatabaseCommand::readAction(name, &action))
        return usageError(
            db, tr("unknown action '%1': choose list, search, show, import or export").arg(name));
    return DatabaseCommand(action).run(arguments.mid(1));
}

QString VentaroCli::help()
{
    return tr("Usage: %1 COMMAND [options] [arguments]\n"
              "\n"
              "Loudspeaker enclosure computations from the command line, on Ventaro's\n"
              "project files and driver database.\n"
              "\n"
              "Commands:\n"
              "  curve     a quantity of a box over frequency: the response, SPL, impedance,\n"
              "            cone excursion, port air velocity, group delay, maximum SPL or power\n"
              "  align     size a box by an alignment, as the window's menu does\n"
              "  summary   the figures of the boxes: -3 dB points, volumes, tuning, port\n"
              "  find      the drivers of the database that meet a box's targets\n"
              "  db        the driver database: list, search, show, import, export\n"
              "\n"
              "Options:\n"
              "  -h, --help     Show this help and exit.\n"
              "  -v, --version  Show the version and exit.\n"
              "\n"
              "'%1 COMMAND --help' describes a command. Numbers are written with a point\n"
              "and 6 significant digits.")
        .arg(CliCommand::programName());
}

QString VentaroCli::databaseHelp()
{
    // The action list from DatabaseCommand sits between two separately translated texts, each
    // given the program name.
    return tr("Usage: %1 db ACTION [options] [arguments]\n"
              "\n"
              "The driver database: the user's, as the window shows it, or the file\n"
              "--database FILE names.\n"
              "\n"
              "Actions:\n")
               .arg(CliCommand::programName()) +
           DatabaseCommand::actionList() +
           tr("\n'%1 db ACTION --help' describes an action.").arg(CliCommand::programName());
}

int VentaroCli::usageError(const QString &command, const QString &message)
{
    const QString program = CliCommand::programName();
    // With program P, the command "db" gives the lines "P db: message" and "Try 'P db --help'.";
    // an empty command leaves just "P".
    const QString prefix = command.isEmpty() ? program : program + QLatin1Char(' ') + command;
    CliCommand::printError(prefix + QLatin1String(": ") + message + QLatin1Char('\n'));
    CliCommand::printError(tr("Try '%1 --help'.").arg(prefix) + QLatin1Char('\n'));
    return CliCommand::Usage;
}
