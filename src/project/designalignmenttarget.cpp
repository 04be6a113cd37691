#include "project/designalignmenttarget.h"

#include "project/design.h"

DesignAlignmentTarget::DesignAlignmentTarget(Design &design) : design(design) {}

void DesignAlignmentTarget::pushSealedVolume(double, double newVolume)
{
    design.setSealedVolume(newVolume);
}

void DesignAlignmentTarget::pushPortedVolume(double, double newVolume)
{
    design.setPortedVolume(newVolume);
}

void DesignAlignmentTarget::pushPortedResFreq(double, double newFreq)
{
    design.setPortedResFreq(newFreq);
}

void DesignAlignmentTarget::pushBandPassSealedVolume(double, double newVolume)
{
    design.setBandPassSealedVolume(newVolume);
}

void DesignAlignmentTarget::pushBandPassPortedVolume(double, double newVolume)
{
    design.setBandPassPortedVolume(newVolume);
}

void DesignAlignmentTarget::pushBandPassPortedResFreq(double, double newFreq)
{
    design.setBandPassPortedResFreq(newFreq);
}
