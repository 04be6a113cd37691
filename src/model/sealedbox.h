#pragma once

#include "box.h"

#include <QMetaType>

// A closed box. Volume in litres, kept truncated to hundredths.
class SealedBox : public Box
{
public:
    explicit SealedBox(double volume = 0.01);

    double getVolume() const { return volume; }
    void setVolume(double value);

private:
    double volume;
};

Q_DECLARE_METATYPE(SealedBox)
