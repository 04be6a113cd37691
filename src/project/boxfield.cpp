#include "project/boxfield.h"

#include "project/design.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace {

constexpr double unboundedCount = std::numeric_limits<int>::max();

// What a builder can make. The tuning lies in the charts' usual range (a box tuned
// outside it could not be judged on them), a box holds at most 10 m³, a chamber at most
// 16 ports, a port or slot is at most 1 m or 2 m across.
constexpr double largestVolume = 10000.0;
constexpr double lowestTuning = 10.0;
constexpr double highestTuning = 500.0;
constexpr double mostPorts = 16;
constexpr double widestPort = 100.0;
constexpr double widestSlot = 200.0;

// The quality loss factors are reals in the model and whole numbers in the window.
double wholeLoss(double value)
{
    if (std::isnan(value))
        return 0;
    return qBound(double(std::numeric_limits<int>::min()), std::trunc(value),
                  double(std::numeric_limits<int>::max()));
}

// Port counts are unsigned in the model; a count beyond an int shows as the largest one.
double countOf(unsigned int count)
{
    return std::min(double(count), unboundedCount);
}

unsigned int countFrom(double value)
{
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
};

} // namespace

const QList<BoxField> &BoxField::all()
{
    return fields;
}

const BoxField &BoxField::of(BoxFieldId id)
{
    // The rows are in the order of the ids.
    return fields[int(id)];
}

QList<BoxField> BoxField::ofKind(BoxKind kind)
{
    QList<BoxField> result;
    for (const BoxField &field : fields) {
        if (field.kind == kind)
            result.append(field);
    }
    return result;
}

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

std::optional<Units::Measure> BoxField::measure() const
{
    return Units::measureOf(QString::fromLatin1(unit));
}

double BoxField::toShown(double value, UnitSystem system) const
{
    const std::optional<Units::Measure> kind = measure();
    return kind ? Units::toShown(*kind, value, system) : value;
}

double BoxField::toMetric(double shown, UnitSystem system) const
{
    const std::optional<Units::Measure> kind = measure();
    return kind ? Units::toMetric(*kind, shown, system) : shown;
}

QString BoxField::shownUnit(Units::Notation notation, UnitSystem system) const
{
    if (const std::optional<Units::Measure> kind = measure())
        return Units::unit(*kind, notation, system);
    return QString::fromLatin1(unit);
}

int BoxField::shownDecimals(UnitSystem system) const
{
    const std::optional<Units::Measure> kind = measure();
    return kind ? Units::decimals(*kind, decimals, system) : decimals;
}
