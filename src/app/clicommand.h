#pragma once

#include "model/boxkind.h"
#include "project/projectfile.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

struct KeptDesign;
class QCommandLineOption;
class QCommandLineParser;

// One command of ventaro-cli ("curve", "align", "db list", ...): its command line, its
// help, and where its output and messages go. Output is plain UTF-8 with C-locale
// numbers of 6 significant digits, whatever the user's locale; messages go to stderr,
// each prefixed with the program and the command.
class CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CliCommand)

public:
    // The exit statuses, the same for every command.
    enum Status
    {
        Success = 0,
        Failure = 1, // the command could not do its work: a file, a driver, a database
        Usage = 2,   // the command line is wrong: an unknown option, a bad value
        Partial = 3  // done, but part of the input was skipped (db import)
    };

    virtual ~CliCommand() = default;

    // Runs the command on its own arguments (those after the command's name) and
    // returns the exit status. --help prints the command's help.
    int run(const QStringList &arguments);

    // The program's name in messages and help texts.
    static QString programName();
    // A number as ventaro-cli writes it: 'g' format, 6 significant digits, C locale.
    static QString number(double value);
    // A JSON number carrying what the text form shows: 6 significant digits (the writer
    // then uses the shortest form that reads back the same). NaN and infinity are null.
    static QJsonValue jsonNumber(double value);
    // A C-locale number; false for anything else, infinities and NaN included.
    static bool readNumber(const QString &text, double *value);

    // "sealed", "ported", "bandpass".
    static QString boxKindName(BoxKind kind);
    static bool readBoxKind(const QString &text, BoxKind *kind);

    // Why a project could not be read or written, in a few words.
    static QString problemText(const ProjectFile::Problem &problem);
    // Why a file could not be read or written, naming the file or folder concerned: "the
    // folder /x does not exist", "/x/y is a FIFO (named pipe), not a regular file".
    static QString fileErrorText(const FileError &error);

    // Writes to stdout, a line end added.
    static void print(const QString &line);
    // Writes to stderr as is.
    static void printError(const QString &text);

protected:
    // name: as typed after the program name, "curve" or "db list".
    explicit CliCommand(const QString &name);
    CliCommand(const CliCommand &) = delete;
    CliCommand &operator=(const CliCommand &) = delete;

    // The first line of the help: how the command is called.
    virtual QString synopsis() const = 0;
    virtual QString description() const = 0;
    // Adds the command's options and positional arguments (help is there already).
    virtual void describe(QCommandLineParser &parser) = 0;
    // Whether the command takes --units metric|imperial: its lengths, volumes and speeds
    // then follow Units::current(), metric unless the option says otherwise.
    virtual bool showsUnits() const { return false; }
    // Does the work once the command line has parsed.
    virtual int execute(const QCommandLineParser &parser) = 0;

    const QString &name() const { return commandName; }

    // "ventaro-cli NAME: message" on stderr; returns status.
    int fail(const QString &message, Status status = Failure) const;
    // The same, then a pointer to --help; returns Usage.
    int usageError(const QString &message) const;
    // True when the positional arguments are the ones named; otherwise says which is
    // missing or too much (the caller returns Usage).
    bool checkPositional(const QCommandLineParser &parser, const QStringList &names) const;
    // Reads --power and --port-velocity-limit where given (each left at 0 otherwise);
    // false after saying which is wrong (the caller returns Usage).
    bool readPowerOptions(const QCommandLineParser &parser, const QCommandLineOption &powerOption,
                          const QCommandLineOption &velocityLimitOption, double *power,
                          double *velocityLimit) const;
    // Reads a project; otherwise says why it cannot be read (the caller returns Failure).
    // With kept, the designs kept for comparison too.
    bool loadProject(const QString &path, Design &design, QList<KeptDesign> *kept = nullptr) const;

private:
    QString commandName;
};
