#pragma once

#include "buildsummary.h"
#include "chainoptions.h"
#include "clicommand.h"

#include <QCommandLineOption>
#include <QJsonObject>

// ventaro-cli summary: the figures of a project's boxes as the window shows them, the
// -3 dB points of the response, the volumes, the tuning and the port, as text or JSON.
class SummaryCommand final : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(SummaryCommand)

public:
    SummaryCommand();

protected:
    QString synopsis() const override;
    QString description() const override;
    void describe(QCommandLineParser &parser) override;
    bool showsUnits() const override { return true; }
    int execute(const QCommandLineParser &parser) override;

private:
    // One box's figures, keys and units as the JSON form gives them.
    static QJsonObject boxFigures(const Design &design, BoxKind kind);
    static void printFigures(const QJsonObject &figures);
    static void printFit(const QJsonObject &fit);
    // A kept design's name, driver, count, power and visibility, with its box's figures
    // when its response can be computed.
    static QJsonObject keptFigures(const KeptDesign &kept);
    static void printKept(const QJsonObject &figures);

    const QCommandLineOption boxOption;
    const QCommandLineOption powerOption;
    const QCommandLineOption velocityLimitOption;
    const QCommandLineOption formatOption;
    ChainOptions chainOptions;
    const BuildSummary build;
};
