#pragma once

#include "export/exportresult.h"
#include "model/fileerror.h"
#include "model/portedbox.h"

#include <QCoreApplication>
#include <QString>

class BandPassBox;

// The user's texts for what the exports report, in the user's locale.
class ExportMessages
{
    Q_DECLARE_TR_FUNCTIONS(ExportMessages)

public:
    // Why an export was refused or failed; empty when it was done.
    static QString text(const ExportResult &result);

    // Why a file could not be read or written, as a clause that names the file or folder
    // concerned ("the folder /x does not exist"), for this module's messages and for the
    // window's messages about projects and the driver database.
    static QString fileText(const FileError &error);
    // "a folder", "a FIFO (named pipe)", ...
    static QString nodeText(FileError::Node node);

    // Why a port cannot be built and what to change, for the exports and for a
    // warning beside the port fields; empty when the port can be built. length and
    // longest in cm.
    static QString portText(PortProblem problem, double length, double longest);
    static QString portText(const PortedBox &box);
    static QString portText(const BandPassBox &box);
};
