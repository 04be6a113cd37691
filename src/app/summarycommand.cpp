/*
 * Loads a project, applies the command line's chain, power, velocity-limit and build options to
 * it, and gathers each requested box's figures into one JSON object per box with boxFigures. That
 * JSON is the single source for both outputs: the json format prints it compactly, and the text
 * format walks it in the fixed key orders below. The text format flattens nested objects into
 * dash-joined names such as "port-slot-width", whose last segment picks the unit. Kept designs go
 * through the same boxFigures and printFigures path. A box is summarised only when its response
 * computes: execute fails the whole command for a project box, while keptFigures marks a kept one
 * as not computed.
 */
#include "summarycommand.h"

#include "model/portfit.h"
#include "model/unitsystem.h"
#include "project/chartcontent.h"
#include "project/design.h"
#include "project/keptdesign.h"
#include "project/radiatorcheck.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Whether the response of a box can be drawn: zero driver parameters or chamber sizes
// give levels that are not numbers.
bool responseComputes(const Design &design, BoxKind kind)
{
    // Same 10 Hz to 1 kHz chart as boxFigures, so a box passes here exactly when its summary curve
    // has numbers; an empty curve also counts as not computable.
    const QList<QPointF> points =
        ChartContent::of(design, kind, ChartContent::Quantity::Response, 10, 1000).points;
    return !points.isEmpty() && std::all_of(points.begin(), points.end(),
                                            [](const QPointF &p) { return std::isfinite(p.y()); });
}

// The units of the figures in the text form; the JSON form leaves them to its keys and
// its "units".
QString unitOf(const QString &key)
{
    using Measure = Units::Measure;
    // Receives only the last dash segment of a printed key, so "port-length" and
    // "fit-suggestion-diameter" both get the length unit. Keys such as "count", "end" or "keep"
    // fall through to an empty unit and print bare.
    if (key == QLatin1String("f3") || key == QLatin1String("f3high") ||
        key == QLatin1String("fb") || key == QLatin1String("resonance") ||
        key == QLatin1String("max_boost_frequency") || key == QLatin1String("fs"))
        return QStringLiteral("Hz");
    if (key == QLatin1String("added"))
        return QStringLiteral("g");
    if (key == QLatin1String("excursion_limit_power"))
        return QStringLiteral("W");
    if (key == QLatin1String("max_boost"))
        return QStringLiteral("dB");
    if (key == QLatin1String("volume") || key == QLatin1String("sealed") ||
        key == QLatin1String("ported"))
        return Units::unit(Measure::Volume, Units::Notation::Ascii);
    if (key == QLatin1String("diameter") || key == QLatin1String("length") ||
        key == QLatin1String("width") || key == QLatin1String("height"))
        return Units::unit(Measure::Length, Units::Notation::Ascii);
    if (key == QLatin1String("longest"))
        return Units::unit(Measure::Length, Units::Notation::Ascii);
    if (key == QLatin1String("power"))
        return QStringLiteral("W");
    if (key == QLatin1String("velocity") || key == QLatin1String("limit"))
        return Units::unit(Measure::Velocity, Units::Notation::Ascii);
    return QString();
}

// These three helpers convert the internal litres, centimetres and metres per second into the
// shown unit system, so JSON numbers and text lines follow the current units alike.
QJsonValue volume(double litres)
{
    return CliCommand::jsonNumber(Units::toShown(Units::Measure::Volume, litres));
}

QJsonValue length(double centimetres)
{
    return CliCommand::jsonNumber(Units::toShown(Units::Measure::Length, centimetres));
}

QJsonValue speed(double metresPerSecond)
{
    return CliCommand::jsonNumber(Units::toShown(Units::Measure::Velocity, metresPerSecond));
}

// The order of the text form's lines, the JSON object's keys being sorted.
const char *const boxKeys[] = {"f3",
                               "f3high",
                               "volume",
                               "sealed",
                               "ported",
                               "fb",
                               "port",
                               "radiator",
                               "fit",
                               "max_boost",
                               "max_boost_frequency",
                               "port_resonance_warning"};
// Text order of the nested port object. "slot" is last because it expands into width and height
// lines or disappears.
const char *const portKeys[] = {"count", "diameter", "keep", "length", "end", "resonance", "slot"};
// "warnings" is an array in the JSON; printFigures joins it into one comma-separated word list.
const char *const radiatorKeys[] = {"count", "fs", "added", "excursion_limit_power", "warnings"};
// "missing" exists only for the cannot-compute outcome, and "suggestion" only ever holds an object
// or null; printFit handles both.
const char *const fitKeys[] = {"fits",    "velocity", "limit",     "longest",
                               "problem", "missing",  "suggestion"};
// The suggested port's lines, in the order they are printed under "fit-suggestion-".
const char *const suggestionKeys[] = {"count", "diameter", "length", "velocity", "slot"};

// Found maps to an empty string, and so does any value outside the listed cases, via the return
// after the switch.
QString outcomeName(PortFit::Outcome outcome)
{
    switch (outcome) {
    case PortFit::Outcome::Found:
        break;
    case PortFit::Outcome::TooLoud:
        return QStringLiteral("too-loud");
    case PortFit::Outcome::TooLong:
        return QStringLiteral("too-long");
    case PortFit::Outcome::Unknown:
        return QStringLiteral("cannot-compute");
    }
    return QString();
}

// Null rather than zero sizes when the port is round, so printFit writes no slot lines for it at
// all.
QJsonValue slotOf(bool slot, double width, double height)
{
    if (!slot)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("width"), length(width)},
                       {QStringLiteral("height"), length(height)}};
}

// The passive radiators: their count, their resonance with the added mass (the notch), the
// added mass, the input power at which they reach Xmax above Fb/2 (none when they never
// do), and the warnings of the tab by name.
QJsonObject radiatorFigures(const Design &design)
{
    // The radiator itself gives count, Fs and added mass; RadiatorCheck gives the warnings and the
    // power limit.
    const PassiveRadiator &radiator = design.passiveRadiatorBox.getRadiator();
    const RadiatorCheck check = RadiatorCheck::of(design);
    QJsonArray warnings;
    if (check.addedNegative)
        warnings.append(QStringLiteral("added-negative"));
    if (check.addedAboveLimit)
        warnings.append(QStringLiteral("added-above-limit"));
    if (check.displacementShort)
        warnings.append(QStringLiteral("displacement-short"));
    if (check.excursionExceeded)
        warnings.append(QStringLiteral("excursion"));
    // A non-finite limit means Xmax is never reached; JSON cannot hold infinity, so it becomes
    // null and prints as "none".
    const double limit = check.excursionLimitPower;
    // Fs and the added mass are not unit-converted: they stay in Hz and g in both units systems.
    return QJsonObject{
        {QStringLiteral("count"), double(radiator.getCount())},
        {QStringLiteral("fs"), CliCommand::jsonNumber(radiator.resonance())},
        {QStringLiteral("added"), CliCommand::jsonNumber(radiator.getAddedMass())},
        {QStringLiteral("excursion_limit_power"),
         std::isfinite(limit) ? CliCommand::jsonNumber(limit) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("warnings"), warnings}};
}

// Whether the box's port is quiet enough and fits, and the port that can be built.
QJsonObject fitFigures(const PortFit::Result &fit)
{
    // The current port's own figures are always present, whatever the outcome, so a user sees the
    // velocity that failed and the limit.
    QJsonObject figures{{QStringLiteral("fits"), fit.currentFits()},
                        {QStringLiteral("velocity"), speed(fit.currentVelocity)},
                        {QStringLiteral("limit"), speed(fit.limit)},
                        {QStringLiteral("longest"), length(fit.longest)}};
    // A found port gives a null problem and a suggestion object; any other outcome gives a problem
    // name and a null suggestion, plus the missing input's name when the outcome is Unknown.
    if (fit.found()) {
        const PortFit::Port &port = fit.port;
        figures.insert(QStringLiteral("problem"), QJsonValue(QJsonValue::Null));
        figures.insert(QStringLiteral("suggestion"),
                       QJsonObject{{QStringLiteral("count"), double(port.count)},
                                   {QStringLiteral("diameter"), length(port.diameter)},
                                   {QStringLiteral("length"), length(port.length)},
                                   {QStringLiteral("velocity"), speed(port.velocity)},
                                   {QStringLiteral("slot"),
                                    slotOf(port.slot, port.slotWidth, port.slotHeight)}});
    } else {
        figures.insert(QStringLiteral("problem"), outcomeName(fit.outcome));
        figures.insert(QStringLiteral("suggestion"), QJsonValue(QJsonValue::Null));
        if (fit.outcome == PortFit::Outcome::Unknown)
            figures.insert(QStringLiteral("missing"), EnclosureAnalysis::missingName(fit.missing));
    }
    return figures;
}

// How JSON values read in the text form: null is "none", booleans are 1 or 0, strings as they are,
// and numbers through CliCommand::number.
QString valueText(const QJsonValue &value)
{
    if (value.isNull())
        return QStringLiteral("none");
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (value.isString())
        return value.toString();
    return CliCommand::number(value.toDouble());
}

// The unit is added only to a value that exists. For example, "fb" with 35 prints "fb 35 Hz",
// while a null "fb" prints just "fb none".
void printLine(const QString &key, const QJsonValue &value)
{
    QString line = key + QLatin1Char(' ') + valueText(value);
    if (const QString unit = unitOf(key.section(QLatin1Char('-'), -1));
        !unit.isEmpty() && !value.isNull())
        line += QLatin1Char(' ') + unit;
    CliCommand::print(line);
}

} // namespace

// The format option defaults to "text", so parser.value returns "text" when --format is absent,
// and execute's check accepts it.
SummaryCommand::SummaryCommand()
    : CliCommand(QStringLiteral("summary")),
      boxOption(
          QStringLiteral("box"),
          tr("Only this box: sealed, ported, bandpass or passive (default: the first three)."),
          tr("kind")),
      powerOption(QStringLiteral("power"),
                  tr("Input power in W, instead of the project's (1 W unless it says "
                     "otherwise)."),
                  tr("watts")),
      velocityLimitOption(QStringLiteral("port-velocity-limit"),
                          tr("The port air velocity limit in m/s peak, instead of the "
                             "project's (17 m/s unless it says otherwise)."),
                          tr("m/s")),
      formatOption(QStringLiteral("format"), tr("Output as text (the default) or json."),
                   tr("format"), QStringLiteral("text"))
{}

// The chain options contribute their own part of the synopsis, appended after the command's fixed
// options.
QString SummaryCommand::synopsis() const
{
    return tr("%1 summary PROJECT [--box KIND] [--power W] [--port-velocity-limit M/S] "
              "[--wall CM] [--shape cube|golden|1.26|W:H:D] [--format text|json]")
               .arg(programName()) +
           QLatin1Char(' ') + ChainOptions::synopsis();
}

QString SummaryCommand::description() const
{
    return tr("Prints the figures of the project's boxes as the window shows them: the "
              "response's -3 dB points in Hz, the volumes in L, the tuning in Hz, the "
              "port in cm with its end correction, pipe resonance in Hz and kept diameter, "
              "and whether the port fits the box with its peak air velocity (m/s) within the "
              "limit, with a port that can be built when it does not; then the box to build: "
              "net and gross volume, inner and outer dimensions, the wall, what the drivers, "
              "ports and bracing take from the inside, the panels to cut, and why the box "
              "cannot be built as it stands. With --units imperial the volumes are in ft3, the "
              "port and the box in in and the velocities in ft/s. The designs kept for "
              "comparison follow the boxes, each with its name, driver, driver count, input "
              "power and figures.");
}

// The chain and build options are registered here, beside the command's own four, so that execute
// can read all of them from the same parser.
void SummaryCommand::describe(QCommandLineParser &parser)
{
    parser.addOptions({boxOption, powerOption, velocityLimitOption, formatOption});
    parser.addOptions(chainOptions.options());
    parser.addOptions(build.options());
    parser.addPositionalArgument(QStringLiteral("PROJECT"), tr("The project file (.vnp)."));
}

// Builds the figures of one box kind of a design. It is used for the project's boxes and for kept
// designs alike, so both print the same keys.
QJsonObject SummaryCommand::boxFigures(const Design &design, BoxKind kind)
{
    QJsonObject figures{{QStringLiteral("box"), boxKindName(kind)}};
    // The window's response chart: 10 Hz to 1 kHz.
    const QList<QPointF> points =
        ChartContent::of(design, kind, ChartContent::Quantity::Response, 10, 1000).points;
    // Only a band-pass response has a passband, so only it asks cutoffsOf for an upper -3 dB point
    // and gets an "f3high" key.
    const bool passband = kind == BoxKind::BandPass;
    const ChartContent::Cutoffs cutoffs =
        ChartContent::cutoffsOf(points, ChartContent::cutoffLevel, passband);
    // A point the curve does not pass is at 1 Hz, left of the chart: none.
    const auto found = [](double frequency) {
        // Any frequency at or below 1 Hz is taken as "not crossed" and becomes null.
        return frequency > 1.0 ? jsonNumber(frequency) : QJsonValue(QJsonValue::Null);
    };
    figures.insert(QStringLiteral("f3"), found(cutoffs.low));
    if (passband)
        figures.insert(QStringLiteral("f3high"), found(cutoffs.high));
    // A generic lambda, used for both the ported and the band-pass box through the same getters.
    // "length" is the effective port length, and "end" is the end correction as a bare number.
    const auto port = [](const auto &box) {
        QJsonValue slot(QJsonValue::Null);
        if (box.getSlotActivated())
            slot = QJsonObject{{QStringLiteral("width"), length(box.getSlotWidth())},
                               {QStringLiteral("height"), length(box.getSlotHeight())}};
        const std::optional<double> resonance = box.pipeResonance();
        return QJsonObject{{QStringLiteral("count"), double(box.getPortNumber())},
                           {QStringLiteral("diameter"), length(box.getPortDiam())},
                           {QStringLiteral("length"), length(box.getEffectivePortLen())},
                           {QStringLiteral("end"), jsonNumber(box.getEndCorrection())},
                           {QStringLiteral("resonance"),
                            resonance ? jsonNumber(*resonance) : QJsonValue(QJsonValue::Null)},
                           {QStringLiteral("keep"), box.getKeepDiam()},
                           {QStringLiteral("slot"), slot}};
    };
    // Each kind adds only its own keys; printFigures skips the ones a kind lacks, so a sealed box
    // prints no "fb" or "port" line.
    switch (kind) {
    case BoxKind::Sealed:
        figures.insert(QStringLiteral("volume"), volume(design.sealedBox.getVolume()));
        break;
    case BoxKind::Ported:
        figures.insert(QStringLiteral("volume"), volume(design.portedBox.getBoxVolume()));
        figures.insert(QStringLiteral("fb"), jsonNumber(design.portedBox.getResFreq()));
        figures.insert(QStringLiteral("port"), port(design.portedBox));
        figures.insert(QStringLiteral("fit"), fitFigures(*design.portFit(kind)));
        break;
    case BoxKind::BandPass:
        figures.insert(QStringLiteral("sealed"), volume(design.bandPassBox.getSealedVolume()));
        figures.insert(QStringLiteral("ported"), volume(design.bandPassBox.getPortedVolume()));
        figures.insert(QStringLiteral("fb"), jsonNumber(design.bandPassBox.getPortedResFreq()));
        figures.insert(QStringLiteral("port"), port(design.bandPassBox));
        figures.insert(QStringLiteral("fit"), fitFigures(*design.portFit(kind)));
        break;
    case BoxKind::PassiveRadiator:
        figures.insert(QStringLiteral("volume"), volume(design.passiveRadiatorBox.getBoxVolume()));
        figures.insert(QStringLiteral("fb"), jsonNumber(design.passiveRadiatorBox.tuning()));
        figures.insert(QStringLiteral("radiator"), radiatorFigures(design));
        break;
    }
    const SignalChain &chain = design.chain(kind);
    // The boost is searched over the chart's frequency grid. Its frequency is null unless some
    // boost above 0 dB was found.
    const SignalChain::Boost boost = chain.maxBoost(ChartContent::frequencyGrid());
    figures.insert(QStringLiteral("max_boost"), jsonNumber(boost.decibels));
    figures.insert(QStringLiteral("max_boost_frequency"),
                   boost.decibels > 0 ? jsonNumber(boost.frequency) : QJsonValue(QJsonValue::Null));
    // A port's pipe resonance is heard once the chain's low pass lets it through.
    if (kind != BoxKind::Sealed && chain.hasLowPass()) {
        const std::optional<double> resonance = kind == BoxKind::Ported
                                                    ? design.portedBox.pipeResonance()
                                                    : design.bandPassBox.pipeResonance();
        // True only when the port has a pipe resonance and the chain's low-pass frequency lies
        // above it. A port without a resonance gives false.
        figures.insert(QStringLiteral("port_resonance_warning"),
                       resonance.has_value() && chain.lowPassFrequency() > *resonance);
    }
    // Adds the build figures to the same object; printFigures hands the whole object to
    // BuildSummary::print after the box lines.
    BuildSummary::addTo(figures, design, kind);
    return figures;
}

// "box ported", then one line per figure ("fb 35 Hz", "port-length 15 cm"); a figure
// without a value reads "none".
void SummaryCommand::printFigures(const QJsonObject &figures)
{
    // The box name comes first; the boxKeys loop then prints only the keys this kind's object
    // contains.
    print(QLatin1String("box ") + figures.value(QLatin1String("box")).toString());
    for (const char *key : boxKeys) {
        const QString name = QLatin1String(key);
        if (!figures.contains(name))
            continue;
        // The fit object has its own key order and suggestion sub-object, so it is printed by
        // printFit.
        if (name == QLatin1String("fit")) {
            printFit(figures.value(name).toObject());
            continue;
        }
        // A design without a boost reads as before the chain.
        if (name.startsWith(QLatin1String("max_boost")) &&
            figures.value(QLatin1String("max_boost")).toDouble() == 0)
            continue;
        // Array values become one comma-joined word, with an empty list reading "none", for
        // example "radiator-warnings added-negative,excursion". Other radiator values print as
        // they are.
        if (name == QLatin1String("radiator")) {
            const QJsonObject radiator = figures.value(name).toObject();
            for (const char *radiatorKey : radiatorKeys) {
                const QJsonValue value = radiator.value(QLatin1String(radiatorKey));
                QStringList words;
                for (const QJsonValue &word : value.toArray())
                    words << word.toString();
                printLine(QLatin1String("radiator-") + QLatin1String(radiatorKey),
                          value.isArray()
                              ? QJsonValue(words.isEmpty() ? QStringLiteral("none")
                                                           : words.join(QLatin1Char(',')))
                              : value);
            }
            continue;
        }
        // Every remaining key except "port" is a flat value and prints as one line.
        if (name != QLatin1String("port")) {
            printLine(name, figures.value(name));
            continue;
        }
        // A slot object splits into "port-slot-width" and "port-slot-height". A null slot prints
        // nothing, but any other null port value, such as the resonance, prints "none".
        const QJsonObject port = figures.value(name).toObject();
        for (const char *portKey : portKeys) {
            const QString prefix = QLatin1String("port-") + QLatin1String(portKey);
            const QJsonValue value = port.value(QLatin1String(portKey));
            if (value.isObject()) {
                const QJsonObject slot = value.toObject();
                printLine(prefix + QLatin1String("-width"), slot.value(QLatin1String("width")));
                printLine(prefix + QLatin1String("-height"), slot.value(QLatin1String("height")));
            } else if (!value.isNull() || QLatin1String(portKey) != QLatin1String("slot")) {
                printLine(prefix, value);
            }
        }
    }
    // The build figures come after all the box lines and before the next box's blank line.
    BuildSummary::print(figures);
}

// "fit-fits 0", "fit-velocity 23.1 m/s", ..., then the suggestion's lines
// ("fit-suggestion-count 2") or "fit-suggestion none".
void SummaryCommand::printFit(const QJsonObject &fit)
{
    // The value is read before the contains check, but only keys actually present are printed, so
    // "fit-missing" appears only for a cannot-compute outcome.
    for (const char *key : fitKeys) {
        const QString name = QLatin1String(key);
        const QString prefix = QLatin1String("fit-") + name;
        const QJsonValue value = fit.value(name);
        if (!fit.contains(name))
            continue;
        // A null suggestion prints the single line "fit-suggestion none"; every other fit key is a
        // flat value.
        if (name != QLatin1String("suggestion") || value.isNull()) {
            printLine(prefix, value);
            continue;
        }
        const QJsonObject suggestion = value.toObject();
        for (const char *suggestionKey : suggestionKeys) {
            const QString line = prefix + QLatin1Char('-') + QLatin1String(suggestionKey);
            const QJsonValue item = suggestion.value(QLatin1String(suggestionKey));
            // Only the suggestion's slot is an object. A null slot, meaning a round port, is
            // skipped rather than printed as "none".
            if (item.isObject()) {
                printLine(line + QLatin1String("-width"),
                          item.toObject().value(QLatin1String("width")));
                printLine(line + QLatin1String("-height"),
                          item.toObject().value(QLatin1String("height")));
            } else if (!item.isNull()) {
                printLine(line, item);
            }
        }
    }
}

// Every option is checked before the project is read, so usage errors need no file. The chain is
// then applied to the loaded design, the power and limit overrides follow, and the build options
// come last.
int SummaryCommand::execute(const QCommandLineParser &parser)
{
    if (!checkPositional(parser, {QStringLiteral("PROJECT")}))
        return Usage;

    // Without --box the passive radiator box is left out; only "--box passive" summarises it.
    QList<BoxKind> kinds{BoxKind::Sealed, BoxKind::Ported, BoxKind::BandPass};
    if (parser.isSet(boxOption)) {
        // Only a placeholder; readBoxKind overwrites it on success, and the command stops on
        // failure.
        BoxKind kind = BoxKind::Sealed;
        if (!readBoxKind(parser.value(boxOption), &kind))
            return usageError(tr("unknown box '%1': choose sealed, ported, bandpass or passive")
                                  .arg(parser.value(boxOption)));
        kinds = {kind};
    }
    const QString format = parser.value(formatOption);
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return usageError(tr("unknown format '%1': choose text or json").arg(format));
    // These values are used only where the matching option is set; otherwise each design keeps its
    // own.
    double power = 0;
    double velocityLimit = 0;
    if (!readPowerOptions(parser, powerOption, velocityLimitOption, &power, &velocityLimit))
        return Usage;
    QString chainError;
    if (!chainOptions.read(parser, &chainError))
        return usageError(chainError);

    Design design;
    QList<KeptDesign> kept;
    const QString path = parser.positionalArguments().constFirst();
    if (!loadProject(path, design, &kept))
        return Failure;
    if (!chainOptions.apply(design, &chainError))
        return usageError(chainError);
    if (parser.isSet(powerOption))
        design.inputPower = power;
    if (parser.isSet(velocityLimitOption))
        design.portVelocityLimit = velocityLimit;
    if (QString error; !build.apply(parser, design, &error))
        return usageError(error);

    // The kept designs after the boxes, those of the chosen kind only; each at its own
    // power and limit unless the options set them for all.
    QJsonArray keptList;
    // The loop variable is a copy, so the overrides never reach the loaded list. Kept designs get
    // only the power and limit overrides; the chain and build options change the project's design
    // alone.
    for (KeptDesign entry : std::as_const(kept)) {
        if (entry.curve || !kinds.contains(entry.kind))
            continue; // an imported curve is no design to sum up
        if (parser.isSet(powerOption))
            entry.design.inputPower = power;
        if (parser.isSet(velocityLimitOption))
            entry.design.portVelocityLimit = velocityLimit;
        keptList.append(keptFigures(entry));
    }

    QJsonArray boxes;
    for (BoxKind kind : std::as_const(kinds)) {
        // One box whose response cannot be computed fails the whole command before anything is
        // printed, with no partial output.
        if (!responseComputes(design, kind))
            return fail(tr("cannot summarise the %1 box of %2: its response cannot be computed; "
                           "the driver needs Fs, Vas and Qts above 0, and the box its volumes "
                           "and tuning above 0")
                            .arg(boxKindName(kind), path));
        boxes.append(boxFigures(design, kind));
    }

    // The JSON form is one compact line holding the driver count, the unit system's name, the
    // power, the boxes and the kept designs.
    if (format == QLatin1String("json")) {
        const QJsonObject root{{QStringLiteral("drivers"), design.driverCount},
                               {QStringLiteral("units"), Units::name(Units::current())},
                               {QStringLiteral("power"), jsonNumber(design.inputPower)},
                               {QStringLiteral("boxes"), boxes},
                               {QStringLiteral("kept"), keptList}};
        print(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
        return Success;
    }
    // In the text form "power" goes through printLine to get its W unit. Each box and each kept
    // design is preceded by an empty line.
    print(QLatin1String("drivers ") + QString::number(design.driverCount));
    printLine(QStringLiteral("power"), jsonNumber(design.inputPower));
    for (const QJsonValue &box : std::as_const(boxes)) {
        print(QString());
        printFigures(box.toObject());
    }
    for (const QJsonValue &entry : std::as_const(keptList)) {
        print(QString());
        printKept(entry.toObject());
    }
    return Success;
}

// The kept design's own header fields sit beside a nested "figures" object, and "computed" tells
// printKept which form that object has.
QJsonObject SummaryCommand::keptFigures(const KeptDesign &kept)
{
    const Design &design = kept.design;
    QJsonObject figures{{QStringLiteral("name"), kept.name},
                        {QStringLiteral("visible"), kept.visible},
                        {QStringLiteral("vendor"), design.speaker.getVendor()},
                        {QStringLiteral("model"), design.speaker.getModel()},
                        {QStringLiteral("drivers"), design.driverCount},
                        {QStringLiteral("power"), jsonNumber(design.inputPower)}};
    // One that cannot be computed is listed all the same, with its kind only.
    const bool computed = responseComputes(design, kept.kind);
    // A kept design that cannot be computed gets only its box name under "figures", so it can
    // still be listed without failing the command.
    if (computed)
        figures.insert(QStringLiteral("figures"), boxFigures(design, kept.kind));
    else
        figures.insert(QStringLiteral("figures"),
                       QJsonObject{{QStringLiteral("box"), boxKindName(kept.kind)}});
    figures.insert(QStringLiteral("computed"), computed);
    return figures;
}

// "kept NAME", its driver, count, power and visibility, then its box as the project's
// boxes are printed, or "response none" when it cannot be computed.
void SummaryCommand::printKept(const QJsonObject &figures)
{
    // "kept-visible" is a boolean and prints as 1 or 0 through printLine; the driver count is
    // printed as an integer.
    print(QLatin1String("kept ") + figures.value(QLatin1String("name")).toString());
    print(QLatin1String("kept-driver ") + figures.value(QLatin1String("vendor")).toString() +
          QLatin1Char(' ') + figures.value(QLatin1String("model")).toString());
    print(QLatin1String("kept-drivers ") +
          QString::number(figures.value(QLatin1String("drivers")).toInt()));
    printLine(QStringLiteral("kept-power"), figures.value(QLatin1String("power")));
    printLine(QStringLiteral("kept-visible"), figures.value(QLatin1String("visible")));
    if (figures.value(QLatin1String("computed")).toBool()) {
        printFigures(figures.value(QLatin1String("figures")).toObject());
        return;
    }
    // Mirrors the first line of printFigures, so every kept entry starts with "box", then states
    // that no response exists.
    print(
        QLatin1String("box ") +
        figures.value(QLatin1String("figures")).toObject().value(QLatin1String("box")).toString());
    print(QStringLiteral("response none"));
}
