#pragma once

#include "chainoptions.h"
#include "clicommand.h"
#include "model/enclosureanalysis.h"

#include <QCommandLineOption>

// ventaro-cli curve: one analysis quantity of one box of a project, sampled at the
// window's frequencies or at the ones given, as text, CSV or JSON, or as the FRD or ZMA
// file of a crossover tool; or the step or impulse response over time.
class CurveCommand final : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CurveCommand)

public:
    CurveCommand();

    // The unit of a quantity's values, as the outputs name it.
    static QString unit(EnclosureAnalysis::Quantity quantity);
    // Why a quantity cannot be computed, in words.
    static QString missingText(EnclosureAnalysis::Missing missing);

protected:
    QString synopsis() const override;
    QString description() const override;
    void describe(QCommandLineParser &parser) override;
    bool showsUnits() const override { return true; }
    int execute(const QCommandLineParser &parser) override;

private:
    enum class Format
    {
        Text,
        Csv,
        Json,
        Frd,
        Zma
    };

    bool readFrequencies(const QString &text, std::vector<double> &frequencies) const;
    bool readTimes(const QString &text, std::vector<double> &times) const;

    const QCommandLineOption boxOption;
    const QCommandLineOption quantityOption;
    const QCommandLineOption powerOption;
    const QCommandLineOption freqOption;
    const QCommandLineOption velocityLimitOption;
    const QCommandLineOption limitVelocityOption;
    const QCommandLineOption timeOption;
    const QCommandLineOption formatOption;
    const QCommandLineOption keptOption;
    const QCommandLineOption withChainOption;
    ChainOptions chainOptions;
};
