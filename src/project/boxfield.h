#pragma once

#include "model/boxfieldid.h"
#include "model/boxkind.h"
#include "model/unitsystem.h"

#include <QList>

#include <optional>

struct Design;

// One editable box value: which box and chamber it belongs to, how the window's field
// shows it, where a project file keeps it, and how it is read from and applied to a
// design. Every field is handled through this one description: the tab's fields, the
// field command and its undo text, the alignments and the command-line tool.
struct BoxField
{
    // What the field holds: a real number, a whole number, or a yes/no choice (1 or 0).
    enum class Type
    {
        Real,
        Whole,
        Flag
    };

    BoxFieldId id;
    BoxKind kind;
    // The chamber of a bandpass box ("sealed", "ported"); empty for the one-chamber kinds.
    const char *chamber;
    // The field's name on the command line and in scripts ("volume", "tuning").
    const char *name;
    // Its name in the window and in the undo text ("Change sealed volume"), translated in
    // the "BoxField" context.
    const char *label;
    // Its unit as shown ("L", "Hz", "cm"); empty for a number without unit.
    const char *unit;
    Type type;
    // The range the window's field takes. A maximum of the largest double (or int for a
    // whole number) leaves the value unbounded.
    double minimum;
    double maximum;
    double step;
    int decimals;
    // Where a project file keeps the value: the element below the box element ("" for the
    // box element itself, "box" for the chamber, "port", "box/port") and its attribute.
    const char *element;
    const char *attribute;
    // The value as the field shows it.
    double (*read)(const Design &design);
    // Applies a value through the design's own edit, so that what follows it (a port
    // sized again) is the same for the window and the command-line tool.
    void (*apply)(Design &design, double value);
    // Whether an edit sizes the port of its chamber again (or, for the end correction, its
    // length).
    bool sizesPort;
    // Whether the value is one of the box's sizes (a volume, the tuning, the port), which
    // the command-line tool prints for a box; the loss factor and the slot choice are not.
    bool size;

    // What the unit system changes of the value (a volume, a length), from its unit; none
    // for a frequency or a number without unit.
    std::optional<Units::Measure> measure() const;
    // The model's value in the shown units, and a shown value back in the model's.
    double toShown(double value, UnitSystem system = Units::current()) const;
    double toMetric(double shown, UnitSystem system = Units::current()) const;
    // The unit as the shown system writes it; empty for a number without unit.
    QString shownUnit(Units::Notation notation = Units::Notation::Display,
                      UnitSystem system = Units::current()) const;
    int shownDecimals(UnitSystem system = Units::current()) const;

    // Whether the value takes part in the design: a slot width only with the slot chosen.
    bool inUse(const Design &design) const;

    static const QList<BoxField> &all();
    static const BoxField &of(BoxFieldId id);
    // The fields of one kind, in the order of its tab.
    static QList<BoxField> ofKind(BoxKind kind);
};
