/*
 * Carries out the Design edits so that derived values follow each change. Every volume, tuning or
 * port-count setter of a vented chamber ends in sizePort, and every passive-radiator setter ends
 * in the added-mass update. The analysis, port fit, box copy and build all dispatch on the box
 * kind through visit. forEachBuild, chamberBuild and setChamberBuild reach the per-chamber build
 * settings. netVolumeForDimension searches for the net volume that gives a typed dimension,
 * working on a copy of the design so that the design itself is left unchanged.
 */
#include "project/design.h"

#include "project/chartcontent.h"

#include "model/truncate.h"

#include <cmath>

// With the diameter kept, only the length follows the new volume, tuning or count. Otherwise the
// diameter is sized for the whole cone area, driverCount × Sd, and Xmax: two drivers pass twice
// one driver's Sd.
template <typename VentedBox>
void Design::sizePort(VentedBox &box) const
{
    if (box.getKeepDiam())
        box.updatePortLen();
    else
        box.updatePortDiam(driverCount * speaker.getSd(), speaker.getXmax());
}

// A sealed chamber has no port, so there is nothing derived to follow.
void Design::setSealedVolume(double volume)
{
    sealedBox.setVolume(volume);
}

void Design::setPortedVolume(double volume)
{
    // The volume is stored before sizePort runs, so the port is sized for the new volume and the
    // current tuning.
    portedBox.setBoxVolume(volume);
    sizePort(portedBox);
}

void Design::setPortedResFreq(double freq)
{
    portedBox.setResFreq(freq);
    sizePort(portedBox);
}

void Design::setPortedPortNumber(unsigned int number)
{
    portedBox.setPortNumber(number);
    sizePort(portedBox);
}

// Setting keepDiam here makes later volume, tuning and count edits change only the port's length.
// The slot width is updated before the length is recomputed.
void Design::setPortedPortDiam(double diam)
{
    portedBox.setPortDiam(diam);
    portedBox.setKeepDiam(true);
    portedBox.updateSlotWidth();
    portedBox.updatePortLen();
}

// Only the flag is recorded. The port itself changes at the next edit that calls sizePort.
void Design::setPortedKeepDiam(bool keep)
{
    portedBox.setKeepDiam(keep);
}

// The end correction changes the effective length only, so the diameter stays and just the length
// is recomputed.
void Design::setPortedEndCorrection(double coefficient)
{
    portedBox.setEndCorrection(coefficient);
    portedBox.updatePortLen();
}

void Design::setBandPassSealedVolume(double volume)
{
    bandPassBox.setSealedVolume(volume);
}

void Design::setBandPassPortedVolume(double volume)
{
    bandPassBox.setPortedVolume(volume);
    sizePort(bandPassBox);
}

void Design::setBandPassPortedResFreq(double freq)
{
    bandPassBox.setPortedResFreq(freq);
    sizePort(bandPassBox);
}

void Design::setBandPassPortNumber(unsigned int number)
{
    bandPassBox.setPortNumber(number);
    sizePort(bandPassBox);
}

// The bandpass chamber's slot width is left as it is: a width of 0 stays 0.
void Design::setBandPassPortDiam(double diam)
{
    bandPassBox.setPortDiam(diam);
    bandPassBox.setKeepDiam(true);
    bandPassBox.updatePortLen();
}

void Design::setBandPassKeepDiam(bool keep)
{
    bandPassBox.setKeepDiam(keep);
}

void Design::setBandPassEndCorrection(double coefficient)
{
    bandPassBox.setEndCorrection(coefficient);
    bandPassBox.updatePortLen();
}

// The added mass is recomputed after the volume so that the stored tuning, resFreq, still holds.
void Design::setPassiveVolume(double volume)
{
    passiveRadiatorBox.setBoxVolume(volume);
    passiveRadiatorBox.updateAddedMass();
}

void Design::setPassiveResFreq(double freq)
{
    passiveRadiatorBox.setResFreq(freq);
    passiveRadiatorBox.updateAddedMass();
}

void Design::setPassiveRadiator(const PassiveRadiator &radiator)
{
    // The old radiator is copied before setRadiator, so the comparison below sees the values the
    // box had.
    const PassiveRadiator old = passiveRadiatorBox.getRadiator();
    passiveRadiatorBox.setRadiator(radiator);
    // Only what moves the tuning sizes the mass again, so a typed mass stays as typed.
    if (old.getCount() != radiator.getCount() || old.getSd() != radiator.getSd() ||
        old.getVas() != radiator.getVas() || old.getMms() != radiator.getMms())
        passiveRadiatorBox.updateAddedMass();
}

// The tuning is derived from the typed mass. Only a finite, positive tuning is stored, so a mass
// that gives NaN or 0 leaves the previous resFreq.
void Design::setPassiveAddedMass(double grams)
{
    passiveRadiatorBox.setAddedMass(grams);
    const double tuning = passiveRadiatorBox.tuning();
    if (std::isfinite(tuning) && tuning > 0)
        passiveRadiatorBox.setResFreq(tuning);
}

// The vented box is replaced whole by the one PortFit::withPort returns. Any other kind leaves the
// design unchanged.
void Design::fitPort(BoxKind kind, const PortFit::Port &port)
{
    if (kind == BoxKind::Ported)
        portedBox = PortFit::withPort(portedBox, port);
    else if (kind == BoxKind::BandPass)
        bandPassBox = PortFit::withPort(bandPassBox, port);
}

// The analysis starts from the speaker, box, driver count and power. Optional settings are applied
// only when they differ from a plain circuit.
EnclosureAnalysis Design::analysis(BoxKind kind, double power) const
{
    EnclosureAnalysis result = visit(
        kind, [&](const auto &box) { return EnclosureAnalysis(speaker, box, driverCount, power); });
    // Left alone at their defaults: the plain circuit needs nothing derived again.
    if (wiring != Wiring())
        result.setWiring(wiring);
    // An empty chain is not passed on at all.
    if (!chain(kind).isEmpty())
        result.setChain(chain(kind));
    // Without the flag, the velocity limit is never handed to the analysis.
    if (limitPowerByPortVelocity)
        result.setPortVelocityLimit(portVelocityLimit);
    return result;
}

// The fit uses the design's own inputPower and velocity limit, over the charts' grid. The generic
// lambda serves both vented box types.
std::optional<PortFit::Result> Design::portFit(BoxKind kind) const
{
    const auto fit = [this, kind](const auto &box) {
        return PortFit::fit(speaker, box, driverCount, inputPower, portVelocityLimit,
                            ChartContent::frequencyGrid(), chain(kind), wiring);
    };
    if (kind == BoxKind::Ported)
        return fit(portedBox);
    if (kind == BoxKind::BandPass)
        return fit(bandPassBox);
    return std::nullopt;
}

BoxValue Design::boxValue(BoxKind kind) const
{
    return visit(kind, [](const auto &box) -> BoxValue { return box; });
}

// kindOf(value) picks the box to overwrite, and that box's own type names the alternative std::get
// reads.
void Design::setBox(const BoxValue &value)
{
    visit(kindOf(value),
          [&value](auto &box) { box = std::get<std::decay_t<decltype(box)>>(value); });
}

BoxBuilder::Result Design::build(BoxKind kind) const
{
    return visit(kind,
                 [this](const auto &box) { return BoxBuilder::build(speaker, driverCount, box); });
}

namespace {

// Calls f with every chamber's build settings, to change them.
template <typename F>
void forEachBuild(Design &design, F f)
{
    // Each chamber's build is read into a local, changed by f, then written back through its
    // setter. There are five chambers: sealed, ported, the two bandpass chambers and the
    // passive-radiator box.
    ChamberBuild build = design.sealedBox.getBuild();
    f(build);
    design.sealedBox.setBuild(build);
    build = design.portedBox.getBuild();
    f(build);
    design.portedBox.setBuild(build);
    build = design.bandPassBox.getSealedBuild();
    f(build);
    design.bandPassBox.setSealedBuild(build);
    build = design.bandPassBox.getPortedBuild();
    f(build);
    design.bandPassBox.setPortedBuild(build);
    build = design.passiveRadiatorBox.getBuild();
    f(build);
    design.passiveRadiatorBox.setBuild(build);
}

} // namespace

void Design::setWallEverywhere(double wall)
{
    forEachBuild(*this, [wall](ChamberBuild &build) { build.setWall(wall); });
}

// Only the shape and the custom ratio are copied; each chamber's wall and other settings stay as
// they are.
void Design::setShapeEverywhere(const ChamberBuild &shape)
{
    forEachBuild(*this, [&shape](ChamberBuild &build) {
        build.setShape(shape.getShape());
        build.setCustomRatio(shape.getCustomRatio());
    });
}

// The chamber index is read only for the bandpass box, where any value other than 0 means the
// ported chamber. A kind value outside the enum falls through to the sealed box.
ChamberBuild Design::chamberBuild(BoxKind kind, int chamber) const
{
    switch (kind) {
    case BoxKind::Ported:
        return portedBox.getBuild();
    case BoxKind::BandPass:
        return chamber == 0 ? bandPassBox.getSealedBuild() : bandPassBox.getPortedBuild();
    case BoxKind::PassiveRadiator:
        return passiveRadiatorBox.getBuild();
    case BoxKind::Sealed:
        break;
    }
    return sealedBox.getBuild();
}

// A kind value outside the enum matches no case here, so nothing is written.
void Design::setChamberBuild(BoxKind kind, int chamber, const ChamberBuild &build)
{
    switch (kind) {
    case BoxKind::Ported:
        portedBox.setBuild(build);
        break;
    case BoxKind::BandPass:
        if (chamber == 0)
            bandPassBox.setSealedBuild(build);
        else
            bandPassBox.setPortedBuild(build);
        break;
    case BoxKind::PassiveRadiator:
        passiveRadiatorBox.setBuild(build);
        break;
    case BoxKind::Sealed:
        sealedBox.setBuild(build);
        break;
    }
}

// The target gross volume comes from the first chamber's current inner dimensions. netForGross
// then tries net volumes, and the callback returns the gross volume each one builds.
double Design::netVolumeForDimension(BoxKind kind, ChamberBuild::Axis axis, double value) const
{
    const BoxBuilder::Result now = build(kind);
    const double gross = BoxBuilder::grossForDimension(chamberBuild(kind, 0),
                                                       now.chambers.front().inner, axis, value);
    // The trial copy keeps this design unchanged while the vented setter re-sizes the port for
    // each volume tried.
    Design trial = *this;
    return BoxBuilder::netForGross(gross, [&trial, kind](double net) {
        if (kind == BoxKind::Ported)
            trial.setPortedVolume(net);
        else if (kind == BoxKind::PassiveRadiator)
            trial.setPassiveVolume(net);
        else
            trial.setSealedVolume(net);
        return trial.build(kind).chambers.front().gross;
    });
}
