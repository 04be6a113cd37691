/*
 * Turns a box's net volume into a buildable cabinet. Each build overload adds driver and port
 * displacement and the bracing share to get each chamber's gross volume in litres. It splits that
 * into inner width, height and depth in centimetres by the chamber's proportions and fixed sizes,
 * then derives the outer size, the butt-jointed panels, and whether the cut-outs and ports fit.
 * Problems are appended at most once each through addProblem. innerOf, grossForDimension and
 * netForGross let callers move between volumes and dimensions in either direction.
 */
#include "model/boxbuilder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double cm3PerLitre = 1000.0;

using Triple = ChamberBuild::Triple;
using Problem = BoxBuilder::Problem;

// The axes the volume and the shape decide: every one not fixed, and the depth when all
// three are fixed.
std::array<bool, 3> freeAxes(const ChamberBuild &build)
{
    // An axis counts as fixed only when its fixed size is positive; 0 or a negative value leaves
    // it free.
    std::array<bool, 3> free{};
    for (int i = 0; i < 3; ++i)
        free[std::size_t(i)] = build.getFixed(ChamberBuild::Axis(i)) <= 0;
    // Keeps at least one axis free so innerOf can still meet the volume; overFixed reports the
    // clash separately.
    if (!free[0] && !free[1] && !free[2])
        free[ChamberBuild::Depth] = true;
    return free;
}

bool overFixed(const ChamberBuild &build)
{
    return build.getFixed(ChamberBuild::Width) > 0 && build.getFixed(ChamberBuild::Height) > 0 &&
           build.getFixed(ChamberBuild::Depth) > 0;
}

// gross = (net + drivers + ports) / (1 - share): the bracing is a share of the gross.
BoxBuilder::Chamber chamberOf(double net, double drivers, double ports, double bracingPercent)
{
    BoxBuilder::Chamber chamber;
    chamber.net = net;
    chamber.displacement.drivers = drivers;
    chamber.displacement.ports = ports;
    const double share = bracingPercent / 100.0;
    // Example: net 50 L, drivers 1 L and ports 2 L with 5% bracing give a gross of 53 / 0.95 ≈
    // 55.79 L, of which bracing is about 2.79 L. A share of 100% or more gives a gross of 0, which
    // is later reported as NoRoom.
    chamber.gross = share < 1 ? (net + drivers + ports) / (1 - share) : 0;
    chamber.displacement.bracing = chamber.gross * share;
    return chamber;
}

// The panels of a butt-jointed box of inner width w, height h (including a divider, if
// any) and depth d, and wall t.
std::vector<BoxBuilder::Panel> panelsOf(double w, double h, double d, double t, bool divider)
{
    using Kind = BoxBuilder::PanelKind;
    // Front and back fit inside the other panels, and the sides cover their edges over the inner
    // height. Top and bottom span the full outer width and depth.
    std::vector<BoxBuilder::Panel> panels{
        {Kind::Front, 1, w, h, t},
        {Kind::Back, 1, w, h, t},
        {Kind::TopBottom, 2, w + 2 * t, d + 2 * t, t},
        {Kind::Sides, 2, d + 2 * t, h, t},
    };
    // The divider is a width × depth board between the two compartments.
    if (divider)
        panels.push_back({Kind::Divider, 1, w, d, t});
    return panels;
}

void addProblem(BoxBuilder::Result &result, Problem problem)
{
    if (!result.has(problem))
        result.problems.push_back(problem);
}

// Whether the drivers' cut-outs fit the panel of w × h that holds them, in rows and
// columns of whole cut-outs.
void checkCutout(BoxBuilder::Result &result, const Speaker &speaker, int driverCount, double w,
                 double h)
{
    if (speaker.getDia() > 0 && std::isfinite(speaker.getDia())) {
        // Dia times 100 is compared with the panel's centimetres. Without a usable Dia, the
        // estimate from Sd is used and flagged as an estimate.
        result.cutout = speaker.getDia() * 100;
    } else if (const double estimate = BoxBuilder::estimatedCutout(speaker.getSd()); estimate > 0) {
        result.cutout = estimate * 100;
        result.cutoutEstimated = true;
    }
    if (!result.cutout)
        return;
    const double cutout = *result.cutout;
    // Example: a 17.6 cm cut-out on a 30 × 30 panel fits floor(1.7)² = 1 place, so two drivers
    // raise CutoutTooWide.
    const double places = std::floor(w / cutout) * std::floor(h / cutout);
    if (cutout > std::min(w, h) || places < driverCount)
        addProblem(result, Problem::CutoutTooWide);
}

// Whether the ports of a chamber of inner dimensions inner fit: along its depth, and
// across its baffle.
void checkPorts(BoxBuilder::Result &result, const PortedBox &ports, const Triple &inner,
                double wall)
{
    // Only the part of the port inside the wall counts against the inner depth.
    const double inside = ports.getEffectivePortLen() - wall;
    if (inside > inner[ChamberBuild::Depth])
        addProblem(result, Problem::PortTooLong);
    // A slot is judged by its width against the baffle width; a tube by its outer diameter against
    // the narrower of width and height.
    const double across = ports.getSlotActivated() ? ports.getSlotWidth()
                                                   : ports.getPortDiam() + 2 * BoxBuilder::tubeWall;
    const double baffle = ports.getSlotActivated()
                              ? inner[ChamberBuild::Width]
                              : std::min(inner[ChamberBuild::Width], inner[ChamberBuild::Height]);
    if (across > baffle)
        addProblem(result, Problem::PortTooWide);
}

void finishOneChamber(BoxBuilder::Result &result, const ChamberBuild &build)
{
    BoxBuilder::Chamber &chamber = result.chambers.front();
    result.wall = build.getWall();
    // Written negated so that a NaN gross also counts as no room. The dimensions are still
    // derived, and they are all zero for a gross of 0.
    if (!(chamber.gross > 0) || !std::isfinite(chamber.gross))
        addProblem(result, Problem::NoRoom);
    if (overFixed(build))
        addProblem(result, Problem::OverFixed);
    chamber.inner = BoxBuilder::innerOf(chamber.gross, build);
    const double t = result.wall;
    const Triple &in = chamber.inner;
    result.outer = {in[0] + 2 * t, in[1] + 2 * t, in[2] + 2 * t};
    result.panels = panelsOf(in[0], in[1], in[2], t, false);
}

double driverDisplacement(const Speaker &speaker, int driverCount)
{
    // A negative displacement or driver count contributes nothing rather than shrinking the gross.
    return std::max(0.0, speaker.getDisplacement()) * std::max(0, driverCount);
}

} // namespace

bool BoxBuilder::Result::has(Problem problem) const
{
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
}

double BoxBuilder::Result::panelVolume() const
{
    double volume = 0;
    for (const Panel &panel : panels)
        volume += panel.count * panel.width * panel.height * panel.thickness;
    return volume / cm3PerLitre;
}

double BoxBuilder::Result::outerVolume() const
{
    return outer[0] * outer[1] * outer[2] / cm3PerLitre;
}

double BoxBuilder::estimatedCutout(double sd)
{
    if (!(sd > 0) || !std::isfinite(sd))
        return 0;
    const double piston = std::sqrt(4 * sd / pi);
    // The cut-out is taken as 1.1 × the piston diameter √(4·Sd/π), rounded to three decimals. For
    // example, Sd 0.02 gives 0.1596 × 1.1, which rounds to 0.176.
    return std::round(1.1 * piston * 1000) / 1000;
}

double BoxBuilder::cutoutOf(const Speaker &speaker)
{
    const double dia = speaker.getDia();
    return dia > 0 && std::isfinite(dia) ? dia : estimatedCutout(speaker.getSd());
}

Triple BoxBuilder::innerOf(double gross, const ChamberBuild &build)
{
    const std::array<bool, 3> free = freeAxes(build);
    const Triple ratio = build.proportions();
    double rest = std::max(0.0, gross) * cm3PerLitre;
    double ratioProduct = 1;
    int freeCount = 0;
    Triple inner{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (free[i]) {
            ratioProduct *= ratio[i];
            ++freeCount;
        } else {
            inner[i] = build.getFixed(ChamberBuild::Axis(i));
            // Each fixed axis is divided out of the volume, leaving what the free axes must share.
            rest /= inner[i];
        }
    }
    // The free axes are k times their ratio: k^n * product of the ratios = the rest.
    const double k = std::pow(rest / ratioProduct, 1.0 / freeCount);
    for (std::size_t i = 0; i < 3; ++i) {
        if (free[i])
            inner[i] = k * ratio[i];
    }
    return inner;
}

double BoxBuilder::grossForDimension(const ChamberBuild &build, const Triple &inner,
                                     ChamberBuild::Axis axis, double value)
{
    const std::array<bool, 3> free = freeAxes(build);
    Triple changed = inner;
    changed[axis] = value;
    // Editing a free axis scales the other free axes by the same factor, keeping the shape; a
    // fixed or zero axis changes alone. Example: for a 30 cm cube, setting the width to 40 gives a
    // scale of 4/3 and 40³ cm³ = 64 L.
    if (free[axis] && inner[axis] > 0) {
        const double scale = value / inner[axis];
        for (std::size_t i = 0; i < 3; ++i) {
            if (free[i] && int(i) != axis)
                changed[i] = inner[i] * scale;
        }
    }
    return changed[0] * changed[1] * changed[2] / cm3PerLitre;
}

double BoxBuilder::netForGross(double gross, const std::function<double(double)> &grossOf)
{
    double low = 0, high = std::max(gross, 0.0);
    // When the displacements and bracing alone already reach the gross, no net volume fits and 0
    // is returned.
    if (!(grossOf(low) < gross))
        return 0;
    // Nothing but the net volume grows with it, so net <= gross.
    while (high - low > 1e-4) {
        const double middle = (low + high) / 2;
        if (grossOf(middle) < gross)
            low = middle;
        else
            high = middle;
    }
    // The upper end reaches the gross: a net volume kept to hundredths stays on it.
    return high;
}

double BoxBuilder::portVolume(const PortedBox &ports, double wall)
{
    // The part of the port inside the wall displaces no inner air, so a port no longer than the
    // wall displaces none.
    const double inside = std::max(0.0, ports.getEffectivePortLen() - wall);
    double area = 0; // cm^2 of the inside taken across the port
    if (ports.getSlotActivated()) {
        // A slot along a wall: its air and the divider board that forms it.
        area = ports.getSlotWidth() * (ports.getSlotHeight() + wall);
    } else {
        const double outside = ports.getPortDiam() + 2 * tubeWall;
        area = pi / 4 * outside * outside;
    }
    return ports.getPortNumber() * area * inside / cm3PerLitre;
}

BoxBuilder::Result BoxBuilder::build(const Speaker &speaker, int driverCount, const SealedBox &box)
{
    Result result;
    const ChamberBuild &build = box.getBuild();
    // With no positive displacement the drivers add nothing, and this flag lets the caller report
    // that.
    result.displacementKnown = speaker.getDisplacement() > 0;
    result.chambers.push_back(chamberOf(box.getVolume(), driverDisplacement(speaker, driverCount),
                                        0, build.getBracing()));
    finishOneChamber(result, build);
    const Triple &in = result.chambers.front().inner;
    checkCutout(result, speaker, driverCount, in[0], in[1]);
    return result;
}

// The drivers sit on the front, the radiators on the back, both width × height.
BoxBuilder::Result BoxBuilder::build(const Speaker &speaker, int driverCount,
                                     const PassiveRadiatorBox &box)
{
    // The chamber is sized like a sealed box; only the radiator cut-out check is added, made
    // against the back panel.
    Result result = build(speaker, driverCount, box.getChamber());
    const Triple &in = result.chambers.front().inner;
    const double cutout = box.getRadiator().getCutout() * 100;
    if (std::isfinite(cutout) && cutout > std::min(in[0], in[1]))
        addProblem(result, Problem::RadiatorTooWide);
    return result;
}

BoxBuilder::Result BoxBuilder::build(const Speaker &speaker, int driverCount, const PortedBox &box)
{
    Result result;
    const ChamberBuild &build = box.getBuild();
    result.displacementKnown = speaker.getDisplacement() > 0;
    // The port's displacement depends on the wall, so it is taken from this chamber's build.
    result.chambers.push_back(chamberOf(box.getBoxVolume(),
                                        driverDisplacement(speaker, driverCount),
                                        portVolume(box, build.getWall()), build.getBracing()));
    finishOneChamber(result, build);
    const Triple &in = result.chambers.front().inner;
    checkCutout(result, speaker, driverCount, in[0], in[1]);
    checkPorts(result, box, in, result.wall);
    return result;
}

BoxBuilder::Result BoxBuilder::build(const Speaker &speaker, int driverCount,
                                     const BandPassBox &box)
{
    Result result;
    // The sealed chamber's build stands for the whole box (wall, shape and fixed sizes). The
    // ported build supplies only its own bracing.
    const ChamberBuild &build = box.getSealedChamber().getBuild();
    const ChamberBuild &portedBuild = box.getPortedChamber().getBuild();
    const double t = build.getWall();
    result.wall = t;
    result.displacementKnown = speaker.getDisplacement() > 0;
    Chamber sealed = chamberOf(box.getSealedVolume(), driverDisplacement(speaker, driverCount), 0,
                               build.getBracing());
    // The drivers are counted in the sealed chamber only, and the ports in the ported chamber,
    // using the box's common wall.
    Chamber ported = chamberOf(box.getPortedVolume(), 0, portVolume(box.getPortedChamber(), t),
                               portedBuild.getBracing());
    const double total = sealed.gross + ported.gross;
    if (!(sealed.gross > 0) || !(ported.gross > 0) || !std::isfinite(total))
        addProblem(result, Problem::NoRoom);
    if (overFixed(build))
        addProblem(result, Problem::OverFixed);
    // The shape is that of the whole inside; the compartments share its width and depth.
    const Triple whole = innerOf(total, build);
    const double floor = whole[0] * whole[2];
    // Both compartments share the floor of width × depth, so each height is its gross in cm³
    // divided by that floor. Example: a floor of 30 × 40 = 1200 cm² makes sealed 24 L → 20 cm and
    // ported 12 L → 10 cm.
    sealed.inner = {whole[0], floor > 0 ? sealed.gross * cm3PerLitre / floor : 0, whole[2]};
    ported.inner = {whole[0], floor > 0 ? ported.gross * cm3PerLitre / floor : 0, whole[2]};
    // The divider's thickness lies between the compartments, so the total inner height in that
    // example is 20 + t + 10.
    const double height = sealed.inner[1] + t + ported.inner[1];
    result.outer = {whole[0] + 2 * t, height + 2 * t, whole[2] + 2 * t};
    result.panels = panelsOf(whole[0], height, whole[2], t, true);
    result.chambers = {sealed, ported};
    // The drivers sit on the divider, width × depth.
    checkCutout(result, speaker, driverCount, whole[0], whole[2]);
    // The port is judged against the ported compartment, whose depth is the whole box's depth.
    checkPorts(result, box.getPortedChamber(), ported.inner, t);
    return result;
}
