#include "export/exportmessages.h"

#include "model/bandpassbox.h"

#include <QDir>
#include <QLocale>

namespace {

QString number(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString ExportMessages::portText(PortProblem problem, double length, double longest)
{
    switch (problem) {
    case PortProblem::None:
        break;
    case PortProblem::SlotWithoutWidth:
        return tr("The slot port has no width. Enter a slot width, or use a round port.");
    case PortProblem::LengthNotFinite:
        return tr("The port length cannot be computed. Check the box volume, the tuning "
                  "frequency and the number of ports.");
    case PortProblem::LengthNotPositive:
        return tr("The port cannot be built: its length comes out at %1 cm. Use more or wider "
                  "ports, a lower tuning frequency or a smaller box.")
            .arg(number(length, 1));
    case PortProblem::LongerThanBox:
        return tr("The port cannot be built: at %1 cm it is longer than the box is large inside "
                  "(about %2 cm). Use fewer or narrower ports, a higher tuning frequency or a "
                  "larger box.")
            .arg(number(length, 1), number(longest, 1));
    }
    return QString();
}

QString ExportMessages::portText(const PortedBox &box)
{
    return portText(box.portProblem(), box.getEffectivePortLen(), box.maxPortLength());
}

QString ExportMessages::portText(const BandPassBox &box)
{
    return portText(box.portProblem(), box.getEffectivePortLen(), box.maxPortLength());
}

QString ExportMessages::text(const ExportResult &result)
{
    switch (result.problem) {
    case ExportResult::Problem::None:
        break;
    case ExportResult::Problem::NoDrivers:
        return tr("Nothing was exported: the design needs at least one driver.");
    case ExportResult::Problem::NoCutout:
        return tr("Nothing was exported: the driver has no cutout diameter. Enter it in the "
                  "driver's data.");
    case ExportResult::Problem::BoxVolume:
        return tr("Nothing was exported: every volume of the box must be above 0 L.");
    case ExportResult::Problem::Port:
        return tr("Nothing was exported. %1")
            .arg(portText(result.port, result.value, result.limit));
    case ExportResult::Problem::PortSize:
        return tr("Nothing was exported: the port diameter, and a slot port's width and height, "
                  "must be above 0 cm.");
    case ExportResult::Problem::Sizes:
        return tr("Nothing was exported: the margin and the saw kerf must not be below 0 mm, "
                  "and the wood must be thicker than 0 mm.");
    case ExportResult::Problem::NotFinite:
        return tr("Nothing was exported: the value for %1 is not a number.").arg(result.detail);
    case ExportResult::Problem::UnknownKind:
        return tr("Nothing was exported: choose the sealed, ported or bandpass tab.");
    case ExportResult::Problem::NoTemplate:
        return tr("Nothing was exported: the OpenSCAD template %1 was not found. Reinstall "
                  "Ventaro, or put the template in %2.")
            .arg(result.detail, nativePath(result.path));
    case ExportResult::Problem::TemplateUnreadable:
        return tr("Nothing was exported: the OpenSCAD template %1 cannot be read (%2).")
            .arg(nativePath(result.path), result.detail);
    case ExportResult::Problem::OutputUnwritable:
        return tr("%1 could not be written (%2). Nothing was changed there.")
            .arg(nativePath(result.path), result.detail);
    case ExportResult::Problem::PrinterInvalid:
        return tr("Nothing was printed: the printer cannot be used.");
    case ExportResult::Problem::PrintFailed:
        if (!result.path.isEmpty())
            return tr("The report could not be written to %1.").arg(nativePath(result.path));
        return tr("The report could not be printed.");
    }
    return QString();
}
