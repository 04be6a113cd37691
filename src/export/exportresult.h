#pragma once

#include "model/boxbuilder.h"
#include "model/fileerror.h"
#include "model/portedbox.h"

#include <QString>

// The outcome of an export: done, or why not, as a reason with the values that explain
// it; ExportMessages phrases it for the user.
struct ExportResult
{
    enum class Problem
    {
        None,
        NoDrivers,          // fewer than one driver (value: the count)
        NoCutout,           // the driver's cutout diameter is not above 0 (value, m)
        BoxVolume,          // a volume is not above 0 or not finite (value, L)
        Port,               // the port cannot be built (port; value: length, limit: longest, cm)
        PortSize,           // the port diameter or slot size is not above 0 (value, cm)
        Sizes,              // a construction size is negative or not finite (value, mm)
        Unbuildable,        // the box builder cannot make the box as drawn (build: why)
        NotFinite,          // a value of the script would not be a number (detail: its name)
        UnknownKind,        // the enclosure on screen is none of the three kinds
        NoTemplate,         // no template found (detail: its file name, path: its folder)
        TemplateUnreadable, // path, detail: the reason
        OutputUnwritable,   // path, detail: the reason; file: why, as a kind
        PrinterInvalid,     // the printer cannot be used
        PrintFailed         // painting on the printer failed (path: its output file, if any)
    };

    Problem problem = Problem::None;
    PortProblem port = PortProblem::None;
    BoxBuilder::Problem build = BoxBuilder::Problem::NoRoom;
    QString path;
    QString detail;
    double value = 0;
    double limit = 0;
    FileError file; // for OutputUnwritable: why the output could not be written

    bool ok() const { return problem == Problem::None; }

    static ExportResult failure(Problem problem, const QString &path = QString(),
                                const QString &detail = QString())
    {
        ExportResult result;
        result.problem = problem;
        result.path = path;
        result.detail = detail;
        return result;
    }
};
