#pragma once

// The editable values of the boxes, one per field of the enclosure tabs.
enum class BoxFieldId
{
    SealedVolume,
    PortedVolume,
    PortedResFreq,
    PortedQl,
    PortedPortNumber,
    PortedPortDiam,
    PortedSlot,
    PortedSlotWidth,
    BandPassSealedVolume,
    BandPassPortedVolume,
    BandPassPortedResFreq,
    BandPassQl,
    BandPassPortNumber,
    BandPassPortDiam,
    BandPassSlot,
    BandPassSlotWidth
};
