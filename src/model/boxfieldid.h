/*
 * Names each editable value of the enclosure tabs, grouped by box kind in tab order (sealed,
 * ported, bandpass, passive radiator); the ported and bandpass groups carry the same port settings
 * under their own names.
 */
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
    PortedKeepDiam,
    PortedEndCorrection,
    PortedSlot,
    PortedSlotWidth,
    BandPassSealedVolume,
    BandPassPortedVolume,
    BandPassPortedResFreq,
    BandPassQl,
    BandPassPortNumber,
    BandPassPortDiam,
    BandPassKeepDiam,
    BandPassEndCorrection,
    BandPassSlot,
    BandPassSlotWidth,
    PassiveVolume,
    PassiveResFreq,
    PassiveQl,
    PassiveRadiatorCount,
    PassiveSd,
    PassiveVas,
    PassiveMms,
    PassiveQms,
    PassiveXmax,
    PassiveCutout,
    PassiveAddedMass,
    PassiveAddedMassLimit
};
