/*
 * Works out the passive-radiator warnings of a design in one pass. It checks the added mass
 * against zero and the user's limit. It compares the radiators' displacement with the drivers'. It
 * then scans the enclosure analysis at 1 W to find the lowest power at which the radiators reach
 * their Xmax.
 */
#include "project/radiatorcheck.h"

#include "project/chartcontent.h"
#include "project/design.h"

#include <cmath>

RadiatorCheck RadiatorCheck::of(const Design &design)
{
    RadiatorCheck check;
    const PassiveRadiatorBox &box = design.passiveRadiatorBox;
    const PassiveRadiator &radiator = box.getRadiator();
    // The limit test only applies when a limit above 0 is set, so a limit of 0 never raises
    // addedAboveLimit.
    check.addedNegative = radiator.getAddedMass() < 0;
    check.addedAboveLimit =
        radiator.getAddedMassLimit() > 0 && radiator.getAddedMass() > radiator.getAddedMassLimit();
    const Speaker &speaker = design.speaker;
    // N·Sd·Xmax of the drivers; with no drivers, or a zero Sd or Xmax, this is 0 and no
    // displacement warning is given.
    const double drivers = design.driverCount * speaker.getSd() * speaker.getXmax() / 1000;
    check.displacementShort = drivers > 0 && radiator.displacement() < drivers;

    const EnclosureAnalysis analysis = design.analysis(BoxKind::PassiveRadiator, 1.0);
    if (analysis.missingFor(EnclosureAnalysis::Quantity::RadiatorExcursion) !=
        EnclosureAnalysis::Missing::None) {
        // NaN tells callers the box could not be analysed; excursionExceeded stays false.
        check.excursionLimitPower = std::numeric_limits<double>::quiet_NaN();
        return check;
    }
    const double xmax = radiator.getXmax();
    // An unknown or unusable Xmax keeps the limit infinite, so no excursion warning follows.
    if (!(xmax > 0) || !std::isfinite(xmax))
        return check;
    const double from = box.tuning() / 2;
    for (double f : ChartContent::frequencyGrid()) {
        if (f < from)
            continue;
        // The excursion grows with the square root of the power.
        const double atOneWatt =
            analysis.valueAt(EnclosureAnalysis::Quantity::RadiatorExcursion, f);
        if (atOneWatt > 0)
            check.excursionLimitPower =
                std::fmin(check.excursionLimitPower, (xmax / atOneWatt) * (xmax / atOneWatt));
    }
    // An infinite limit is never exceeded.
    check.excursionExceeded = design.inputPower > check.excursionLimitPower;
    return check;
}
