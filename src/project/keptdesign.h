#pragma once

#include "model/boxkind.h"
#include "project/design.h"
#include "project/importedcurve.h"

#include <QList>
#include <QString>

#include <optional>

// A design kept for comparison: the box of one kind with everything needed to compute it
// again (its own driver, driver count, input power and port limits), so that it still
// draws when its driver has left the database. Only the box of its kind matters; the
// others, the tab and the properties of its Design are not saved.
struct KeptDesign
{
    // The most designs a project keeps: enough for any comparison, few enough that the
    // charts stay quick and the file stays far below the reader's limits.
    static constexpr int maxCount = 50;

    QString name;
    BoxKind kind = BoxKind::Sealed;
    Design design;
    bool visible = true;
    // The entry of the comparison palette; kept when others are removed, so that a curve
    // keeps its colour. Not saved: a project opens with the designs numbered in order.
    int colour = 0;
    // Set for a curve imported from a file instead of a design: then only the name, the
    // visibility and the colour above matter, and kind and design are left as they are.
    std::optional<ImportedCurve> curve;

    // The lowest palette entry that none of the designs uses.
    static int freeColour(const QList<KeptDesign> &kept);
    // The index of the first design of this name, or -1; whether several have it.
    static int indexOf(const QList<KeptDesign> &kept, const QString &name,
                       bool *ambiguous = nullptr);
};
