#pragma once

#include "clicommand.h"
#include "project/driverfinder.h"

#include <QCommandLineOption>

// ventaro-cli find: every driver of the database in every kind of box asked for, sized as
// the window's Optimize sizes it, and the pairs that meet the targets, one line each.
class FindCommand final : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(FindCommand)

public:
    FindCommand();

    // The stable name of a reason on the command line: "incomplete", "no-alignment",
    // "size", "volume", "f3", "port-length", "port-velocity", "sensitivity", "max-spl".
    static QString reasonName(DriverFinder::Reason reason);

protected:
    QString synopsis() const override;
    QString description() const override;
    void describe(QCommandLineParser &parser) override;
    int execute(const QCommandLineParser &parser) override;

private:
    bool openDatabase(const QCommandLineParser &parser) const;
    bool readSettings(const QCommandLineParser &parser, DriverFinder::Settings *settings) const;

    const QCommandLineOption databaseOption;
    const QCommandLineOption boxOption;
    const QCommandLineOption driversOption;
    const QCommandLineOption maxVolumeOption;
    const QCommandLineOption maxF3Option;
    const QCommandLineOption minSensitivityOption;
    const QCommandLineOption minSplOption;
    const QCommandLineOption frequencyOption;
    const QCommandLineOption powerOption;
    const QCommandLineOption maxPortLengthOption;
    const QCommandLineOption maxPortVelocityOption;
    const QCommandLineOption minCutoutOption;
    const QCommandLineOption maxCutoutOption;
    const QCommandLineOption limitOption;
    const QCommandLineOption sortOption;
    const QCommandLineOption descendingOption;
    const QCommandLineOption formatOption;
};
