#pragma once

class QString;

// What an AlignmentOptimizer needs from the window that owns the boxes: undo macros
// and one push per kind of value an alignment changes. The model library cannot see
// the window, so the window's side implements this interface. Every push gets the
// value before and after the edit and is expected to apply the new one at once.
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

protected:
    AlignmentTarget() = default;
    AlignmentTarget(const AlignmentTarget &) = default;
    AlignmentTarget &operator=(const AlignmentTarget &) = default;
    ~AlignmentTarget() = default;
};
