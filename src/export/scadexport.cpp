/*
 * Writes OpenSCAD scripts for an enclosure design. fillScadTemplate first runs check(), then
 * refuses any non-finite placeholder value. It then reads the template, puts headerComment() in
 * front of filledTemplate()'s text and hands the whole script to TextFile::write. check(),
 * numbers() and innerBox() all run the box builder on prepared(), a copy of the design with the
 * export's wall and cut-out, so the refusal and the written dimensions rest on the same box. The
 * design's lengths are in cm and the driver's cut-out in m. Sizes and every written length are in
 * mm, so the code converts with factors of 10 and 1000.
 */
#include "export/scadexport.h"

#include "config.h"
#include "export/textfile.h"
#include "model/datapaths.h"
#include "project/design.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPair>

#include <algorithm>
#include <cmath>

namespace {

// The design as the export builds it: every chamber of the export's wall, and the
// cut-out typed for the export in place of the driver's own.
Design prepared(const Design &design, const ScadExport::Sizes &sizes)
{
    // A copy, so the caller's design keeps its own wall and driver diameter.
    Design built = design;
    // mm to cm: an 18 mm panel becomes a 1.8 cm wall.
    built.setWallEverywhere(sizes.woodThickness / 10);
    // A zero, negative or NaN cut-out fails this test and leaves the driver's own diameter in
    // place.
    if (sizes.cutout > 0)
        built.speaker.setDia(sizes.cutout / 1000);
    return built;
}

// The drivers' cut-out, mm: the one typed for the export, else the driver's own, else
// the estimate from its cone area.
double cutoutOf(const Design &design, const ScadExport::Sizes &sizes)
{
    // The fallback is scaled by 1000 to mm, the unit the typed cut-out already uses.
    return sizes.cutout > 0 ? sizes.cutout : BoxBuilder::cutoutOf(design.speaker) * 1000;
}

using Problem = ExportResult::Problem;
using Replacements = QList<QPair<QString, double>>;

constexpr double pi = 3.141592653589793;

QString number(double value)
{
    // QString::number ignores the locale, so the decimal point is always '.': 0.0123456789 gives
    // "0.0123457".
    return QString::number(value, 'g', 6);
}

bool isKind(BoxKind kind)
{
    // Checks the raw integer, so a BoxKind value outside the known kinds is caught.
    return isBoxKind(int(kind));
}

bool hasPort(BoxKind kind)
{
    // The passive-radiator box has no port, and the radiator stands in for one.
    return kind == BoxKind::Ported || kind == BoxKind::BandPass;
}

// The port values of the ported box or the bandpass box's ported chamber, in the
// templates' units: lengths in mm.
struct Port
{
    unsigned int count = 0;
    bool slot = false;
    // Both slot sides stay 0 unless the slot is activated.
    double slotWidth = 0;
    double slotHeight = 0;
    // Filled for a round port and for a slot alike; check() requires it to be usable either way.
    double diameter = 0;
    double length = 0;
    double volume = 0; // L
};

template <typename B>
Port portOf(const B &box)
{
    Port port;
    port.count = box.getPortNumber();
    port.slot = box.getSlotActivated();
    // cm to mm, the same as the lines below: a 5 cm slot width becomes 50.
    port.slotWidth = port.slot ? box.getSlotWidth() * 10 : 0;
    port.slotHeight = port.slot ? box.getSlotHeight() * 10 : 0;
    port.diameter = box.getPortDiam() * 10;
    port.length = box.getEffectivePortLen() * 10;
    return port;
}

// Any kind other than Ported is read as the bandpass box, so callers pass only kinds for which
// hasPort is true.
Port portOf(const Design &design, BoxKind kind)
{
    if (kind == BoxKind::Ported) {
        Port port = portOf(design.portedBox);
        // The volume of the chamber the port tunes, in litres.
        port.volume = design.portedBox.getBoxVolume();
        return port;
    }
    Port port = portOf(design.bandPassBox);
    // For a bandpass box, the port's chamber is the ported one, not the sealed one.
    port.volume = design.bandPassBox.getPortedVolume();
    return port;
}

// Every placeholder with its value, in the order of replacement, for the prepared
// design. Vendor and model are texts and handled apart.
Replacements numbers(const Design &design, BoxKind kind, ScadExport::Output output,
                     const ScadExport::Sizes &sizes)
{
    // Runs the box builder on the prepared design, so the inner sizes match the wall and cut-out
    // written below.
    const ScadExport::InnerBox inner = ScadExport::innerBox(design, kind, sizes);
    Replacements values = {
        {QStringLiteral("__NUMBER__"), design.driverCount},
        {QStringLiteral("__MARGIN__"), sizes.margin},
        {QStringLiteral("__DIAMETER__"), cutoutOf(design, sizes)},
        {QStringLiteral("__WOODTHICK__"), sizes.woodThickness},
        {QStringLiteral("__SAWTHICK__"),
         output == ScadExport::Output::Model3D ? 0.0 : sizes.sawThickness},
    };
    if (kind == BoxKind::Sealed)
        values.append({QStringLiteral("__SEALEDBOXVOLUME__"), design.sealedBox.getVolume()});
    if (kind == BoxKind::PassiveRadiator) {
        const PassiveRadiator &radiator = design.passiveRadiatorBox.getRadiator();
        // The passive box reuses the sealed placeholder for its single volume, so its template
        // reads its volume from __SEALEDBOXVOLUME__.
        values.append(
            {QStringLiteral("__SEALEDBOXVOLUME__"), design.passiveRadiatorBox.getBoxVolume()});
        // Stored as a double like every value, then written back as a plain number by valueText.
        values.append({QStringLiteral("__RADIATORNUMBER__"), double(radiator.getCount())});
        // m to mm: a 0.2 m radiator cut-out becomes 200.
        values.append({QStringLiteral("__RADIATORDIAMETER__"), radiator.getCutout() * 1000});
    }
    if (kind == BoxKind::BandPass)
        values.append(
            {QStringLiteral("__SEALEDBOXVOLUME__"), design.bandPassBox.getSealedVolume()});
    if (hasPort(kind)) {
        const Port port = portOf(design, kind);
        values.append({QStringLiteral("__PORTEDBOXVOLUME__"), port.volume});
        values.append({QStringLiteral("__PORTEDBOXPORTNUMBER__"), double(port.count)});
        // Written as the word true or false.
        values.append({QStringLiteral("__PORTEDBOXPORTSLOTACTIVATED__"), port.slot ? 1.0 : 0.0});
        values.append({QStringLiteral("__PORTEDBOXPORTSLOTWIDTH__"), port.slotWidth});
        values.append({QStringLiteral("__PORTEDBOXPORTSLOTHEIGHT__"), port.slotHeight});
        values.append({QStringLiteral("__PORTEDBOXPORTDIAMETER__"), port.diameter});
        values.append({QStringLiteral("__PORTEDBOXPORTLENGTH__"), port.length});
    }
    // The inner sizes are appended for every kind, after the kind-specific values.
    values.append({QStringLiteral("__INNERWIDTH__"), inner.width});
    values.append({QStringLiteral("__INNERHEIGHT__"), inner.height});
    values.append({QStringLiteral("__INNERDEPTH__"), inner.depth});
    if (kind == BoxKind::BandPass) {
        // The two compartment heights, only for the bandpass box; __INNERHEIGHT__ already includes
        // the divider between them.
        values.append({QStringLiteral("__SEALEDHEIGHT__"), inner.sealedHeight});
        values.append({QStringLiteral("__PORTEDHEIGHT__"), inner.portedHeight});
    }
    return values;
}

QString valueText(const QString &placeholder, double value)
{
    if (placeholder == QLatin1String("__PORTEDBOXPORTSLOTACTIVATED__"))
        return value != 0 ? QStringLiteral("true") : QStringLiteral("false");
    if (placeholder == QLatin1String("__NUMBER__") ||
        placeholder == QLatin1String("__PORTEDBOXPORTNUMBER__"))
        return QString::number(qlonglong(value));
    return number(value);
}

// A text marked with QT_TRANSLATE_NOOP in the messages' context.
QString problemText(const char *text)
{
    // Looked up when called, so the message follows the language loaded at that time.
    return QCoreApplication::translate("ExportMessages", text);
}

ExportResult refusal(Problem problem, double value)
{
    ExportResult result = ExportResult::failure(problem);
    // The offending value travels with the refusal, so the message can show it.
    result.value = value;
    return result;
}

bool usable(double value)
{
    // NaN fails both tests; zero, negatives and infinities are refused too.
    return std::isfinite(value) && value > 0;
}

// Refuses a box that its builder cannot make as drawn. Fixing all three dimensions only
// lets the depth give way: the box is still drawn, as the window shows it.
ExportResult buildable(const Design &design, BoxKind kind, const ScadExport::Sizes &sizes)
{
    // Built from the same prepared copy that innerBox uses, so an accepted box is the one whose
    // sizes are written.
    const BoxBuilder::Result built = prepared(design, sizes).build(kind);
    for (const BoxBuilder::Problem problem : built.problems) {
        if (problem == BoxBuilder::Problem::OverFixed)
            continue;
        ExportResult result = ExportResult::failure(Problem::Unbuildable);
        // Only the first problem that is not OverFixed is reported.
        result.build = problem;
        return result;
    }
    // Returned when the builder reports nothing other than OverFixed.
    return ExportResult();
}

} // namespace

namespace ScadExport {

QString templateFileName(BoxKind kind, Output output)
{
    QString name;
    // There is no default case, so an unknown kind leaves the name empty and yields just
    // "_template.scad".
    switch (kind) {
    case BoxKind::Sealed:
        name = QStringLiteral("sealedbox");
        break;
    case BoxKind::Ported:
        name = QStringLiteral("portedbox");
        break;
    case BoxKind::BandPass:
        name = QStringLiteral("bandpassbox");
        break;
    case BoxKind::PassiveRadiator:
        name = QStringLiteral("passivebox");
        break;
    }
    // Example: Ported with CuttingPlan2D gives "portedbox_cutting_template.scad".
    return name + (output == Output::CuttingPlan2D ? QStringLiteral("_cutting_template.scad")
                                                   : QStringLiteral("_template.scad"));
}

QStringList templateCandidates(const QString &fileName)
{
    // Both paths are relative and resolve against the working directory; list order is search
    // order.
    QStringList candidates = {QStringLiteral("./") + fileName,
                              QStringLiteral("../ventaro/") + fileName};
    for (const QString &dir : DataPaths::installedDataDirs())
        candidates << dir + QLatin1Char('/') + fileName;
    return candidates;
}

QString findTemplate(BoxKind kind, Output output)
{
    const QStringList candidates = templateCandidates(templateFileName(kind, output));
    for (const QString &candidate : candidates) {
        // isFile is false for missing paths and for directories, so a folder with the template's
        // name is skipped.
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

ExportResult missingTemplate(BoxKind kind, Output output)
{
    // value(0) gives an empty text when no installed data folder is known.
    return ExportResult::failure(Problem::NoTemplate, DataPaths::installedDataDirs().value(0),
                                 templateFileName(kind, output));
}

ExportResult check(const Design &design, BoxKind kind, const Sizes &sizes)
{
    // The checks run in a fixed order, and the first failing one decides the refusal.
    if (!isKind(kind))
        return ExportResult::failure(Problem::UnknownKind);
    if (design.driverCount < 1)
        return refusal(Problem::NoDrivers, design.driverCount);
    // The test uses the cut-out the export would write, but the refusal shows the driver's own
    // diameter.
    if (!usable(cutoutOf(design, sizes)))
        return refusal(Problem::NoCutout, design.speaker.getDia());
    // The margin and saw kerf may be 0, but the wood must be above 0: a -5 mm margin is refused
    // with -5 as its value.
    for (const double size : {sizes.margin, sizes.sawThickness}) {
        if (!(std::isfinite(size) && size >= 0))
            return refusal(Problem::Sizes, size);
    }
    if (!usable(sizes.woodThickness))
        return refusal(Problem::Sizes, sizes.woodThickness);

    // Each kind checks only the volumes its template uses.
    if (kind == BoxKind::Sealed && !usable(design.sealedBox.getVolume()))
        return refusal(Problem::BoxVolume, design.sealedBox.getVolume());
    if (kind == BoxKind::PassiveRadiator) {
        const double volume = design.passiveRadiatorBox.getBoxVolume();
        if (!usable(volume))
            return refusal(Problem::BoxVolume, volume);
        const double cutout = design.passiveRadiatorBox.getRadiator().getCutout();
        if (!usable(cutout))
            return refusal(Problem::NoCutout, cutout);
    }
    if (kind == BoxKind::BandPass && !usable(design.bandPassBox.getSealedVolume()))
        return refusal(Problem::BoxVolume, design.bandPassBox.getSealedVolume());
    if (!hasPort(kind))
        return buildable(design, kind, sizes);

    const Port port = portOf(design, kind);
    if (!usable(port.volume))
        return refusal(Problem::BoxVolume, port.volume);
    const PortProblem portProblem =
        kind == BoxKind::Ported ? design.portedBox.portProblem() : design.bandPassBox.portProblem();
    if (portProblem != PortProblem::None) {
        // Converted back to cm for the message, next to the box's own maximum port length.
        ExportResult result = refusal(Problem::Port, port.length / 10);
        result.port = portProblem;
        result.limit = kind == BoxKind::Ported ? design.portedBox.maxPortLength()
                                               : design.bandPassBox.maxPortLength();
        return result;
    }
    // Checked even when the port is a slot.
    if (!usable(port.diameter))
        return refusal(Problem::PortSize, port.diameter / 10);
    if (port.slot && !usable(port.slotWidth))
        return refusal(Problem::PortSize, port.slotWidth / 10);
    if (port.slot && !usable(port.slotHeight))
        return refusal(Problem::PortSize, port.slotHeight / 10);
    // Runs only after every port value has passed.
    return buildable(design, kind, sizes);
}

QString escapedText(const QString &text)
{
    QString escaped;
    // Reserves the input's length; escapes make the result grow beyond that.
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            escaped += QLatin1String("\\\"");
            break;
        case u'\\':
            escaped += QLatin1String("\\\\");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        case 0:
            // OpenSCAD has no escape for it; the replacement character stands in.
            escaped += QLatin1String("\\ufffd");
            break;
        default:
            // Other C0 controls and DEL become two-digit hex escapes: ESC (0x1b) is written as
            // "\x1b".
            if (u < 0x20 || u == 0x7f)
                escaped += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
            else if ((u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
                // Characters that some editors take for a line break.
                escaped += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

QString filledTemplate(const QString &templateText, const Design &design, BoxKind kind,
                       Output output, const Sizes &sizes)
{
    QString text = templateText;
    // An unknown kind leaves the template untouched.
    if (!isKind(kind))
        return text;
    // Vendor and model are replaced before the numbers, so those passes then scan the text with
    // the names already in place.
    text.replace(QLatin1String("__VENDOR__"), escapedText(design.speaker.getVendor()));
    text.replace(QLatin1String("__MODEL__"), escapedText(design.speaker.getModel()));
    const Replacements values = numbers(design, kind, output, sizes);
    // Each placeholder is replaced in every place it occurs, in the order numbers() built.
    for (const auto &[placeholder, value] : values)
        text.replace(placeholder, valueText(placeholder, value));
    return text;
}

Sizes sizesFor(const Design &design, BoxKind kind)
{
    Sizes sizes;
    // cm to mm: a 1.8 cm wall gives 18 mm. The other sizes keep their defaults, and so do all four
    // for an unknown kind.
    if (isKind(kind))
        sizes.woodThickness = design.chamberBuild(kind, 0).getWall() * 10;
    return sizes;
}

InnerBox innerBox(const Design &design, BoxKind kind, const Sizes &sizes)
{
    InnerBox box;
    if (!isKind(kind))
        return box;
    const BoxBuilder::Result built = prepared(design, sizes).build(kind);
    // With no chamber built, all sizes stay 0.
    if (built.chambers.empty())
        return box;
    // The builder works in cm.
    const ChamberBuild::Triple &first = built.chambers.front().inner;
    // The first chamber gives width and depth, and also the sealed compartment's height for a
    // bandpass box.
    box.width = first[ChamberBuild::Width] * 10;
    box.height = first[ChamberBuild::Height] * 10;
    box.depth = first[ChamberBuild::Depth] * 10;
    if (kind == BoxKind::BandPass && built.chambers.size() > 1) {
        box.sealedHeight = box.height;
        box.portedHeight = built.chambers[1].inner[ChamberBuild::Height] * 10;
        // Example: 300 mm sealed, a 1.8 cm wall (18 mm) and 200 mm ported give a total inner
        // height of 518 mm.
        box.height = box.sealedHeight + built.wall * 10 + box.portedHeight;
    }
    return box;
}

QString headerComment(const Design &design, BoxKind kind, Output output, const Sizes &sizes)
{
    if (!isKind(kind))
        return QString();
    // The dimension lines use one decimal in mm; the other values use number().
    const auto mm = [](double value) { return QString::number(value, 'f', 1); };
    // Any kind that is not sealed, ported or passive-radiator reads as bandpass; unknown kinds
    // have already returned.
    const QString kindName = kind == BoxKind::Sealed   ? QStringLiteral("sealed box")
                             : kind == BoxKind::Ported ? QStringLiteral("ported box")
                             : kind == BoxKind::PassiveRadiator
                                 ? QStringLiteral("passive-radiator box")
                                 : QStringLiteral("bandpass box");
    QStringList lines;
    lines << QStringLiteral("Ventaro %1: %2 of a %3")
                 .arg(QStringLiteral(VENTARO_VERSION_STRING),
                      output == Output::Model3D ? QStringLiteral("3D model")
                                                : QStringLiteral("cutting plan"),
                      kindName);
    // True only when no cut-out was typed and the driver has no usable diameter, which is when the
    // written cut-out comes from the cone area.
    const bool estimated = !(sizes.cutout > 0) && !usable(design.speaker.getDia());
    lines << QStringLiteral("Driver: %1 x %2 %3, cutout %4 mm%5, margin %6 mm")
                 .arg(QString::number(design.driverCount), escapedText(design.speaker.getVendor()),
                      escapedText(design.speaker.getModel()), number(cutoutOf(design, sizes)),
                      estimated ? QStringLiteral(" (estimated from Sd)") : QString(),
                      number(sizes.margin));
    switch (kind) {
    case BoxKind::Sealed:
        lines << QStringLiteral("Volume: %1 L").arg(number(design.sealedBox.getVolume()));
        break;
    case BoxKind::Ported:
        lines << QStringLiteral("Volume: %1 L").arg(number(design.portedBox.getBoxVolume()));
        break;
    case BoxKind::BandPass:
        lines << QStringLiteral("Volumes: %1 L sealed chamber, %2 L ported chamber")
                     .arg(number(design.bandPassBox.getSealedVolume()),
                          number(design.bandPassBox.getPortedVolume()));
        break;
    case BoxKind::PassiveRadiator: {
        const PassiveRadiator &radiator = design.passiveRadiatorBox.getRadiator();
        lines
            << QStringLiteral("Volume: %1 L").arg(number(design.passiveRadiatorBox.getBoxVolume()));
        lines << QStringLiteral("Passive radiators: %1, cutout %2 mm, added mass %3 g each")
                     .arg(QString::number(radiator.getCount()), number(radiator.getCutout() * 1000),
                          number(radiator.getAddedMass()));
        break;
    }
    }
    if (hasPort(kind)) {
        const Port port = portOf(design, kind);
        // A slot is described by its two sides, a round port by its diameter.
        const QString shape = port.slot ? QStringLiteral("slot %1 x %2 mm")
                                              .arg(number(port.slotWidth), number(port.slotHeight))
                                        : QStringLiteral("round %1 mm").arg(number(port.diameter));
        lines << QStringLiteral("Ports: %1 %2, %3 mm long")
                     .arg(QString::number(port.count), shape, number(port.length));
    }
    const InnerBox inner = innerBox(design, kind, sizes);
    lines << QStringLiteral("Inner dimensions (width x height x depth): %1 x %2 x %3 mm")
                 .arg(mm(inner.width), mm(inner.height), mm(inner.depth));
    if (kind == BoxKind::BandPass)
        lines << QStringLiteral("Chamber heights: %1 mm sealed, %2 mm ported")
                     .arg(mm(inner.sealedHeight), mm(inner.portedHeight));
    const double wall = sizes.woodThickness;
    // Two walls are added on each axis: an inner 300 x 400 x 250 mm with 18 mm wood is 336 x 436 x
    // 286 mm outside.
    lines << QStringLiteral("Outer dimensions: %1 x %2 x %3 mm")
                 .arg(mm(inner.width + 2 * wall), mm(inner.height + 2 * wall),
                      mm(inner.depth + 2 * wall));
    QString panels = QStringLiteral("Panels: %1 mm").arg(number(sizes.woodThickness));
    // The kerf is listed only for a cutting plan, as numbers() writes 0 for a 3D model.
    if (output == Output::CuttingPlan2D)
        panels += QStringLiteral(", saw kerf %1 mm").arg(number(sizes.sawThickness));
    lines << panels;

    QString comment;
    for (const QString &line : std::as_const(lines))
        comment += QStringLiteral("// ") + line + QLatin1Char('\n');
    return comment + QLatin1Char('\n');
}

ExportResult fillScadTemplate(const QString &templatePath, const QString &outputPath,
                              const Design &design, BoxKind kind, Output output, const Sizes &sizes)
{
    // Every refusal from check() is returned before the template file is touched.
    const ExportResult checked = check(design, kind, sizes);
    if (!checked.ok())
        return checked;

    // The last guard: no value of the script may read inf or nan.
    const Replacements values = numbers(design, kind, output, sizes);
    for (const auto &[placeholder, value] : values) {
        // The failing placeholder's name is carried as the detail of the message.
        if (!std::isfinite(value))
            return ExportResult::failure(Problem::NotFinite, QString(), placeholder);
    }
    const InnerBox inner = innerBox(design, kind, sizes);
    for (const double value : {inner.width, inner.height, inner.depth}) {
        // Reported under a translated name rather than a placeholder.
        if (!std::isfinite(value))
            return ExportResult::failure(
                Problem::NotFinite, QString(),
                problemText(QT_TRANSLATE_NOOP("ExportMessages", "inner dimensions")));
    }

    QFile file(templatePath);
    // Open and read failures carry the path and Qt's error text.
    if (!file.open(QIODevice::ReadOnly))
        return ExportResult::failure(Problem::TemplateUnreadable, templatePath, file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ExportResult::failure(Problem::TemplateUnreadable, templatePath, file.errorString());
    // A template of only whitespace is refused the same way as one that cannot be read.
    if (data.trimmed().isEmpty())
        return ExportResult::failure(
            Problem::TemplateUnreadable, templatePath,
            problemText(QT_TRANSLATE_NOOP("ExportMessages", "the file is empty")));

    const QString script = headerComment(design, kind, output, sizes) +
                           filledTemplate(QString::fromUtf8(data), design, kind, output, sizes);
    return TextFile::write(outputPath, script.toUtf8());
}

} // namespace ScadExport
