/*
 * Turns the export outcomes into the user's sentences, each through tr() so that it follows the
 * translation. text() picks one sentence per ExportResult::Problem and fills in its values, asking
 * portText, fileText and BuildReport::problemText for the reason clause; fileText uses nodeText in
 * turn to name what stands at a path. The box overloads of portText only read the box's port
 * problem, effective port length and longest possible port, and pass them to the overload that
 * takes values. Paths are shown with the platform's separators, and port lengths are shown in the
 * unit the user has chosen.
 */
#include "export/exportmessages.h"

#include "export/buildreport.h"
#include "model/bandpassbox.h"
#include "model/unitsystem.h"

#include <QDir>
#include <QLocale>

namespace {

// A port length (cm) in the shown units, with one decimal more in inches.
QString portLength(double centimetres)
{
    using Measure = Units::Measure;
    // Units::toShown converts from centimetres to the shown unit, and QLocale() is the default
    // locale, so the decimal separator is the user's.
    return QLocale().toString(Units::toShown(Measure::Length, centimetres), 'f',
                              Units::decimals(Measure::Length, 1));
}

QString nativePath(const QString &path)
{
    // On Windows this turns every '/' into '\'; on other systems the path stays as it is.
    return QDir::toNativeSeparators(path);
}

} // namespace

QString ExportMessages::portText(PortProblem problem, double length, double longest)
{
    // None breaks out to the empty string at the end, which callers read as "the port can be
    // built".
    switch (problem) {
    case PortProblem::None:
        break;
    case PortProblem::SlotWithoutWidth:
        return tr("The slot port has no width. Enter a slot width, or use a round port.");
    case PortProblem::LengthNotFinite:
        return tr("The port length cannot be computed. Check the box volume, the tuning "
                  "frequency and the number of ports.");
    case PortProblem::LengthNotPositive:
        return tr("The port cannot be built: its length comes out at %1 %2. Use more or wider "
                  "ports, a lower tuning frequency or a smaller box.")
            .arg(portLength(length), Units::unit(Units::Measure::Length));
    case PortProblem::LongerThanBox:
        // %3 appears twice, so the unit follows both the port's length and the inside size; arg()
        // with three strings fills %1, %2 and %3 in that order.
        return tr("The port cannot be built: at %1 %3 it is longer than the box is large inside "
                  "(about %2 %3). Use fewer or narrower ports, a higher tuning frequency or a "
                  "larger box.")
            .arg(portLength(length), portLength(longest), Units::unit(Units::Measure::Length));
    }
    // Reached for None, and for any value that is none of the listed ones.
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

QString ExportMessages::nodeText(FileError::Node node)
{
    // Missing, Regular and Other fall through to the general phrase "a special file"; fileText
    // asks for a node text only for NotRegular.
    switch (node) {
    case FileError::Node::Missing:
    case FileError::Node::Regular:
        break;
    case FileError::Node::Folder:
        return tr("a folder");
    case FileError::Node::Fifo:
        return tr("a FIFO (named pipe)");
    case FileError::Node::Socket:
        return tr("a socket");
    case FileError::Node::CharacterDevice:
    case FileError::Node::BlockDevice:
        return tr("a device");
    case FileError::Node::Other:
        break;
    }
    return tr("a special file");
}

QString ExportMessages::fileText(const FileError &error)
{
    // Each clause starts in lower case and has no full stop, so that text() can set it inside a
    // sentence ("... could not be written: the folder X does not exist.").
    const QString path = nativePath(error.path);
    switch (error.kind) {
    case FileError::Kind::None:
        break;
    case FileError::Kind::NotFound:
        return tr("%1 does not exist").arg(path);
    case FileError::Kind::NotRegular:
        return tr("%1 is %2, not a regular file").arg(path, nodeText(error.node));
    case FileError::Kind::NoFolder:
        return tr("the folder %1 does not exist").arg(path);
    case FileError::Kind::NoPermission:
        return tr("there is no permission to write in the folder %1").arg(path);
    case FileError::Kind::NoReadPermission:
        return tr("there is no permission to read %1").arg(path);
    case FileError::Kind::ReadOnly:
        return tr("the folder %1 is on a read-only file system").arg(path);
    case FileError::Kind::NoSpace:
        return tr("there is no space left on the disk of %1").arg(path);
    case FileError::Kind::TooLarge:
        // For TooLarge, detail holds the limit; for NotVerified and Other it holds the system's
        // reason.
        return tr("%1 would be larger than the file size limit allows (%2)")
            .arg(path, error.detail);
    case FileError::Kind::NotVerified:
    case FileError::Kind::Other:
        return tr("%1: %2").arg(path, error.detail);
    }
    return QString();
}

QString ExportMessages::text(const ExportResult &result)
{
    switch (result.problem) {
    case ExportResult::Problem::None:
        break;
    case ExportResult::Problem::NoDrivers:
        return tr("Nothing was exported: the design needs at least one driver.");
    case ExportResult::Problem::NoCutout:
        return tr("Nothing was exported: the driver has neither a cutout diameter nor a cone "
                  "area (Sd) to estimate one from. Enter either in the driver's data.");
    case ExportResult::Problem::BoxVolume:
        return tr("Nothing was exported: every volume of the box must be above 0 L.");
    case ExportResult::Problem::Port:
        // The value and limit fields carry the port's length and the longest port, in cm, as
        // portText expects.
        return tr("Nothing was exported. %1")
            .arg(portText(result.port, result.value, result.limit));
    case ExportResult::Problem::PortSize:
        return tr("Nothing was exported: the port diameter, and a slot port's width and height, "
                  "must be above 0 cm.");
    case ExportResult::Problem::Sizes:
        return tr("Nothing was exported: the margin and the saw kerf must not be below 0 mm, "
                  "and the wood must be thicker than 0 mm.");
    case ExportResult::Problem::Unbuildable:
        return tr("Nothing was exported: the box cannot be built as it stands. %1 Change it "
                  "under Build on the tab.")
            .arg(BuildReport::problemText(result.build));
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
        // The system's own words when there is no more to say.
        if (!result.file.isKnown())
            return tr("%1 could not be written (%2). Nothing was changed there.")
                .arg(nativePath(result.path), result.detail);
        // For NotRegular, fileText's clause already names the path, so it is not repeated; the
        // node there is left untouched.
        if (result.file.kind == FileError::Kind::NotRegular)
            return tr("Nothing was written: %1. It was left as it is.").arg(fileText(result.file));
        return tr("%1 could not be written: %2. Nothing was changed there.")
            .arg(nativePath(result.path), fileText(result.file));
    case ExportResult::Problem::PrinterInvalid:
        return tr("Nothing was printed: the printer cannot be used.");
    case ExportResult::Problem::PrintFailed:
        // writePdf passes its output path with PrintFailed, so a PDF gets the file-named sentence,
        // while a failure with no path gets the printer sentence.
        if (!result.path.isEmpty())
            return tr("The report could not be written to %1.").arg(nativePath(result.path));
        return tr("The report could not be printed.");
    }
    // Reached only for None: an empty text means the export was done.
    return QString();
}
