#pragma once

#include "model/box.h"
#include "model/chamberbuild.h"

#include <QMetaType>

class QDomDocument;
class QDomElement;

// A closed box. Volume in litres, kept truncated to hundredths.
class SealedBox : public Box
{
public:
    explicit SealedBox(double volume = 0.01);

    double getVolume() const { return volume; }
    void setVolume(double value);
    // How the chamber is built; it changes nothing acoustic.
    const ChamberBuild &getBuild() const { return build; }
    void setBuild(const ChamberBuild &value) { build = value; }

    // The box element type="sealed", created in doc but not inserted anywhere.
    QDomElement toDomElement(QDomDocument &doc) const;
    // Reads the values as stored, untruncated; a box of another type is left as it is.
    // Build attributes that are absent or unreadable read as the defaults.
    void fromDomElement(const QDomElement &elem);

private:
    double volume;
    ChamberBuild build;
};

Q_DECLARE_METATYPE(SealedBox)
