/*
 * Prints one quantity of a project's box. It loads the project, picks a box kind or a kept design,
 * and applies the chain options and command-line overrides to the design. It then asks the
 * design's EnclosureAnalysis for the quantity over a list of frequencies; for step and impulse, it
 * turns the analysis into a time response over a list of times. Every option is checked before the
 * project is read, so a usage error never touches the file. The result goes out as text, CSV or
 * JSON, or is handed to CurveFileWriter for an FRD or ZMA file.
 */
#include "curvecommand.h"

#include "model/enclosureresponse.h"
#include "model/timeresponse.h"
#include "model/xmltext.h"
#include "project/chartcontent.h"
#include "project/curvefilewriter.h"
#include "project/design.h"
#include "project/keptdesign.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// The analysis's own quantity names, then the two time-domain names it does not have. The option's
// help and the usage errors both use this list, so they always name the same choices.
QStringList quantityNames()
{
    QStringList names;
    for (EnclosureAnalysis::Quantity quantity : EnclosureAnalysis::allQuantities)
        names << EnclosureAnalysis::quantityName(quantity);
    names << QStringLiteral("step") << QStringLiteral("impulse");
    return names;
}

} // namespace

// The options are members, so describe registers the same objects that execute later queries.
// --format defaults to "text", so parser.value(formatOption) is "text" when the option is absent.
CurveCommand::CurveCommand()
    : CliCommand(QStringLiteral("curve")),
      boxOption(QStringLiteral("box"),
                tr("The box to analyse: sealed, ported, bandpass or passive."), tr("kind")),
      quantityOption(QStringLiteral("quantity"),
                     tr("What to compute: %1.").arg(quantityNames().join(QLatin1String(", "))),
                     tr("name")),
      powerOption(QStringLiteral("power"),
                  tr("Input power in W, instead of the project's (1 W unless it says "
                     "otherwise)."),
                  tr("watts")),
      freqOption(QStringLiteral("freq"),
                 tr("Comma-separated frequencies in Hz, instead of the window's 201 points "
                    "from 10 Hz to 1 kHz."),
                 tr("list")),
      velocityLimitOption(QStringLiteral("port-velocity-limit"),
                          tr("The port air velocity limit in m/s peak, instead of the "
                             "project's (17 m/s unless it says otherwise)."),
                          tr("m/s")),
      limitVelocityOption(QStringLiteral("limit-port-velocity"),
                          tr("The maximum power and SPL of a vented box keep the port's air "
                             "velocity within the limit too, as when the project asks for it.")),
      timeOption(QStringLiteral("time"),
                 tr("Comma-separated times in ms for the step and impulse responses, instead "
                    "of 401 points from 0 to a length that shows the decay."),
                 tr("list")),
      formatOption(QStringLiteral("format"),
                   tr("Output as text (the default), csv or json; or as an FRD file (quantity "
                      "spl: frequency, dB, phase) or a ZMA file (quantity impedance: "
                      "frequency, ohm, phase) for crossover tools, by default on 48 points "
                      "per octave from 10 Hz to 20 kHz."),
                   tr("format"), QStringLiteral("text")),
      keptOption(QStringLiteral("kept"),
                 tr("A design kept for comparison in the project, by its name, instead of the "
                    "project's own: its box, driver, driver count and input power."),
                 tr("name")),
      withChainOption(QStringLiteral("with-chain"),
                      tr("The relative response with the box's signal chain (its filters and "
                         "equalisers, and room gain), as the window's \"With chain\" shows it; "
                         "the other quantities always include the chain."))
{}

QString CurveCommand::synopsis() const
{
    // The chain options' own synopsis is appended after a space, so the shared options are listed
    // once, in ChainOptions.
    return tr("%1 curve PROJECT (--box KIND | --kept NAME) --quantity NAME [--power W] "
              "[--freq F1,F2,...] [--time T1,T2,...] [--port-velocity-limit M/S] "
              "[--limit-port-velocity] [--with-chain] [--format text|csv|json|frd|zma]")
               .arg(programName()) +
           QLatin1Char(' ') + ChainOptions::synopsis();
}

QString CurveCommand::description() const
{
    return tr("Prints one quantity of a box of the project over frequency: one line per "
              "frequency, the frequency in Hz and the value, in text form. The excursion is in "
              "mm and the port air velocity in m/s, or in in and ft/s with --units imperial. With "
              "--kept the curve is that of a design kept for comparison, at its own input "
              "power unless --power says otherwise. The step and impulse responses are "
              "printed over time instead: the time in ms and the pressure in Pa at 1 m after "
              "the amplifier's voltage steps to that of the input power, or its rate in "
              "Pa/ms.");
}

void CurveCommand::describe(QCommandLineParser &parser)
{
    parser.addOptions({boxOption, quantityOption, powerOption, freqOption, timeOption,
                       velocityLimitOption, limitVelocityOption, formatOption, keptOption,
                       withChainOption});
    // The chain options go into the same parser, and chainOptions.read reads them back from it in
    // execute.
    parser.addOptions(chainOptions.options());
    parser.addPositionalArgument(QStringLiteral("PROJECT"), tr("The project file (.vnp)."));
}

QString CurveCommand::unit(EnclosureAnalysis::Quantity quantity)
{
    // Units in ASCII notation, for the JSON "unit" field and the column header.
    return ChartContent::unitOf(quantity, ChartContent::Notation::Ascii);
}

QString CurveCommand::missingText(EnclosureAnalysis::Missing missing)
{
    using Missing = EnclosureAnalysis::Missing;
    // Each text completes the sentence "cannot compute X for …:" built in execute. None gives an
    // empty string.
    switch (missing) {
    case Missing::None:
        break;
    case Missing::DriverCount:
        return tr("the design has fewer than one driver");
    case Missing::Fs:
        return tr("the driver has no resonance frequency Fs");
    case Missing::Vas:
        return tr("the driver has no equivalent volume Vas");
    case Missing::Qts:
        return tr("the driver has no total Q (Qts)");
    case Missing::Sd:
        return tr("the driver has no cone area Sd");
    case Missing::Re:
        return tr("the driver has no voice coil resistance Re");
    case Missing::BlOrQes:
        return tr("the driver has neither a force factor Bl nor an electrical Q (Qes)");
    case Missing::Qms:
        return tr("the driver has no mechanical Q (Qms), nor a Qts and Qes to work it out "
                  "from");
    case Missing::Xmax:
        return tr("the driver has no maximum excursion Xmax");
    case Missing::Pe:
        return tr("the driver has no power handling Pe");
    case Missing::BoxVolume:
        return tr("a chamber of the box has no volume");
    case Missing::Tuning:
        return tr("the box has no tuning frequency");
    case Missing::LossFactor:
        return tr("the box's loss factor QL is not above 0");
    case Missing::Port:
        return tr("a sealed box has no port");
    case Missing::PortArea:
        return tr("the port has no area (no diameter, or a slot without width)");
    case Missing::InputPower:
        return tr("the input power is not above 0");
    case Missing::Wiring:
        return tr("the series-parallel groups do not divide the drivers evenly");
    case Missing::Isobaric:
        return tr("isobaric pairs need an even number of drivers");
    case Missing::Radiator:
        return tr("the box has no passive radiators, or they lack Sd, Vas, Mms or Qms");
    }
    return QString();
}

namespace {

// The numbers of a comma-separated list, each as readNumber reads it, or the first item
// that is not one (values is then incomplete). Most of a long list is plain numbers: they
// are read without a QString or a locale.
std::optional<QStringView> readList(const QString &text, std::vector<double> &values,
                                    const std::function<bool(double)> &accepted)
{
    // Each item is tried by the fast reader first; only items it rejects go through readNumber,
    // which builds a QString and a locale. For "20,abc", 20 is pushed and "abc" is returned. For
    // "-5" the number is read, but accepted turns it down, so "-5" is returned.
    for (const QStringView item : QStringView(text).split(QLatin1Char(','))) {
        double value = 0;
        const bool read = XmlText::readPlainNumber(item.trimmed(), &value) ||
                          CliCommand::readNumber(item.toString(), &value);
        if (!read || !accepted(value))
            return item.trimmed();
        values.push_back(value);
    }
    return std::nullopt;
}

} // namespace

bool CurveCommand::readFrequencies(const QString &text, std::vector<double> &frequencies) const
{
    // A frequency must be above 0, so "0" is rejected; readTimes below accepts 0 ms.
    const auto wrong = readList(text, frequencies, [](double f) { return f > 0; });
    if (wrong)
        usageError(tr("--freq: '%1' is not a frequency in Hz (a number above 0)").arg(*wrong));
    return !wrong;
}

bool CurveCommand::readTimes(const QString &text, std::vector<double> &times) const
{
    const auto wrong = readList(text, times, [](double t) { return t >= 0; });
    if (wrong)
        usageError(tr("--time: '%1' is not a time in ms (a number not below 0)").arg(*wrong));
    return !wrong;
}

int CurveCommand::execute(const QCommandLineParser &parser)
{
    // All of the command line is checked before the project is loaded, so a wrong option gives
    // Usage without opening the file.
    if (!checkPositional(parser, {QStringLiteral("PROJECT")}))
        return Usage;

    BoxKind kind = BoxKind::Sealed;
    const bool keptChosen = parser.isSet(keptOption);
    // --box can be left out only with --kept. kind then stays Sealed until the kept design's kind
    // replaces it.
    if (!parser.isSet(boxOption) && !keptChosen)
        return usageError(tr("--box is required: sealed, ported, bandpass or passive"));
    if (parser.isSet(boxOption) && !readBoxKind(parser.value(boxOption), &kind))
        return usageError(tr("unknown box '%1': choose sealed, ported, bandpass or passive")
                              .arg(parser.value(boxOption)));

    EnclosureAnalysis::Quantity quantity = EnclosureAnalysis::Quantity::Response;
    const QString quantityList = quantityNames().join(QLatin1String(", "));
    if (!parser.isSet(quantityOption))
        return usageError(tr("--quantity is required: %1").arg(quantityList));
    const QString quantityName = parser.value(quantityOption);
    // The step and impulse responses are drawn over time, from the pressure.
    const bool overTime =
        quantityName == QLatin1String("step") || quantityName == QLatin1String("impulse");
    // For step and impulse, quantity is set to Spl. The format checks then treat them as SPL, and
    // the frequency curve below is still computed on SPL: its Missing check reports what the
    // design lacks before the time response is built.
    if (overTime)
        quantity = EnclosureAnalysis::Quantity::Spl;
    else if (!EnclosureAnalysis::quantityFromName(quantityName, &quantity))
        return usageError(tr("unknown quantity '%1': choose %2").arg(quantityName, quantityList));

    Format format = Format::Text;
    const QString formatName = parser.value(formatOption);
    if (formatName == QLatin1String("csv"))
        format = Format::Csv;
    else if (formatName == QLatin1String("json"))
        format = Format::Json;
    else if (formatName == QLatin1String("frd"))
        format = Format::Frd;
    else if (formatName == QLatin1String("zma"))
        format = Format::Zma;
    else if (formatName != QLatin1String("text"))
        return usageError(
            tr("unknown format '%1': choose text, csv, json, frd or zma").arg(formatName));
    // overTime must be tested here because the time quantities have quantity Spl: without it,
    // "--quantity step --format frd" would pass.
    if (format == Format::Frd && (overTime || quantity != EnclosureAnalysis::Quantity::Spl))
        return usageError(tr("--format frd holds the quantity spl, not '%1'").arg(quantityName));
    if (format == Format::Zma && quantity != EnclosureAnalysis::Quantity::Impedance)
        return usageError(
            tr("--format zma holds the quantity impedance, not '%1'").arg(quantityName));
    // Frequencies and times are exclusive: each belongs to one kind of quantity.
    if (overTime && parser.isSet(freqOption))
        return usageError(
            tr("--quantity %1 is over time: use --time, not --freq").arg(quantityName));
    if (!overTime && parser.isSet(timeOption))
        return usageError(
            tr("--time is for the step and impulse responses, not '%1'").arg(quantityName));

    double power = 0;
    double velocityLimit = 0;
    // power stays 0 unless --power is given. It is filled from the design after loading.
    if (!readPowerOptions(parser, powerOption, velocityLimitOption, &power, &velocityLimit))
        return Usage;
    QString chainError;
    // The chain options are read now, so their errors are usage errors. They are applied only
    // after the kept design (if any) has replaced the project's design.
    if (!chainOptions.read(parser, &chainError))
        return usageError(chainError);

    std::vector<double> frequencies;
    // The frequencies come, in order of priority, from the user's list, from CurveFileWriter's
    // grid for FRD or ZMA, or otherwise from the window's grid of 10 Hz to 1 kHz.
    if (parser.isSet(freqOption)) {
        if (!readFrequencies(parser.value(freqOption), frequencies))
            return Usage;
    } else if (format == Format::Frd || format == Format::Zma) {
        frequencies = CurveFileWriter::frequencyGrid();
    } else {
        // The window's charts: 10 Hz to 1 kHz.
        frequencies = EnclosureResponse::frequencyGrid(10, 1000);
    }
    std::vector<double> times;
    // An empty times list means the default grid, chosen later from the response's shown length.
    if (parser.isSet(timeOption) && !readTimes(parser.value(timeOption), times))
        return Usage;

    Design design;
    QList<KeptDesign> kept;
    const QString path = parser.positionalArguments().constFirst();
    // Kept designs are read only when --kept asks for one.
    if (!loadProject(path, design, keptChosen ? &kept : nullptr))
        return Failure;
    if (keptChosen) {
        const QString name = parser.value(keptOption);
        bool ambiguous = false;
        // A negative index means no design has that name. ambiguous is checked only after a match
        // is found, so duplicate names fail instead of picking one.
        const int index = KeptDesign::indexOf(kept, name, &ambiguous);
        if (index < 0)
            return fail(tr("%1 keeps no design named '%2'").arg(path, name));
        if (ambiguous)
            return fail(tr("%1 keeps several designs named '%2'; rename them in the window")
                            .arg(path, name));
        // A kept entry can be a curve imported from a file; it has no design to analyse.
        if (kept[index].curve)
            return fail(
                tr("'%1' in %2 is a curve imported from a file, not a design").arg(name, path));
        // A kept design has one box: --box may name it, not another.
        if (parser.isSet(boxOption) && kind != kept[index].kind)
            return usageError(tr("the kept design '%1' is a %2 box, not a %3 box")
                                  .arg(name, boxKindName(kept[index].kind), boxKindName(kind)));
        kind = kept[index].kind;
        // The whole design is replaced, so the chain options, the power and the velocity overrides
        // below all apply to the kept design, as they would to the project's own.
        design = kept[index].design;
    }
    if (!chainOptions.apply(design, &chainError))
        return usageError(chainError);
    // Without --power, the design's own input power is used: the kept design's when --kept is
    // given.
    if (!parser.isSet(powerOption))
        power = design.inputPower;
    if (parser.isSet(velocityLimitOption))
        design.portVelocityLimit = velocityLimit;
    if (parser.isSet(limitVelocityOption))
        design.limitPowerByPortVelocity = true;

    // The window's analysis: the same maximum power with the same limits.
    const EnclosureAnalysis analysis = design.analysis(kind, power);
    QList<QPointF> points;
    // Any Missing other than None stops the command with Failure. The message names the kept
    // design or the box kind, whichever was chosen.
    const EnclosureAnalysis::Missing missing = analysis.curve(quantity, frequencies, points);
    if (missing != EnclosureAnalysis::Missing::None)
        return fail(
            keptChosen
                ? tr("cannot compute %1 for the kept design '%2' of %3: %4")
                      .arg(quantityName, parser.value(keptOption), path, missingText(missing))
                : tr("cannot compute %1 for the %2 box of %3: %4")
                      .arg(quantityName, boxKindName(kind), path, missingText(missing)));
    // The chain's value at each frequency is added to the relative response before toShown
    // converts the points.
    if (quantity == EnclosureAnalysis::Quantity::Response && parser.isSet(withChainOption)) {
        for (QPointF &point : points)
            point.ry() += analysis.valueAt(EnclosureAnalysis::Quantity::Chain, point.x());
    }
    // Converts the points into the form they are shown in. For excursion and port velocity, that
    // means metric or imperial units, as --units chose.
    ChartContent::toShown(quantity, points);

    QString columnName = EnclosureAnalysis::quantityName(quantity);
    QString unitName = unit(quantity);
    // The frequency curve is replaced by the time curve. The column is named after the typed
    // quantity, and the unit becomes Pa for step or Pa/ms for impulse.
    if (overTime) {
        const TimeResponse response = TimeResponse::of(analysis);
        if (times.empty())
            times = TimeResponse::timeGrid(response.shownLength());
        const bool step = quantityName == QLatin1String("step");
        points = step ? response.stepCurve(times) : response.impulseCurve(times);
        columnName = quantityName;
        unitName = step ? QStringLiteral("Pa") : QStringLiteral("Pa/ms");
    }
    // Serves as the CSV header's first column and as the JSON key of each point's abscissa.
    const char *abscissa = overTime ? "time" : "frequency";

    switch (format) {
    case Format::Frd:
    case Format::Zma: {
        // CurveFileWriter gets the design, kind, power and frequencies, not the points above, so
        // the --with-chain sum and toShown's conversion do not reach FRD or ZMA output.
        const QByteArray out = CurveFileWriter::contents(
            design, kind, power,
            format == Format::Frd ? CurveFileWriter::Kind::Frd : CurveFileWriter::Kind::Zma,
            frequencies, QDateTime::currentDateTimeUtc());
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        break;
    }
    case Format::Text:
    case Format::Csv: {
        // number()'s text, written in one go.
        QByteArray out;
        // Only CSV has a header, for example "frequency,spl" or "time,step"; text output is bare
        // number pairs.
        if (format == Format::Csv)
            out += abscissa + QByteArray(",") + columnName.toUtf8() + '\n';
        // Reserves an estimated 24 bytes per point, so a long list is not grown step by step.
        out.reserve(out.size() + points.size() * 24);
        const char separator = format == Format::Csv ? ',' : ' ';
        for (const QPointF &point : points) {
            XmlText::appendNumber(out, point.x());
            out += separator;
            XmlText::appendNumber(out, point.y());
            out += '\n';
        }
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        break;
    }
    case Format::Json: {
        // Each point becomes {abscissa: x, "value": y}, numbers rounded by jsonNumber, with NaN
        // and infinity as null.
        QJsonArray values;
        for (const QPointF &point : points)
            values.append(QJsonObject{{QLatin1String(abscissa), jsonNumber(point.x())},
                                      {QStringLiteral("value"), jsonNumber(point.y())}});
        // The metadata records what was computed: the box kind, the quantity's column name and
        // unit, the units system, the power actually used and the driver count. "kept" is added
        // only when a kept design was chosen.
        QJsonObject root{{QStringLiteral("box"), boxKindName(kind)},
                         {QStringLiteral("quantity"), columnName},
                         {QStringLiteral("unit"), unitName},
                         {QStringLiteral("units"), Units::name(Units::current())},
                         {QStringLiteral("power"), jsonNumber(power)},
                         {QStringLiteral("drivers"), design.driverCount},
                         {QStringLiteral("points"), values}};
        if (keptChosen)
            root.insert(QStringLiteral("kept"), parser.value(keptOption));
        // The compact JSON is one line, and print adds its line end.
        print(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
        break;
    }
    }
    return Success;
}
