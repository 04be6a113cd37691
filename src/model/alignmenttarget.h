#pragma once

#include "model/boxfieldid.h"

class QString;

// What an AlignmentOptimizer needs from the window that owns the boxes: undo macros
// and one push for each box value an alignment changes. The model library cannot see
// the window, so the window's side implements this interface. Every push gets the
// value before and after the edit and is expected to apply the new one at once.
class AlignmentTarget
{
public:
    virtual void beginAlignmentMacro(const QString &text) = 0;
    virtual void endAlignmentMacro() = 0;

    // The value of field before and after the alignment.
    virtual void pushField(BoxFieldId field, double oldValue, double newValue) = 0;

protected:
    AlignmentTarget() = default;
    AlignmentTarget(const AlignmentTarget &) = default;
    AlignmentTarget &operator=(const AlignmentTarget &) = default;
    ~AlignmentTarget() = default;
};
