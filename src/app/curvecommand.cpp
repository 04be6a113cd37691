#include "curvecommand.h"

#include "model/enclosureresponse.h"
#include "project/chartcontent.h"
#include "project/design.h"
#include "project/keptdesign.h"

#include "model/xmltext.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// A plain decimal number as readNumber reads it, blanks around it allowed: digits, a
// point and more digits, an exponent. Converted without a QString or a locale, which is
// most of the time of a long --freq list; anything else is left to readNumber.
bool readPlainNumber(QStringView item, double *value)
{
    char ascii[64];
    qsizetype n = 0;
    for (const QChar c : item.trimmed()) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'0' && u <= u'9') || u == u'.' || u == u'e' || u == u'E' ||
                           (n > 0 && (u == u'-' || u == u'+'));
        if (!plain || n == qsizetype(sizeof ascii))
            return false;
        ascii[n++] = char(u);
    }
    if (n == 0 || ascii[0] == '.' || ascii[0] == 'e' || ascii[0] == 'E')
        return false;
    // from_chars takes "1." and "1e" that QLocale refuses: both need a digit after.
    for (qsizetype i = 1; i < n; ++i) {
        if ((ascii[i - 1] == '.' || ascii[i - 1] == 'e' || ascii[i - 1] == 'E' ||
             ascii[i - 1] == '-' || ascii[i - 1] == '+') &&
            !(ascii[i] >= '0' && ascii[i] <= '9') &&
            !((ascii[i - 1] == 'e' || ascii[i - 1] == 'E') && (ascii[i] == '-' || ascii[i] == '+')))
            return false;
    }
    const char last = ascii[n - 1];
    if (!(last >= '0' && last <= '9'))
        return false;
    double read = 0;
    const std::from_chars_result result = std::from_chars(ascii, ascii + n, read);
    if (result.ec != std::errc() || result.ptr != ascii + n || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

QStringList quantityNames()
{
    QStringList names;
    for (EnclosureAnalysis::Quantity quantity : EnclosureAnalysis::allQuantities)
        names << EnclosureAnalysis::quantityName(quantity);
    return names;
}

} // namespace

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
      formatOption(QStringLiteral("format"), tr("Output as text (the default), csv or json."),
                   tr("format"), QStringLiteral("text")),
      keptOption(QStringLiteral("kept"),
                 tr("A design kept for comparison in the project, by its name, instead of the "
                    "project's own: its box, driver, driver count and input power."),
                 tr("name"))
{}

QString CurveCommand::synopsis() const
{
    return tr("%1 curve PROJECT (--box KIND | --kept NAME) --quantity NAME [--power W] "
              "[--freq F1,F2,...] [--port-velocity-limit M/S] [--limit-port-velocity] "
              "[--format text|csv|json]")
               .arg(programName()) +
           QLatin1Char(' ') + ChainOptions::synopsis();
}

QString CurveCommand::description() const
{
    return tr("Prints one quantity of a box of the project over frequency: one line per "
              "frequency, the frequency in Hz and the value, in text form. The excursion is in "
              "mm and the port air velocity in m/s, or in in and ft/s with --units imperial. With "
              "--kept the curve is that of a design kept for comparison, at its own input "
              "power unless --power says otherwise.");
}

void CurveCommand::describe(QCommandLineParser &parser)
{
    parser.addOptions({boxOption, quantityOption, powerOption, freqOption, velocityLimitOption,
                       limitVelocityOption, formatOption, keptOption});
    parser.addOptions(chainOptions.options());
    parser.addPositionalArgument(QStringLiteral("PROJECT"), tr("The project file (.vnp)."));
}

QString CurveCommand::unit(EnclosureAnalysis::Quantity quantity)
{
    return ChartContent::unitOf(quantity, ChartContent::Notation::Ascii);
}

QString CurveCommand::missingText(EnclosureAnalysis::Missing missing)
{
    using Missing = EnclosureAnalysis::Missing;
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

bool CurveCommand::readFrequencies(const QString &text, std::vector<double> &frequencies) const
{
    for (const QStringView item : QStringView(text).split(QLatin1Char(','))) {
        double frequency = 0;
        if (!readPlainNumber(item, &frequency) && !readNumber(item.toString(), &frequency))
            frequency = 0;
        if (frequency <= 0) {
            usageError(
                tr("--freq: '%1' is not a frequency in Hz (a number above 0)").arg(item.trimmed()));
            return false;
        }
        frequencies.push_back(frequency);
    }
    return true;
}

int CurveCommand::execute(const QCommandLineParser &parser)
{
    if (!checkPositional(parser, {QStringLiteral("PROJECT")}))
        return Usage;

    BoxKind kind = BoxKind::Sealed;
    const bool keptChosen = parser.isSet(keptOption);
    if (!parser.isSet(boxOption) && !keptChosen)
        return usageError(tr("--box is required: sealed, ported, bandpass or passive"));
    if (parser.isSet(boxOption) && !readBoxKind(parser.value(boxOption), &kind))
        return usageError(tr("unknown box '%1': choose sealed, ported, bandpass or passive")
                              .arg(parser.value(boxOption)));

    EnclosureAnalysis::Quantity quantity = EnclosureAnalysis::Quantity::Response;
    const QString quantityList = quantityNames().join(QLatin1String(", "));
    if (!parser.isSet(quantityOption))
        return usageError(tr("--quantity is required: %1").arg(quantityList));
    if (!EnclosureAnalysis::quantityFromName(parser.value(quantityOption), &quantity))
        return usageError(
            tr("unknown quantity '%1': choose %2").arg(parser.value(quantityOption), quantityList));

    Format format = Format::Text;
    const QString formatName = parser.value(formatOption);
    if (formatName == QLatin1String("csv"))
        format = Format::Csv;
    else if (formatName == QLatin1String("json"))
        format = Format::Json;
    else if (formatName != QLatin1String("text"))
        return usageError(tr("unknown format '%1': choose text, csv or json").arg(formatName));

    double power = 0;
    double velocityLimit = 0;
    if (!readPowerOptions(parser, powerOption, velocityLimitOption, &power, &velocityLimit))
        return Usage;
    QString chainError;
    if (!chainOptions.read(parser, &chainError))
        return usageError(chainError);

    std::vector<double> frequencies;
    if (parser.isSet(freqOption)) {
        if (!readFrequencies(parser.value(freqOption), frequencies))
            return Usage;
    } else {
        // The window's charts: 10 Hz to 1 kHz.
        frequencies = EnclosureResponse::frequencyGrid(10, 1000);
    }

    Design design;
    QList<KeptDesign> kept;
    const QString path = parser.positionalArguments().constFirst();
    if (!loadProject(path, design, keptChosen ? &kept : nullptr))
        return Failure;
    if (keptChosen) {
        const QString name = parser.value(keptOption);
        bool ambiguous = false;
        const int index = KeptDesign::indexOf(kept, name, &ambiguous);
        if (index < 0)
            return fail(tr("%1 keeps no design named '%2'").arg(path, name));
        if (ambiguous)
            return fail(tr("%1 keeps several designs named '%2'; rename them in the window")
                            .arg(path, name));
        // A kept design has one box: --box may name it, not another.
        if (parser.isSet(boxOption) && kind != kept[index].kind)
            return usageError(tr("the kept design '%1' is a %2 box, not a %3 box")
                                  .arg(name, boxKindName(kept[index].kind), boxKindName(kind)));
        kind = kept[index].kind;
        design = kept[index].design;
    }
    if (!chainOptions.apply(design, &chainError))
        return usageError(chainError);
    if (!parser.isSet(powerOption))
        power = design.inputPower;
    if (parser.isSet(velocityLimitOption))
        design.portVelocityLimit = velocityLimit;
    if (parser.isSet(limitVelocityOption))
        design.limitPowerByPortVelocity = true;

    // The window's analysis: the same maximum power with the same limits.
    const EnclosureAnalysis analysis = design.analysis(kind, power);
    QList<QPointF> points;
    const EnclosureAnalysis::Missing missing = analysis.curve(quantity, frequencies, points);
    if (missing != EnclosureAnalysis::Missing::None)
        return fail(keptChosen ? tr("cannot compute %1 for the kept design '%2' of %3: %4")
                                     .arg(EnclosureAnalysis::quantityName(quantity),
                                          parser.value(keptOption), path, missingText(missing))
                               : tr("cannot compute %1 for the %2 box of %3: %4")
                                     .arg(EnclosureAnalysis::quantityName(quantity),
                                          boxKindName(kind), path, missingText(missing)));
    ChartContent::toShown(quantity, points);

    switch (format) {
    case Format::Text:
    case Format::Csv: {
        // number()'s text, written in one go.
        QByteArray out;
        if (format == Format::Csv)
            out += "frequency," + EnclosureAnalysis::quantityName(quantity).toUtf8() + '\n';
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
        QJsonArray values;
        for (const QPointF &point : points)
            values.append(QJsonObject{{QStringLiteral("frequency"), jsonNumber(point.x())},
                                      {QStringLiteral("value"), jsonNumber(point.y())}});
        QJsonObject root{{QStringLiteral("box"), boxKindName(kind)},
                         {QStringLiteral("quantity"), EnclosureAnalysis::quantityName(quantity)},
                         {QStringLiteral("unit"), unit(quantity)},
                         {QStringLiteral("units"), Units::name(Units::current())},
                         {QStringLiteral("power"), jsonNumber(power)},
                         {QStringLiteral("drivers"), design.driverCount},
                         {QStringLiteral("points"), values}};
        if (keptChosen)
            root.insert(QStringLiteral("kept"), parser.value(keptOption));
        print(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
        break;
    }
    }
    return Success;
}
