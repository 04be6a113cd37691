/*
 * Supplies the help for each box field: a description and a typical range per id, turned into tool
 * tips and status tips. Rows are found by id with a linear search, so their order does not matter,
 * and an id without a row reads as a row with no range. The range text takes its unit and
 * conversion from BoxField. The typical bounds, kept in the model's units, are therefore shown in
 * the current unit system. Tool tips put the range on its own line, while status tips keep it on
 * one line.
 */
#include "project/boxfieldhelp.h"

#include "project/boxfield.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// One help row. The description is marked for translation in the "BoxFieldHelp" context and is
// translated only when asked for. Low and high are the typical range in the model's units, and
// both 0 mark a choice that gets no range text.
struct Help
{
    BoxFieldId id;
    const char *description;
    double low;
    double high;
};

using Id = BoxFieldId;

// The ranges are those of hi-fi, car and PA woofers from 6.5 to 18 inch; a value outside
// is not wrong, only unusual.
const Help helps[] = {
    {Id::SealedVolume,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Net inner volume of the sealed box, without the volume taken by the "
                       "driver and the bracing."),
     5, 150},
    {Id::PortedVolume,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Net inner volume of the ported box (Vb), without the volume taken by the "
                       "driver, the ports and the bracing. A change sizes the port again."),
     10, 300},
    {Id::PortedResFreq,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Tuning frequency of the box and its ports (Fb): below it the port takes "
                       "over from the cone. A change sizes the port again."),
     20, 60},
    {Id::PortedQl,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Quality loss factor of the box (Ql): how much the box leaks; lower is "
                       "leakier. 7 suits most boxes."),
     5, 20},
    {Id::PortedPortNumber,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Number of identical ports; their total area shares the air flow. A "
                       "change sizes the port again."),
     1, 4},
    {Id::PortedPortDiam,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Inner diameter of each round port. The length follows from it; a wider "
                       "port is longer but its air moves slower."),
     5, 15},
    {Id::PortedKeepDiam,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "When ticked, volume, tuning and port count changes keep this diameter "
                       "and change the port length only. On or off."),
     0, 0},
    {Id::PortedEndCorrection,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "How the port's ends are mounted: a flanged end (flush with a panel) "
                       "adds more air to the port than a free one, so the port is shorter. "
                       "One of three choices."),
     0, 0},
    {Id::PortedSlot,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Use a rectangular slot port instead of round ports. On or off."),
     0, 0},
    {Id::PortedSlotWidth,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Width of the slot port; its height follows from the port area."),
     10, 50},
    {Id::BandPassSealedVolume,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Net inner volume of the bandpass box's closed chamber, behind the "
                       "driver."),
     10, 100},
    {Id::BandPassPortedVolume,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Net inner volume of the bandpass box's ported chamber, in front of the "
                       "driver; the only way out for the sound is its port. A change sizes the "
                       "port again."),
     10, 150},
    {Id::BandPassPortedResFreq,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Tuning frequency of the ported chamber and its ports, near the middle "
                       "of the passband. A change sizes the port again."),
     35, 100},
    {Id::BandPassQl,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Quality loss factor of the bandpass box (Ql): how much it leaks; lower "
                       "is leakier. 1000 or more stands for a box that does not leak at all."),
     5, 20},
    {Id::BandPassPortNumber,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Number of identical ports of the ported chamber. A change sizes the port "
                       "again."),
     1, 4},
    {Id::BandPassPortDiam,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Inner diameter of each round port of the ported chamber. The length "
                       "follows from it."),
     5, 15},
    {Id::BandPassKeepDiam,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "When ticked, volume, tuning and port count changes keep this diameter "
                       "and change the port length only. On or off."),
     0, 0},
    {Id::BandPassEndCorrection,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "How the port's ends are mounted: a flanged end (flush with a panel) "
                       "adds more air to the port than a free one, so the port is shorter. "
                       "One of three choices."),
     0, 0},
    {Id::BandPassSlot,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Use a rectangular slot port instead of round ports. On or off."),
     0, 0},
    {Id::BandPassSlotWidth,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Width of the slot port; its height follows from the port area."),
     10, 50},
    {Id::PassiveVolume,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Net inner volume of the passive-radiator box. A change gives the "
                       "radiators the added mass that keeps the tuning."),
     5, 150},
    {Id::PassiveResFreq,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Tuning frequency the radiators are sized for (Fb). A change gives them "
                       "the added mass that reaches it."),
     20, 60},
    {Id::PassiveQl,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Quality loss factor of the box (Ql) at its tuning: how much it leaks; "
                       "lower is leakier."),
     5, 20},
    {Id::PassiveRadiatorCount,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Number of identical passive radiators; they move together as one."),
     1, 4},
    {Id::PassiveSd,
     QT_TRANSLATE_NOOP("BoxFieldHelp", "Effective cone area of one passive radiator (Sd)."), 0.005,
     0.1},
    {Id::PassiveVas,
     QT_TRANSLATE_NOOP("BoxFieldHelp", "Air volume as stiff as one radiator's suspension (Vas)."),
     5, 200},
    {Id::PassiveMms,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Moving mass of one radiator as published, without added mass (Mms)."),
     20, 500},
    {Id::PassiveQms,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Mechanical quality factor of one radiator (Qms): higher is a deeper "
                       "notch."),
     3, 20},
    {Id::PassiveXmax,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Largest excursion of one radiator, one way (Xmax); the maximum power "
                       "keeps within it."),
     5, 30},
    {Id::PassiveCutout,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Diameter of the hole one radiator needs in the back panel."),
     0.1, 0.4},
    {Id::PassiveAddedMass,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Mass added to each radiator. Typing it sets the tuning it gives; "
                       "negative means the radiators are too heavy already."),
     0, 300},
    {Id::PassiveAddedMassLimit,
     QT_TRANSLATE_NOOP("BoxFieldHelp",
                       "Most mass each radiator takes, as its maker says; 0 for no limit. More "
                       "added mass is warned about."),
     50, 500},
};

// Walks all rows on each lookup, and the first row with the id wins, so a second row for the same
// id would never be read. The fallback row has low and high both 0, so rangeText shows no range
// for it.
const Help &helpOf(BoxFieldId id)
{
    for (const Help &help : helps) {
        if (help.id == id)
            return help;
    }
    // Every field has its row (the tests walk them all); a missing one reads as empty.
    static const Help none = {id, "", 0, 0};
    return none;
}

// Three significant digits: a typical range converted to other units stays readable.
QString number(double value)
{
    // Formats in the default locale, with its decimal separator and three significant digits. For
    // example, 28.3168 gives 28.3, 0.005 stays 0.005, and 1234 turns to exponent form as 1.23e+03.
    return QLocale().toString(value, 'g', 3);
}

// The unit and the typical range, or nothing for a choice.
QString rangeText(BoxFieldId id)
{
    // Both bounds 0 mark a choice (keep diameter, end correction, slot), which gets no range. A
    // field without a shown unit prints its bounds as stored; the ported Ql row, for example,
    // gives "No unit. Typical: 5 to 20.". Otherwise both bounds go through toShown in the current
    // unit system.
    const Help &help = helpOf(id);
    if (help.low == 0 && help.high == 0)
        return QString();
    const BoxField &field = BoxField::of(id);
    const QString unit = field.shownUnit();
    if (unit.isEmpty())
        return QCoreApplication::translate("BoxFieldHelp", "No unit. Typical: %1 to %2.")
            .arg(number(help.low), number(help.high));
    // %1 is used twice, so the unit appears after "Unit:" and again after the high bound. The
    // three-string arg fills %1 to %3 in one pass, so a digit in the unit or a number cannot be
    // taken for a later placeholder.
    return QCoreApplication::translate("BoxFieldHelp", "Unit: %1. Typical: %2 to %3 %1.")
        .arg(unit, number(field.toShown(help.low)), number(field.toShown(help.high)));
}

} // namespace

namespace BoxFieldHelp {

// Translated at each call, so a language change shows on the next lookup. An id without a row
// gives the fallback's description.
QString description(BoxFieldId id)
{
    return QCoreApplication::translate("BoxFieldHelp", helpOf(id).description);
}

// The stored bound in the model's units, not converted to the shown system; it is 0 for a choice.
double typicalLow(BoxFieldId id)
{
    return helpOf(id).low;
}

// The same as typicalLow, for the upper bound.
double typicalHigh(BoxFieldId id)
{
    return helpOf(id).high;
}

// The description with the range on a second line, or just the description for a choice.
QString toolTip(BoxFieldId id)
{
    const QString range = rangeText(id);
    return range.isEmpty() ? description(id) : description(id) + QLatin1Char('\n') + range;
}

// The same as toolTip, but joined with a space so that the text stays on one line.
QString statusTip(BoxFieldId id)
{
    const QString range = rangeText(id);
    return range.isEmpty() ? description(id) : description(id) + QLatin1Char(' ') + range;
}

} // namespace BoxFieldHelp
