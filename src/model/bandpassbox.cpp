#include "bandpassbox.h"

namespace {
const int bandPassBoxMetaType = qRegisterMetaType<BandPassBox>("BandPassBox");
}

BandPassBox::BandPassBox(unsigned int num, double sealedVolume, double portedVolume, double res,
                         double diam, double len, double ql)
    : ql(ql), sealedChamber(sealedVolume), portedChamber(num, portedVolume, res, diam, len, 7.0)
{}
