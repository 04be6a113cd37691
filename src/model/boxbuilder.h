#pragma once

#include "model/bandpassbox.h"
#include "model/chamberbuild.h"
#include "model/passiveradiatorbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"

#include <functional>
#include <optional>
#include <vector>

// The box a builder makes for a design: from each chamber's net (acoustic) volume and
// its ChamberBuild to the gross internal volume, the inner and outer dimensions and the
// panels of a butt-jointed box. Volumes in L, lengths in cm.
//
// The inside of a chamber loses, beside its net volume, the drivers' displacement, the
// ports' own volume and the bracing (a share of the gross):
//   gross = net + drivers + ports + bracing,  bracing = gross * percent / 100.
// The baffle is the front panel (width × height); ports start at its outer face and run
// along the depth. A bandpass box is one box of two compartments stacked in its height,
// the sealed one below: a level divider of the wall thickness between them holds the
// drivers, whose bodies hang in the sealed compartment, and the port leaves the ported
// one through the front. Its wall, shape and fixed dimensions are those of the sealed
// chamber and apply to the whole inside (width, both heights together, depth); each
// compartment keeps its own bracing.
//
// Butt joints: top and bottom run the full outer width and depth, the sides sit between
// them over the full outer depth, front and back (and the divider) sit between all four.
class BoxBuilder
{
public:
    // Why the box cannot be built as drawn, for the caller to phrase.
    enum class Problem
    {
        NoRoom,          // the bracing takes the whole inside, or there is no volume
        OverFixed,       // all three dimensions fixed: the depth gives way to the volume
        PortTooLong,     // a port's inside part is longer than its chamber is deep
        PortTooWide,     // a port (with its tube) is wider than the baffle
        CutoutTooWide,   // the drivers' cut-outs do not fit the panel that holds them
        RadiatorTooWide, // a passive radiator's cut-out is wider than the back panel
    };
    enum class PanelKind
    {
        Front,
        Back,
        TopBottom,
        Sides,
        Divider
    };
    struct Displacement
    {
        double drivers = 0;
        double ports = 0;
        double bracing = 0;
        double total() const { return drivers + ports + bracing; }
    };
    struct Chamber
    {
        double net = 0;
        double gross = 0;
        Displacement displacement;
        ChamberBuild::Triple inner{0, 0, 0};
    };
    struct Panel
    {
        PanelKind kind;
        int count;
        double width;
        double height;
        double thickness;
    };
    struct Result
    {
        // One chamber; for a bandpass box the sealed compartment, then the ported one.
        std::vector<Chamber> chambers;
        double wall = ChamberBuild::defaultWall;
        ChamberBuild::Triple outer{0, 0, 0};
        std::vector<Panel> panels;
        std::vector<Problem> problems;
        // Whether the driver's displacement is known; an unknown one counts as 0.
        bool displacementKnown = false;
        // The drivers' cut-out, cm, and whether it was estimated from Sd; none when
        // neither is known.
        std::optional<double> cutout;
        bool cutoutEstimated = false;
        bool fits() const { return problems.empty(); }
        bool has(Problem problem) const;
        // The sum of the boards' volumes, L.
        double panelVolume() const;
        // The volume the outer dimensions enclose, L.
        double outerVolume() const;
    };

    // The wall of a round port's tube, cm: a plastic or cardboard tube of about 3 mm.
    static constexpr double tubeWall = 0.3;

    static Result build(const Speaker &speaker, int driverCount, const SealedBox &box);
    static Result build(const Speaker &speaker, int driverCount, const PortedBox &box);
    static Result build(const Speaker &speaker, int driverCount, const BandPassBox &box);
    // The chamber as a sealed box's; the radiators' cut-outs must fit its front or back.
    static Result build(const Speaker &speaker, int driverCount, const PassiveRadiatorBox &box);

    // The cut-out of a driver of cone area sd (m^2), m, in whole millimetres: about 10 %
    // wider than the effective piston diameter sqrt(4 Sd / pi), the ratio that drivers
    // publishing both figures show (from 1.06 to 1.16); 0 without an Sd.
    static double estimatedCutout(double sd);
    // The driver's cut-out in m: its own (when finite and above 0), else the estimate; 0
    // when neither is known.
    static double cutoutOf(const Speaker &speaker);

    // The inner dimensions, cm, of a gross volume (L) with the build's shape and fixed
    // dimensions.
    static ChamberBuild::Triple innerOf(double gross, const ChamberBuild &build);
    // The gross volume (L) when one inner dimension of a chamber whose inside is inner
    // becomes value: the other free dimensions keep their proportion to it, the fixed ones
    // stay.
    static double grossForDimension(const ChamberBuild &build, const ChamberBuild::Triple &inner,
                                    ChamberBuild::Axis axis, double value);
    // The least net volume at which grossOf (the gross for a net volume, growing with it)
    // reaches gross, by bisection to a ten-thousandth of a litre; 0 when even no net volume
    // is too much.
    static double netForGross(double gross, const std::function<double(double)> &grossOf);
    // The round ports' and slots' own volume inside a chamber of that wall, L.
    static double portVolume(const PortedBox &ports, double wall);
};
