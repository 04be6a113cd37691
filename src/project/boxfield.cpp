/*
 * Keeps one table of every editable box value and the lookups over it. Each row pairs a field's
 * window range, units and place in the project file with a reader and an applier that go through
 * the Design, so every caller reads and edits a value the same way. of() indexes the table by the
 * id's integer value, so the rows must stay in BoxFieldId order. Small helpers turn the model's
 * unsigned counts and real loss factors into the doubles the rows pass. The unit methods convert
 * only when Units finds a measure for the row's unit text.
 */
#include "project/boxfield.h"

#include "project/design.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace {

// The largest int as a double, exact at 2147483647. Counts above it read as this value, and
// countFrom caps its input here so that the unsigned conversion never overflows. A port count of
// 3000000000 therefore shows as 2147483647.
constexpr double unboundedCount = std::numeric_limits<int>::max();

// What a builder can make. The tuning lies in the charts' usual range (a box tuned
// outside it could not be judged on them), a box holds at most 10 m³, a chamber at most
// 16 ports, a port or slot is at most 1 m or 2 m across.
constexpr double largestVolume = 10000.0;
constexpr double lowestTuning = 10.0;
constexpr double highestTuning = 500.0;
constexpr double mostPorts = 16;
// In centimetres, the unit of the port and slot rows: 100 cm is the 1 m diameter above, and 200 cm
// is the 2 m slot width.
constexpr double widestPort = 100.0;
constexpr double widestSlot = 200.0;
// A passive radiator: at most 16 of them, 1 m² each, 10 kg of mass added to one.
constexpr double mostRadiators = 16;
// In grams, the unit of the mass rows, so 10000 g is the 10 kg above. The added-mass row uses it
// on both sides, from -10000 g to 10000 g, so that a negative added mass can be entered.
constexpr double heaviestMass = 10000.0;

// Changes one value of the passive radiators through the design's edit.
template <void (PassiveRadiator::*set)(double)>
void applyRadiator(Design &design, double value)
{
    // Works on a copy of the radiator and changes the one member named by the template argument.
    // It then hands the whole radiator back through setPassiveRadiator, so the edit runs through
    // the design rather than the box alone. Each setter gets its own instance, e.g.
    // applyRadiator<&PassiveRadiator::setSd>, and it has no captures, so it fits the rows' plain
    // function-pointer apply.
    PassiveRadiator radiator = design.passiveRadiatorBox.getRadiator();
    (radiator.*set)(value);
    design.setPassiveRadiator(radiator);
}

// Returns a reference into the design's radiator box, so it is valid only while that design lives.
// The readers below use it for a single getter call each.
const PassiveRadiator &radiatorOf(const Design &design)
{
    return design.passiveRadiatorBox.getRadiator();
}

// The quality loss factors are reals in the model and whole numbers in the window.
double wholeLoss(double value)
{
    // NaN is caught first because qBound would not pass it through as 0. Both comparisons fail for
    // NaN, and the bounds would turn it into the int minimum.
    if (std::isnan(value))
        return 0;
    // Truncates toward zero and keeps the result within int, so it fits the window's whole-number
    // field. For example, 7.9 shows as 7, -2.5 as -2 and 1e12 as 2147483647.
    return qBound(double(std::numeric_limits<int>::min()), std::trunc(value),
                  double(std::numeric_limits<int>::max()));
}

// Port counts are unsigned in the model; a count beyond an int shows as the largest one.
double countOf(unsigned int count)
{
    // Goes through double so that a count above the int range is capped, not wrapped: 4 reads as
    // 4, and 4294967295 reads as 2147483647.
    return std::min(double(count), unboundedCount);
}

unsigned int countFrom(double value)
{
    // Zero and negatives give 0, and the unsigned conversion cuts off fractions, so 2.7 gives 2.
    // Anything above the int range is first capped at 2147483647. The row's minimum of 1 is not
    // enforced here; of the count rows, only the radiator count row lifts a 0 to 1.
    return value <= 0 ? 0u : unsigned(std::min(value, unboundedCount));
}

using Type = BoxField::Type;
using Id = BoxFieldId;

// Units: volumes in L, tuning in Hz, port and slot sizes in cm.
const QList<BoxField> fields = {
    {Id::SealedVolume, BoxKind::Sealed, "", "volume",
     QT_TRANSLATE_NOOP("BoxField", "sealed volume"), "L", Type::Real, 0.01, largestVolume, 1, 3, "",
     "volume", [](const Design &d) { return d.sealedBox.getVolume(); },
     [](Design &d, double v) { d.setSealedVolume(v); }, false, true},

    {Id::PortedVolume, BoxKind::Ported, "", "volume",
     QT_TRANSLATE_NOOP("BoxField", "ported volume"), "L", Type::Real, 0.01, largestVolume, 1, 3,
     "box", "volume", [](const Design &d) { return d.portedBox.getBoxVolume(); },
     [](Design &d, double v) { d.setPortedVolume(v); }, true, true},
    {Id::PortedResFreq, BoxKind::Ported, "", "tuning",
     QT_TRANSLATE_NOOP("BoxField", "ported tuning frequency"), "Hz", Type::Real, lowestTuning,
     highestTuning, 1, 2, "", "res", [](const Design &d) { return d.portedBox.getResFreq(); },
     [](Design &d, double v) { d.setPortedResFreq(v); }, true, true},
    {Id::PortedQl, BoxKind::Ported, "", "ql",
     QT_TRANSLATE_NOOP("BoxField", "ported quality loss factor"), "", Type::Whole, 1, 100, 1, 0, "",
     "ql", [](const Design &d) { return wholeLoss(d.portedBox.getQl()); },
     [](Design &d, double v) { d.portedBox.setQl(v); }, false, false},
    {Id::PortedPortNumber, BoxKind::Ported, "", "ports",
     QT_TRANSLATE_NOOP("BoxField", "ported port count"), "", Type::Whole, 1, mostPorts, 1, 0,
     "port", "num", [](const Design &d) { return countOf(d.portedBox.getPortNumber()); },
     [](Design &d, double v) { d.setPortedPortNumber(countFrom(v)); }, true, true},
    {Id::PortedPortDiam, BoxKind::Ported, "", "port-diameter",
     QT_TRANSLATE_NOOP("BoxField", "ported port diameter"), "cm", Type::Real, 0.5, widestPort, 1, 1,
     "port", "diam", [](const Design &d) { return d.portedBox.getPortDiam(); },
     [](Design &d, double v) { d.setPortedPortDiam(v); }, false, true},
    {Id::PortedKeepDiam, BoxKind::Ported, "", "keep-diameter",
     QT_TRANSLATE_NOOP("BoxField", "ported kept diameter"), "", Type::Flag, 0, 1, 1, 0, "port",
     "keep", [](const Design &d) { return d.portedBox.getKeepDiam() ? 1.0 : 0.0; },
     [](Design &d, double v) { d.setPortedKeepDiam(v != 0); }, false, false},
    {Id::PortedEndCorrection, BoxKind::Ported, "", "port-end",
     QT_TRANSLATE_NOOP("BoxField", "ported port end correction"), "", Type::Real,
     PortedBox::freeEnds, PortedBox::flangedEnds, 0.118, 3, "port", "end",
     [](const Design &d) { return d.portedBox.getEndCorrection(); },
     [](Design &d, double v) { d.setPortedEndCorrection(v); }, true, false},
    {Id::PortedSlot, BoxKind::Ported, "", "slot", QT_TRANSLATE_NOOP("BoxField", "ported slot port"),
     "", Type::Flag, 0, 1, 1, 0, "port", "slot",
     [](const Design &d) { return d.portedBox.getSlotActivated() ? 1.0 : 0.0; },
     [](Design &d, double v) { d.portedBox.setSlotActivated(v != 0); }, false, false},
    {Id::PortedSlotWidth, BoxKind::Ported, "", "slot-width",
     QT_TRANSLATE_NOOP("BoxField", "ported slot width"), "cm", Type::Real, 0, widestSlot, 1, 1,
     "port", "width", [](const Design &d) { return d.portedBox.getSlotWidth(); },
     [](Design &d, double v) { d.portedBox.setSlotWidth(v); }, false, true},

    {Id::BandPassSealedVolume, BoxKind::BandPass, "sealed", "sealed-volume",
     QT_TRANSLATE_NOOP("BoxField", "bandpass sealed volume"), "L", Type::Real, 0.01, largestVolume,
     1, 3, "box", "volume", [](const Design &d) { return d.bandPassBox.getSealedVolume(); },
     [](Design &d, double v) { d.setBandPassSealedVolume(v); }, false, true},
    {Id::BandPassPortedVolume, BoxKind::BandPass, "ported", "ported-volume",
     QT_TRANSLATE_NOOP("BoxField", "bandpass ported volume"), "L", Type::Real, 0.01, largestVolume,
     1, 3, "box/box", "volume", [](const Design &d) { return d.bandPassBox.getPortedVolume(); },
     [](Design &d, double v) { d.setBandPassPortedVolume(v); }, true, true},
    {Id::BandPassPortedResFreq, BoxKind::BandPass, "ported", "tuning",
     QT_TRANSLATE_NOOP("BoxField", "bandpass tuning frequency"), "Hz", Type::Real, lowestTuning,
     highestTuning, 1, 2, "box", "res",
     [](const Design &d) { return d.bandPassBox.getPortedResFreq(); },
     [](Design &d, double v) { d.setBandPassPortedResFreq(v); }, true, true},
    {Id::BandPassQl, BoxKind::BandPass, "", "ql",
     QT_TRANSLATE_NOOP("BoxField", "bandpass quality loss factor"), "", Type::Whole, 1, 10000, 1, 0,
     "", "ql", [](const Design &d) { return wholeLoss(d.bandPassBox.getQl()); },
     [](Design &d, double v) { d.bandPassBox.setQl(v); }, false, false},
    {Id::BandPassPortNumber, BoxKind::BandPass, "ported", "ports",
     QT_TRANSLATE_NOOP("BoxField", "bandpass port count"), "", Type::Whole, 1, mostPorts, 1, 0,
     "box/port", "num", [](const Design &d) { return countOf(d.bandPassBox.getPortNumber()); },
     [](Design &d, double v) { d.setBandPassPortNumber(countFrom(v)); }, true, true},
    {Id::BandPassPortDiam, BoxKind::BandPass, "ported", "port-diameter",
     QT_TRANSLATE_NOOP("BoxField", "bandpass port diameter"), "cm", Type::Real, 0.5, widestPort, 1,
     1, "box/port", "diam", [](const Design &d) { return d.bandPassBox.getPortDiam(); },
     [](Design &d, double v) { d.setBandPassPortDiam(v); }, false, true},
    {Id::BandPassKeepDiam, BoxKind::BandPass, "ported", "keep-diameter",
     QT_TRANSLATE_NOOP("BoxField", "bandpass kept diameter"), "", Type::Flag, 0, 1, 1, 0,
     "box/port", "keep", [](const Design &d) { return d.bandPassBox.getKeepDiam() ? 1.0 : 0.0; },
     [](Design &d, double v) { d.setBandPassKeepDiam(v != 0); }, false, false},
    {Id::BandPassEndCorrection, BoxKind::BandPass, "ported", "port-end",
     QT_TRANSLATE_NOOP("BoxField", "bandpass port end correction"), "", Type::Real,
     PortedBox::freeEnds, PortedBox::flangedEnds, 0.118, 3, "box/port", "end",
     [](const Design &d) { return d.bandPassBox.getEndCorrection(); },
     [](Design &d, double v) { d.setBandPassEndCorrection(v); }, true, false},
    {Id::BandPassSlot, BoxKind::BandPass, "ported", "slot",
     QT_TRANSLATE_NOOP("BoxField", "bandpass slot port"), "", Type::Flag, 0, 1, 1, 0, "box/port",
     "slot", [](const Design &d) { return d.bandPassBox.getSlotActivated() ? 1.0 : 0.0; },
     [](Design &d, double v) { d.bandPassBox.setSlotActivated(v != 0); }, false, false},
    {Id::BandPassSlotWidth, BoxKind::BandPass, "ported", "slot-width",
     QT_TRANSLATE_NOOP("BoxField", "bandpass slot width"), "cm", Type::Real, 0, widestSlot, 1, 2,
     "box/port", "width", [](const Design &d) { return d.bandPassBox.getSlotWidth(); },
     [](Design &d, double v) { d.bandPassBox.setSlotWidth(v); }, false, true},

    {Id::PassiveVolume, BoxKind::PassiveRadiator, "", "volume",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator box volume"), "L", Type::Real, 0.01,
     largestVolume, 1, 3, "box", "volume",
     [](const Design &d) { return d.passiveRadiatorBox.getBoxVolume(); },
     [](Design &d, double v) { d.setPassiveVolume(v); }, true, true},
    {Id::PassiveResFreq, BoxKind::PassiveRadiator, "", "tuning",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator tuning frequency"), "Hz", Type::Real,
     lowestTuning, highestTuning, 1, 2, "", "res",
     [](const Design &d) { return d.passiveRadiatorBox.getResFreq(); },
     [](Design &d, double v) { d.setPassiveResFreq(v); }, true, true},
    {Id::PassiveQl, BoxKind::PassiveRadiator, "", "ql",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator quality loss factor"), "", Type::Whole, 1, 100,
     1, 0, "", "ql", [](const Design &d) { return wholeLoss(d.passiveRadiatorBox.getQl()); },
     [](Design &d, double v) { d.passiveRadiatorBox.setQl(v); }, false, false},
    {Id::PassiveRadiatorCount, BoxKind::PassiveRadiator, "", "radiators",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator count"), "", Type::Whole, 1, mostRadiators, 1,
     0, "radiator", "num", [](const Design &d) { return countOf(radiatorOf(d).getCount()); },
     [](Design &d, double v) {
         // Unlike the port counts, this row never stores fewer than one radiator. countFrom gives
         // 0 for 0.4 or -3, and max lifts that to 1, while 2.9 still gives 2. The copy is changed
         // and handed back whole, as applyRadiator does for the other radiator values.
         PassiveRadiator radiator = radiatorOf(d);
         radiator.setCount(std::max(1u, countFrom(v)));
         d.setPassiveRadiator(radiator);
     },
     true, true},
    {Id::PassiveSd, BoxKind::PassiveRadiator, "", "radiator-sd",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator cone area"), "m²", Type::Real, 0.0001, 1,
     0.001, 4, "radiator", "sd", [](const Design &d) { return radiatorOf(d).getSd(); },
     applyRadiator<&PassiveRadiator::setSd>, true, false},
    {Id::PassiveVas, BoxKind::PassiveRadiator, "", "radiator-vas",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator Vas"), "L", Type::Real, 0.01, largestVolume, 1,
     2, "radiator", "vas", [](const Design &d) { return radiatorOf(d).getVas(); },
     applyRadiator<&PassiveRadiator::setVas>, true, false},
    {Id::PassiveMms, BoxKind::PassiveRadiator, "", "radiator-mms",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator moving mass"), "g", Type::Real, 0.1,
     heaviestMass, 1, 1, "radiator", "mms", [](const Design &d) { return radiatorOf(d).getMms(); },
     applyRadiator<&PassiveRadiator::setMms>, true, false},
    {Id::PassiveQms, BoxKind::PassiveRadiator, "", "radiator-qms",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator Qms"), "", Type::Real, 0.1, 1000, 0.1, 2,
     "radiator", "qms", [](const Design &d) { return radiatorOf(d).getQms(); },
     applyRadiator<&PassiveRadiator::setQms>, false, false},
    {Id::PassiveXmax, BoxKind::PassiveRadiator, "", "radiator-xmax",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator Xmax"), "mm", Type::Real, 0, 200, 1, 1,
     "radiator", "xmax", [](const Design &d) { return radiatorOf(d).getXmax(); },
     applyRadiator<&PassiveRadiator::setXmax>, false, false},
    {Id::PassiveCutout, BoxKind::PassiveRadiator, "", "radiator-cutout",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator cut-out diameter"), "m", Type::Real, 0, 2,
     0.01, 3, "radiator", "dia", [](const Design &d) { return radiatorOf(d).getCutout(); },
     applyRadiator<&PassiveRadiator::setCutout>, false, false},
    {Id::PassiveAddedMass, BoxKind::PassiveRadiator, "", "added-mass",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator added mass"), "g", Type::Real, -heaviestMass,
     heaviestMass, 1, 2, "radiator", "added",
     [](const Design &d) { return radiatorOf(d).getAddedMass(); },
     [](Design &d, double v) { d.setPassiveAddedMass(v); }, false, true},
    {Id::PassiveAddedMassLimit, BoxKind::PassiveRadiator, "", "added-mass-limit",
     QT_TRANSLATE_NOOP("BoxField", "passive radiator added mass limit"), "g", Type::Real, 0,
     heaviestMass, 1, 1, "radiator", "added-limit",
     [](const Design &d) { return radiatorOf(d).getAddedMassLimit(); },
     applyRadiator<&PassiveRadiator::setAddedMassLimit>, false, false},
};

} // namespace

// The whole table in id order, which also groups the rows by kind: sealed, ported, bandpass, then
// passive radiator.
const QList<BoxField> &BoxField::all()
{
    return fields;
}

// A constant-time lookup by position. It holds only while the table has one row per id, in id
// order, with none left out.
const BoxField &BoxField::of(BoxFieldId id)
{
    // The rows are in the order of the ids.
    return fields[int(id)];
}

// Copies the matching rows in table order, which is the order of the kind's tab. A kind with no
// rows gives an empty list.
QList<BoxField> BoxField::ofKind(BoxKind kind)
{
    QList<BoxField> result;
    for (const BoxField &field : fields) {
        if (field.kind == kind)
            result.append(field);
    }
    return result;
}

// Only the two slot widths depend on the design: each counts only while its own box's slot is
// activated, whatever the width's value. Every other field, the slot choice itself included, is
// always in use.
bool BoxField::inUse(const Design &design) const
{
    switch (id) {
    case BoxFieldId::PortedSlotWidth:
        return design.portedBox.getSlotActivated();
    case BoxFieldId::BandPassSlotWidth:
        return design.bandPassBox.getSlotActivated();
    default:
        return true;
    }
}

// Decided from the unit text alone by Units::measureOf. The converting methods below treat a
// missing measure as a value that reads the same in every unit system.
std::optional<Units::Measure> BoxField::measure() const
{
    return Units::measureOf(QString::fromLatin1(unit));
}

// Without a measure the value passes unchanged, so a tuning in Hz or a port count shows as stored
// whatever the unit system.
double BoxField::toShown(double value, UnitSystem system) const
{
    const std::optional<Units::Measure> kind = measure();
    return kind ? Units::toShown(*kind, value, system) : value;
}

// The inverse of toShown, with the same fallback, so a value shown with toShown and written back
// with toMetric goes through the same measure both ways.
double BoxField::toMetric(double shown, UnitSystem system) const
{
    const std::optional<Units::Measure> kind = measure();
    return kind ? Units::toMetric(*kind, shown, system) : shown;
}

// For a unit with a measure, Units writes it for the system and notation. Otherwise the row's own
// text is used, decoded as UTF-8 because a unit text may hold a non-ASCII character such as the
// superscript two. In ASCII notation that character becomes a plain 2, which turns "m²" into "m2".
QString BoxField::shownUnit(Units::Notation notation, UnitSystem system) const
{
    if (const std::optional<Units::Measure> kind = measure())
        return Units::unit(*kind, notation, system);
    QString text = QString::fromUtf8(unit);
    if (notation == Units::Notation::Ascii)
        text.replace(QChar(0x00B2), QLatin1Char('2'));
    return text;
}

// The row's decimal count, adjusted by Units for measured values. A value without a measure keeps
// the row's count, e.g. 2 for a tuning.
int BoxField::shownDecimals(UnitSystem system) const
{
    const std::optional<Units::Measure> kind = measure();
    return kind ? Units::decimals(*kind, decimals, system) : decimals;
}
