#pragma once

#include "model/bandpassbox.h"
#include "model/boxkind.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "project/projectproperties.h"

// The whole design: what a project file holds, what the main window edits and what the
// exports read. A plain value, copied freely. A new Design is the first-run design: no
// driver yet, one of them, the sealed tab, and the smallest boxes the window shows.
struct Design
{
    Speaker speaker;
    // Identical drivers sharing each enclosure.
    int driverCount = 1;
    SealedBox sealedBox{0.01};
    PortedBox portedBox{1, 0.01, 1.0, 0.0, 0.0, 7.0};
    BandPassBox bandPassBox{1, 0.1, 0.01, 1.0, 0.0, 0.0, 10000.0};
    // The enclosure tab on screen, a BoxKind's number; a file may hold any integer.
    int tabIndex = int(BoxKind::Sealed);
    ProjectProperties properties;
};
