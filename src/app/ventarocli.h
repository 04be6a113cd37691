#pragma once

#include <QCoreApplication>
#include <QStringList>

// ventaro-cli's command line: the program's own options and the choice of the command
// (curve, align, db ACTION), which then reads the rest.
class VentaroCli
{
    Q_DECLARE_TR_FUNCTIONS(VentaroCli)

public:
    // arguments as QCoreApplication::arguments() gives them, the program first;
    // returns the exit status.
    static int run(const QStringList &arguments);

private:
    static int runDatabase(const QStringList &arguments);
    static QString help();
    static QString databaseHelp();
    static int usageError(const QString &command, const QString &message);
};
