#include "sealedbox.h"

#include "truncate.h"

namespace {
const int sealedBoxMetaType = qRegisterMetaType<SealedBox>("SealedBox");
}

SealedBox::SealedBox(double volume) : volume(truncateTo2(volume)) {}

void SealedBox::setVolume(double value)
{
    volume = truncateTo2(value);
}
