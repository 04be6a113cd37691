#pragma once

#include "export/exportresult.h"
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

    // Why a port cannot be built and what to change, for the exports and for a
    // warning beside the port fields; empty when the port can be built. length and
    // longest in cm.
    static QString portText(PortProblem problem, double length, double longest);
    static QString portText(const PortedBox &box);
    static QString portText(const BandPassBox &box);
};
