/*
 * Feeds an optimizer's field changes straight into a Design through BoxField, and runs the
 * optimizer on the box of one kind.
 */
#include "project/designalignmenttarget.h"

#include "project/boxfield.h"
#include "project/design.h"

DesignAlignmentTarget::DesignAlignmentTarget(Design &design) : design(design) {}

// The old value is unused, since nothing is recorded for undo.
void DesignAlignmentTarget::pushField(BoxFieldId field, double, double newValue)
{
    BoxField::of(field).apply(design, newValue);
}

AlignmentRefusal DesignAlignmentTarget::optimize(Design &design, BoxKind kind)
{
    DesignAlignmentTarget target(design);
    return design.visit(kind, [&](auto &box) {
        AlignmentOptimizer optimizer(design.speaker, box, design.driverCount, &target);
        optimizer.optimize();
        return optimizer.refusal();
    });
}
