#pragma once

#include "model/alignmentoptimizer.h"
#include "model/alignmenttarget.h"
#include "model/boxkind.h"

struct Design;

// Applies an alignment straight to a design, without undo. Each value goes through the
// same Design edit as the window's command for it: a new volume or tuning of a vented
// chamber sizes its port again for the drivers' displacement, with the values at that
// moment. So a design aligned here ends exactly as the window's menu leaves it (the
// order matters: the volume sizes the port with the old tuning, and a slot width not
// chosen yet is taken from that first port).
class DesignAlignmentTarget final : public AlignmentTarget
{
public:
    explicit DesignAlignmentTarget(Design &design);

    void beginAlignmentMacro(const QString &) override {}
    void endAlignmentMacro() override {}

    void pushField(BoxFieldId field, double oldValue, double newValue) override;

    // Sizes the design's box of this kind by the window's Optimize (its kind's own rule)
    // and returns why it was refused, reason None when it was applied.
    static AlignmentRefusal optimize(Design &design, BoxKind kind);

private:
    Design &design;
};
