#pragma once

#include "model/boxfieldid.h"

#include <QString>

// The help of each box field, shown as its tooltip and status tip: what the value is,
// its unit and the values a home or studio design usually takes. The unit is the field
// table's own (BoxField::unit); the typical range is given in that unit.
namespace BoxFieldHelp {

// What the field holds, in one or two sentences, translated in the "BoxFieldHelp" context.
QString description(BoxFieldId id);
// The values a design usually takes, both 0 for a choice (a flag or a list), which has no
// range to give.
double typicalLow(BoxFieldId id);
double typicalHigh(BoxFieldId id);
// The tooltip: the description, then the unit and the typical range on a line of their
// own.
QString toolTip(BoxFieldId id);
// The same in one line, for the status bar.
QString statusTip(BoxFieldId id);

} // namespace BoxFieldHelp
