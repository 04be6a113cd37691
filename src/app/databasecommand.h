#pragma once

#include "clicommand.h"
#include "db/speakerdatabase.h"

#include <QCommandLineOption>

// ventaro-cli db ACTION: the driver database from the command line. It works on the
// user's database, brought up to date with the packaged one as the window does at
// start, or on the file --database names.
class DatabaseCommand final : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseCommand)

public:
    enum class Action
    {
        List,
        Search,
        Show,
        Import,
        Export
    };

    explicit DatabaseCommand(Action action);

    static QString actionName(Action action);
    static bool readAction(const QString &text, Action *action);
    // The actions with a line on each, for the help of "db".
    static QString actionList();
    // Why the database is left alone, in words.
    static QString problemText(const SpeakerDatabase::Problem &problem);
    // Why the last edit of the database was not written, in words.
    static QString writeFailureText();

protected:
    QString synopsis() const override;
    QString description() const override;
    void describe(QCommandLineParser &parser) override;
    int execute(const QCommandLineParser &parser) override;

private:
    // Chooses the database; false when a query has nothing to read (the caller
    // returns Failure).
    bool openDatabase(const QCommandLineParser &parser) const;
    int list(const QCommandLineParser &parser) const;
    int search(const QCommandLineParser &parser) const;
    int show(const QCommandLineParser &parser) const;
    int importCsv(const QCommandLineParser &parser) const;
    int exportCsv(const QCommandLineParser &parser) const;

    Action action;
    const QCommandLineOption databaseOption;
    const QCommandLineOption vendorOption;
    const QCommandLineOption parameterOption;
    const QCommandLineOption minOption;
    const QCommandLineOption maxOption;
};
