/*
 * Runs the align subcommand. It checks --box and --alignment against a table of names, loads the
 * project, runs the chosen AlignmentOptimizer rule on the box of that kind, and prints the
 * resulting box. It can also write the aligned project to a new file. All options are validated
 * before the project is loaded, so a usage error never reads or writes a file. When the optimizer
 * declines, refusalText turns its AlignmentRefusal into the message, and nothing is written or
 * printed.
 */
#include "aligncommand.h"

#include "model/alignmentoptimizer.h"
#include "project/boxfield.h"
#include "project/design.h"
#include "project/designalignmenttarget.h"
#include "project/keptdesign.h"
#include "project/projectfile.h"

#include <QCommandLineParser>

namespace {

// The alignments by name: the box each sizes, and how.
struct Alignment
{
    const char *name;
    BoxKind kind;
    // A member of AlignmentOptimizer that execute calls as (optimizer.*rule)(). Its bool result
    // says whether the box was aligned. It is null only for the bandpass entry.
    bool (AlignmentOptimizer::*rule)();
};

// Names are matched exactly and case-sensitively. The same order appears in help and error
// messages. Three entries share optimize and differ only in the box kind the optimizer is built
// on.
constexpr Alignment alignments[] = {
    {"bessel", BoxKind::Ported, &AlignmentOptimizer::alignBessel},
    {"legendre", BoxKind::Ported, &AlignmentOptimizer::alignLegendre},
    {"bb4", BoxKind::Ported, &AlignmentOptimizer::alignKeeleHoge},
    {"sbb4", BoxKind::Ported, &AlignmentOptimizer::alignBullock},
    {"m4", BoxKind::Ported, &AlignmentOptimizer::alignZbinden},
    {"maxflat", BoxKind::Ported, &AlignmentOptimizer::optimize},
    {"qtc0707", BoxKind::Sealed, &AlignmentOptimizer::optimize},
    // The ripple and gain are passed to alignBandpass.
    {"bandpass", BoxKind::BandPass, nullptr},
    {"passive-maxflat", BoxKind::PassiveRadiator, &AlignmentOptimizer::optimize},
};

// Gives "bessel, legendre, bb4, ..., passive-maxflat", which the alignment help and the
// unknown-alignment errors use.
QString alignmentNames()
{
    QStringList names;
    for (const Alignment &alignment : alignments)
        names << QLatin1String(alignment.name);
    return names.join(QLatin1String(", "));
}

// The bandpass design of the window's dialog: its ripple and gain, and their ranges.
constexpr double defaultRipple = 0.7;
constexpr double minimumRipple = 0.4;
constexpr double maximumRipple = 0.7;
constexpr double defaultGain = 0.0;
// Gain is checked from -maximumGain to maximumGain, so -6 passes and -6.5 is refused. The default
// ripple equals the maximum, which is the flat passband.
constexpr double maximumGain = 6.0;

// Prints one "name value unit" line, such as "fb 32.5 Hz". The unit and its space are left out
// when the unit is empty.
void printValue(const char *name, double value, const QString &unit = QString())
{
    QString line = QLatin1String(name) + QLatin1Char(' ') + CliCommand::number(value);
    if (!unit.isEmpty())
        line += QLatin1Char(' ') + unit;
    CliCommand::print(line);
}

// A port size (cm) in the shown units.
void printLength(const char *name, double centimetres)
{
    using Measure = Units::Measure;
    printValue(name, Units::toShown(Measure::Length, centimetres),
               Units::unit(Measure::Length, Units::Notation::Ascii));
}

} // namespace

// The alignment help text embeds the table's names through arg, so it stays in step with the
// alignments array.
AlignCommand::AlignCommand()
    : CliCommand(QStringLiteral("align")),
      boxOption(QStringLiteral("box"), tr("The box to size: sealed, ported, bandpass or passive."),
                tr("kind")),
      alignmentOption(
          QStringLiteral("alignment"),
          tr("The alignment: %1. bessel, legendre, bb4 (Keele & Hoge), sbb4 "
             "(Bullock), m4 (Zbinden) and maxflat size the ported box, qtc0707 "
             "(total Q 0.707) the sealed box, bandpass the bandpass box, passive-maxflat (the "
             "maxflat volume and tuning, reached by the radiators' added mass) the "
             "passive-radiator box.")
              .arg(alignmentNames()),
          tr("name")),
      rippleOption(QStringLiteral("ripple"),
                   tr("Bandpass only: the passband ripple parameter, from 0.4 to 0.7 (0.7 is "
                      "a flat passband, the default)."),
                   tr("value")),
      gainOption(QStringLiteral("gain"),
                 tr("Bandpass only: the passband gain in dB, from -6 to 6 (default 0)."), tr("dB")),
      outOption(QStringLiteral("out"), tr("Also write the aligned project to this file."),
                tr("file"))
{}

QString AlignCommand::synopsis() const
{
    return tr("%1 align PROJECT --box KIND --alignment NAME [--ripple VALUE --gain DB] "
              "[--out NEW.vnp]")
        .arg(programName());
}

QString AlignCommand::description() const
{
    return tr("Sizes a box of the project by an alignment, as the window's menu does, and "
              "prints the box: volumes in L, tuning in Hz, the port in cm, the passive radiators' "
              "masses in g.");
}

void AlignCommand::describe(QCommandLineParser &parser)
{
    // PROJECT is the only positional argument, and checkPositional in execute requires it.
    parser.addOptions({boxOption, alignmentOption, rippleOption, gainOption, outOption});
    parser.addPositionalArgument(QStringLiteral("PROJECT"), tr("The project file (.vnp)."));
}

// A None refusal falls out of the switch and gives an empty string. qts is formatted once for the
// cases that quote the driver's Qts. For MissingParameter the same value is the named parameter's
// value.
QString AlignCommand::refusalText(const AlignmentRefusal &refusal)
{
    const QString qts = number(refusal.value);
    switch (refusal.reason) {
    case AlignmentRefusal::None:
        break;
    case AlignmentRefusal::MissingParameter:
        return tr("the driver's %1 is %2; it must be above 0")
            .arg(refusal.parameter, number(refusal.value));
    case AlignmentRefusal::NoDrivers:
        return tr("the number of drivers must be at least 1");
    case AlignmentRefusal::ZbindenQts:
        return tr("the Zbinden alignment needs a driver Qts above 0.139, and this driver's "
                  "Qts is %1")
            .arg(qts);
    case AlignmentRefusal::BandpassQts:
        return tr("with this ripple and gain the driver Qts must be below %1, and this "
                  "driver's Qts is %2")
            .arg(QString::number(refusal.limit, 'f', 3), qts);
    case AlignmentRefusal::SealedQts:
        return tr("a sealed box reaches a total Q of 0.707 only with a driver Qts below 0.707, "
                  "and this driver's Qts is %1")
            .arg(qts);
    case AlignmentRefusal::Unusable:
        return tr("it gives no usable box for a driver Qts of %1").arg(qts);
    }
    return QString();
}

// First prints each BoxField of the kind that is a size and is in use for this design. Then it
// prints the extras of the concrete box type. A passive-radiator box adds fb and notch, a sealed
// box adds nothing, and every other kind adds slot, port and pipe figures.
void AlignCommand::printBox(const Design &design, BoxKind kind)
{
    for (const BoxField &field : BoxField::ofKind(kind)) {
        if (field.size && field.inUse(design))
            printValue(field.name, field.toShown(field.read(design)),
                       field.shownUnit(Units::Notation::Ascii));
    }
    design.visit(kind, [](const auto &box) {
        using Kind = std::decay_t<decltype(box)>;
        // if constexpr compiles each branch only for box types that have these members.
        if constexpr (std::is_same_v<Kind, PassiveRadiatorBox>) {
            printValue("fb", box.tuning(), QStringLiteral("Hz"));
            printValue("notch", box.notch(), QStringLiteral("Hz"));
        } else if constexpr (!std::is_same_v<Kind, SealedBox>) {
            if (box.getSlotActivated())
                printLength("slot-height", box.getSlotHeight());
            // The length the window shows: corrected for the slot when the port is one.
            printLength("port-length", box.getEffectivePortLen());
            // Pipe resonance is printed only when the box returns a value for it.
            if (const std::optional<double> resonance = box.pipeResonance())
                printValue("pipe-resonance", *resonance, QStringLiteral("Hz"));
        }
    });
}

// Returns Usage for bad arguments, Failure for load, alignment or write failures, and Success
// otherwise.
int AlignCommand::execute(const QCommandLineParser &parser)
{
    if (!checkPositional(parser, {QStringLiteral("PROJECT")}))
        return Usage;

    BoxKind kind = BoxKind::Sealed;
    if (!parser.isSet(boxOption))
        return usageError(tr("--box is required: sealed, ported, bandpass or passive"));
    if (!readBoxKind(parser.value(boxOption), &kind))
        return usageError(tr("unknown box '%1': choose sealed, ported, bandpass or passive")
                              .arg(parser.value(boxOption)));

    if (!parser.isSet(alignmentOption))
        return usageError(tr("--alignment is required: %1").arg(alignmentNames()));
    const QString name = parser.value(alignmentOption);
    const Alignment *alignment = nullptr;
    // The loop does not break, but the table's names are unique, so at most one entry matches.
    for (const Alignment &candidate : alignments) {
        if (name == QLatin1String(candidate.name))
            alignment = &candidate;
    }
    if (!alignment)
        return usageError(tr("unknown alignment '%1': choose %2").arg(name, alignmentNames()));
    // For example, --box sealed --alignment bessel gives "the bessel alignment sizes a ported box,
    // not a sealed one".
    if (alignment->kind != kind)
        return usageError(tr("the %1 alignment sizes a %2 box, not a %3 one")
                              .arg(name, boxKindName(alignment->kind), boxKindName(kind)));

    double ripple = defaultRipple;
    double gain = defaultGain;
    // --ripple and --gain are refused outright for any other box kind, so they are only read for
    // bandpass runs.
    if (kind != BoxKind::BandPass) {
        for (const QCommandLineOption *option : {&rippleOption, &gainOption}) {
            if (parser.isSet(*option))
                return usageError(tr("--%1 applies to the bandpass alignment only")
                                      .arg(option->names().constFirst()));
        }
    }
    // Both bounds are inclusive: 0.4 and 0.7 pass, 0.35 is refused, and so is text that is not a
    // number.
    if (parser.isSet(rippleOption) && (!readNumber(parser.value(rippleOption), &ripple) ||
                                       ripple < minimumRipple || ripple > maximumRipple))
        return usageError(tr("--ripple: '%1' is not a ripple parameter from 0.4 to 0.7")
                              .arg(parser.value(rippleOption)));
    if (parser.isSet(gainOption) &&
        (!readNumber(parser.value(gainOption), &gain) || gain < -maximumGain || gain > maximumGain))
        return usageError(
            tr("--gain: '%1' is not a gain in dB from -6 to 6").arg(parser.value(gainOption)));
    const QString out = parser.value(outOption);
    // An unset --out leaves out empty, which means no file is written. An explicitly empty value
    // is refused.
    if (parser.isSet(outOption) && out.isEmpty())
        return usageError(tr("--out needs a file name"));

    Design design;
    // The designs kept for comparison are loaded with the project, so --out can write them back
    // with it.
    QList<KeptDesign> kept;
    const QString path = parser.positionalArguments().constFirst();
    if (!loadProject(path, design, &kept))
        return Failure;

    DesignAlignmentTarget target(design);
    bool applied = false;
    AlignmentRefusal refusal;
    // The lambda is generic over the box type that visit passes. It captures by reference so that
    // applied and refusal are seen after visit returns. The refusal is read straight after the
    // rule runs.
    const auto runOn = [&](auto &box) {
        AlignmentOptimizer optimizer(design.speaker, box, design.driverCount, &target);
        // The bandpass rule uses the ripple and gain read above, or the defaults 0.7 and 0 dB when
        // they were not given.
        applied = alignment->rule ? (optimizer.*alignment->rule)()
                                  : optimizer.alignBandpass(ripple, gain);
        refusal = optimizer.refusal();
    };
    design.visit(kind, runOn);
    // A refused alignment stops here, so no file is written and no box is printed.
    if (!applied)
        return fail(
            tr("the %1 alignment is refused for %2: %3").arg(name, path, refusalText(refusal)));

    if (!out.isEmpty()) {
        // The aligned box is the one on screen when the project is opened.
        design.tabIndex = int(kind);
        ProjectFile::Problem problem;
        // The designs kept for comparison go with the project.
        if (!ProjectFile::exportProject(out, design, kept, &problem))
            return fail(tr("cannot write the project %1: %2").arg(out, problemText(problem)));
    }
    // The box is printed only after any --out file is written, so a failed write prints no
    // figures.
    printBox(design, kind);
    return Success;
}
