#pragma once

class QString;

// What an AlignmentOptimizer needs from the window that owns the boxes: undo macros,
// one push per kind of value an alignment changes, and a way to tell the user why a
// result was refused. The model library cannot see the window, so the window
// implements this interface. Every push gets the value before and after the edit and
// is expected to apply the new one at once.
class AlignmentTarget
{
public:
    virtual void beginAlignmentMacro(const QString &text) = 0;
    virtual void endAlignmentMacro() = 0;

    virtual void pushSealedVolume(double oldVolume, double newVolume) = 0;
    virtual void pushPortedVolume(double oldVolume, double newVolume) = 0;
    virtual void pushPortedResFreq(double oldFreq, double newFreq) = 0;
    virtual void pushBandPassSealedVolume(double oldVolume, double newVolume) = 0;
    virtual void pushBandPassPortedVolume(double oldVolume, double newVolume) = 0;
    virtual void pushBandPassPortedResFreq(double oldFreq, double newFreq) = 0;

    // The alignment changed nothing; reason is a translated sentence for the user.
    virtual void alignmentRefused(const QString &reason) = 0;

protected:
    AlignmentTarget() = default;
    AlignmentTarget(const AlignmentTarget &) = default;
    AlignmentTarget &operator=(const AlignmentTarget &) = default;
    ~AlignmentTarget() = default;
};
