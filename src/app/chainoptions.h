#pragma once

#include "model/signalchain.h"
#include "model/wiring.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>

class QCommandLineParser;
struct Design;

// The signal chain and wiring options that curve and summary share: --filter STAGE
// (repeatable, after the project's own chain, in the order given), --no-chain,
// --wiring, --isobaric and --series-resistance.
class ChainOptions
{
    Q_DECLARE_TR_FUNCTIONS(CliCommand)

public:
    ChainOptions();

    QList<QCommandLineOption> options() const;
    // "[--filter STAGE]... [--no-chain] ..." for the synopsis.
    static QString synopsis();
    // The stage forms, for the help text.
    static QString stageHelp();

    // Reads the options; false with the message of a usage error in *error.
    bool read(const QCommandLineParser &parser, QString *error);
    // Applies what was read to the loaded design; false with the message of a usage
    // error when the wiring does not fit its drivers.
    bool apply(Design &design, QString *error) const;

private:
    QCommandLineOption filterOption;
    QCommandLineOption noChainOption;
    QCommandLineOption wiringOption;
    QCommandLineOption isobaricOption;
    QCommandLineOption resistanceOption;

    SignalChain extra;
    bool noChain = false;
    bool wiringSet = false;
    Wiring wiring;
    int groups = 0; // the P of an SxP wiring, 0 otherwise
    bool isobaric = false;
    bool resistanceSet = false;
    double resistance = 0;
};
