/*
 * Reads and applies the signal-chain and wiring options shared by commands. read parses --filter,
 * --no-chain, --wiring, --isobaric and --series-resistance into members and checks what needs no
 * project. apply then changes a loaded Design and checks the limits that depend on it: stages per
 * chain, driver count and parity. read must run before apply, because apply uses only the stored
 * values. StageText parse errors are turned into sentences that quote the failing --filter text.
 */
#include "chainoptions.h"

#include "clicommand.h"
#include "project/design.h"
#include "project/stagetext.h"

#include <QCommandLineParser>

namespace {

// The field named in "the %1 '%2' is not a number" messages.
QString fieldName(StageText::Error::Field field)
{
    switch (field) {
    case StageText::Error::Order:
        return ChainOptions::tr("order");
    case StageText::Error::Frequency:
        return ChainOptions::tr("frequency");
    case StageText::Error::Q:
        return ChainOptions::tr("Q");
    case StageText::Error::Gain:
        return ChainOptions::tr("gain");
    case StageText::Error::F0:
        return ChainOptions::tr("F0");
    case StageText::Error::Q0:
        return ChainOptions::tr("Q0");
    case StageText::Error::Fp:
        return ChainOptions::tr("FP");
    case StageText::Error::Qp:
        return ChainOptions::tr("QP");
    }
    return QString();
}

QString problemText(const SignalStage &stage, SignalStage::Problem problem)
{
    switch (problem) {
    case SignalStage::Problem::None:
        break;
    case SignalStage::Problem::Order:
        // The order message depends on the family. For example, linkwitz-riley with order 3
        // reports the 2, 4 or 8 rule.
        if (stage.family == SignalStage::Family::LinkwitzRiley)
            return ChainOptions::tr("a Linkwitz-Riley filter has order 2, 4 or 8");
        if (stage.family == SignalStage::Family::Bessel)
            return ChainOptions::tr("a Bessel filter has order 2");
        return ChainOptions::tr("a Butterworth filter has an order from 1 to 8");
    case SignalStage::Problem::Frequency:
        return ChainOptions::tr("a frequency must be above 0 and at most %1 Hz")
            .arg(CliCommand::number(SignalStage::maxFrequency));
    case SignalStage::Problem::Q:
        return ChainOptions::tr("a Q must be above 0 and at most %1")
            .arg(CliCommand::number(SignalStage::maxQ));
    case SignalStage::Problem::Gain:
        // Room gain may only be from 0 to maxRoomGain. Every other type gets the symmetric EQ
        // range.
        if (stage.type == SignalStage::Type::RoomGain)
            return ChainOptions::tr("the room's gain must be from 0 to %1 dB")
                .arg(CliCommand::number(SignalStage::maxRoomGain));
        return ChainOptions::tr("the gain must be from -%1 to %1 dB")
            .arg(CliCommand::number(SignalStage::maxEqGain));
    }
    return QString();
}

// Why a stage text is wrong, naming it.
QString stageError(const QString &text, const StageText::Error &error)
{
    QString reason;
    switch (error.kind) {
    case StageText::Error::None:
        break;
    case StageText::Error::Type:
        reason =
            ChainOptions::tr("'%1' is no stage type: use hp, lp, lt, peq or room").arg(error.token);
        break;
    case StageText::Error::FieldCount:
        reason =
            ChainOptions::tr("this stage takes %1 fields separated by ':'").arg(error.expected);
        break;
    case StageText::Error::Family:
        reason = ChainOptions::tr("'%1' is no filter: use butterworth, linkwitz-riley or bessel")
                     .arg(error.token);
        break;
    case StageText::Error::Number:
        reason = ChainOptions::tr("the %1 '%2' is not a number")
                     .arg(fieldName(error.field), error.token);
        break;
    case StageText::Error::Stage: {
        SignalStage stage;
        // The numbers read; only the stage's own check failed: read its family again.
        const QStringList fields = text.split(QLatin1Char(':'));
        if (fields.size() > 1)
            StageText::familyFromName(fields[1].trimmed().toLower(), &stage.family);
        // problemText checks the type only for RoomGain, so any other type is set to HighPass,
        // which selects the EQ gain message.
        stage.type = fields.front().trimmed().toLower() == QLatin1String("room")
                         ? SignalStage::Type::RoomGain
                         : SignalStage::Type::HighPass;
        reason = problemText(stage, error.problem);
        break;
    }
    }
    // For example: "--filter 'hp:foo:2:80': 'foo' is no filter: use butterworth, linkwitz-riley or
    // bessel".
    return ChainOptions::tr("--filter '%1': %2").arg(text, reason);
}

} // namespace

ChainOptions::ChainOptions()
    : filterOption(QStringLiteral("filter"),
                   tr("A stage after the project's own chain; repeat for more, in order. %1")
                       .arg(stageHelp()),
                   tr("stage")),
      noChainOption(QStringLiteral("no-chain"), tr("Leave out the project's own chain.")),
      wiringOption(QStringLiteral("wiring"),
                   tr("How the drivers are wired: parallel, series, or SxP (S in series, P "
                      "such groups in parallel, S*P drivers)."),
                   tr("wiring")),
      isobaricOption(QStringLiteral("isobaric"),
                     tr("Mount the drivers in isobaric pairs (an even number of them).")),
      resistanceOption(QStringLiteral("series-resistance"),
                       tr("The amplifier's output resistance and the cable's, in ohms."),
                       tr("ohms"))
{}

QList<QCommandLineOption> ChainOptions::options() const
{
    return {filterOption, noChainOption, wiringOption, isobaricOption, resistanceOption};
}

QString ChainOptions::synopsis()
{
    return QStringLiteral("[--filter STAGE]... [--no-chain] [--wiring parallel|series|SxP] "
                          "[--isobaric] [--series-resistance OHMS]");
}

QString ChainOptions::stageHelp()
{
    return tr("STAGE is hp:butterworth:ORDER:HZ (orders 1 to 8), hp:linkwitz-riley:ORDER:HZ "
              "(2, 4, 8), hp:bessel:2:HZ, the same with lp: for a low pass, lt:F0:Q0:FP:QP (a "
              "Linkwitz transform), peq:HZ:Q:DB (a peaking EQ) or room:HZ:DB (room gain).");
}

bool ChainOptions::read(const QCommandLineParser &parser, QString *error)
{
    // Every member is set afresh and extra is cleared, so repeated calls do not add up stages.
    noChain = parser.isSet(noChainOption);
    extra.stages.clear();
    for (const QString &text : parser.values(filterOption)) {
        SignalStage stage;
        StageText::Error stageProblem;
        // Parsing stops at the first bad stage, and its text is quoted in the error.
        if (!StageText::read(text, &stage, &stageProblem)) {
            *error = stageError(text, stageProblem);
            return false;
        }
        extra.stages.push_back(stage);
    }
    // Only the extra stages are counted here. apply adds each chain's own stages to the count.
    if (int(extra.stages.size()) > Design::maxStages) {
        *error = tr("--filter: at most %1 stages").arg(Design::maxStages);
        return false;
    }
    wiringSet = parser.isSet(wiringOption);
    // readLayout fills both wiring and groups. groups is kept only to check an SxP layout against
    // the driver count in apply.
    if (wiringSet && !StageText::readLayout(parser.value(wiringOption), &wiring, &groups)) {
        *error = tr("--wiring '%1': use parallel, series or SxP such as 2x2")
                     .arg(parser.value(wiringOption));
        return false;
    }
    isobaric = parser.isSet(isobaricOption);
    resistanceSet = parser.isSet(resistanceOption);
    // The range is inclusive, from 0 up to Wiring::maxSeriesResistance.
    if (resistanceSet && (!CliCommand::readNumber(parser.value(resistanceOption), &resistance) ||
                          resistance < 0 || resistance > Wiring::maxSeriesResistance)) {
        *error = tr("--series-resistance '%1': a resistance from 0 to %2 ohms")
                     .arg(parser.value(resistanceOption),
                          CliCommand::number(Wiring::maxSeriesResistance));
        return false;
    }
    return true;
}

bool ChainOptions::apply(Design &design, QString *error) const
{
    // The extra stages go after each chain's own stages, or replace them with --no-chain. A chain
    // over the limit stops the loop, with the earlier chains already changed.
    for (SignalChain &chain : design.chains) {
        if (noChain)
            chain.stages.clear();
        if (int(chain.stages.size() + extra.stages.size()) > Design::maxStages) {
            *error = tr("--filter: at most %1 stages with the project's").arg(Design::maxStages);
            return false;
        }
        chain.stages.insert(chain.stages.end(), extra.stages.begin(), extra.stages.end());
    }
    if (wiringSet) {
        // An SxP layout must cover every driver. 2x2 fits 4 drivers, but with 6 it gives "--wiring
        // 2x2 is for 4 drivers; the project has 6".
        if (wiring.layout == Wiring::Layout::SeriesParallel &&
            wiring.seriesCount * groups != design.driverCount) {
            *error = tr("--wiring %1x%2 is for %3 drivers; the project has %4")
                         .arg(wiring.seriesCount)
                         .arg(groups)
                         .arg(wiring.seriesCount * groups)
                         .arg(design.driverCount);
            return false;
        }
        // Only the layout and the series count are stored in the design; the group count is not.
        design.wiring.layout = wiring.layout;
        design.wiring.seriesCount = wiring.seriesCount;
    }
    if (isobaric) {
        // An odd driver count, such as 3, cannot form isobaric pairs and is refused.
        if (design.driverCount % 2 != 0) {
            *error = tr("--isobaric needs an even number of drivers; the project has %1")
                         .arg(design.driverCount);
            return false;
        }
        // An existing isobaric mounting is left as it is, and only a non-isobaric one is changed
        // to Compound.
        if (!design.wiring.isIsobaric())
            design.wiring.mounting = Wiring::Mounting::Compound;
    }
    // The resistance is set whether or not the wiring was changed above.
    if (resistanceSet)
        design.wiring.seriesResistance = resistance;
    return true;
}
