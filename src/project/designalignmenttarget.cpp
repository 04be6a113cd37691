#include "project/designalignmenttarget.h"

#include "project/design.h"

DesignAlignmentTarget::DesignAlignmentTarget(Design &design) : design(design) {}

template <typename PortedKind>
void DesignAlignmentTarget::sizePort(PortedKind &box) const
{
    box.updatePortDiam(design.driverCount * design.speaker.getSd(), design.speaker.getXmax());
}

void DesignAlignmentTarget::pushSealedVolume(double, double newVolume)
{
    design.sealedBox.setVolume(newVolume);
}

void DesignAlignmentTarget::pushPortedVolume(double, double newVolume)
{
    design.portedBox.setBoxVolume(newVolume);
    sizePort(design.portedBox);
}

void DesignAlignmentTarget::pushPortedResFreq(double, double newFreq)
{
    design.portedBox.setResFreq(newFreq);
    sizePort(design.portedBox);
}

void DesignAlignmentTarget::pushBandPassSealedVolume(double, double newVolume)
{
    design.bandPassBox.setSealedVolume(newVolume);
}

void DesignAlignmentTarget::pushBandPassPortedVolume(double, double newVolume)
{
    design.bandPassBox.setPortedVolume(newVolume);
    sizePort(design.bandPassBox);
}

void DesignAlignmentTarget::pushBandPassPortedResFreq(double, double newFreq)
{
    design.bandPassBox.setPortedResFreq(newFreq);
    sizePort(design.bandPassBox);
}
