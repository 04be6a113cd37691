#include "project/designalignmenttarget.h"

#include "project/boxfield.h"
#include "project/design.h"

DesignAlignmentTarget::DesignAlignmentTarget(Design &design) : design(design) {}

void DesignAlignmentTarget::pushField(BoxFieldId field, double, double newValue)
{
    BoxField::of(field).apply(design, newValue);
}
