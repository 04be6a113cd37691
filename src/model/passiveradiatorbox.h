#pragma once

#include "model/box.h"
#include "model/passiveradiator.h"
#include "model/sealedbox.h"

#include <QMetaType>

class QDomDocument;
class QDomElement;

// A sealed chamber with the drivers and N identical passive radiators, which take the
// place of a vented box's port: their moving mass tunes the chamber, their suspension
// adds a compliance in series with that mass and their loss a resistance. The box's own
// leakage is the loss factor QL at the tuning frequency, as for a vented box.
//
// In acoustic units, with Map, Cap the radiators' mass and compliance (all N in
// parallel) and Cab = Vb/(rho*c^2) the chamber's compliance, the tuning is
//   wb^2 = (1/Map)*(1/Cab + 1/Cap),
// and the radiators resonate alone at wp^2 = 1/(Map*Cap), below Fb: there the branch's
// impedance is only its loss, it shorts the chamber and the box's output has a null.
class PassiveRadiatorBox : public Box
{
public:
    explicit PassiveRadiatorBox(double volume = 0.01, double res = 1.0, double ql = 7.0);

    double getBoxVolume() const { return chamber.getVolume(); }
    void setBoxVolume(double value) { chamber.setVolume(value); }
    // The tuning the added mass is sized for, Hz, kept to hundredths: the design's target.
    // tuning() is what the radiators as they are give.
    double getResFreq() const { return res; }
    void setResFreq(double value);
    double getQl() const { return ql; }
    void setQl(double value) { ql = value; }
    const PassiveRadiator &getRadiator() const { return radiator; }
    void setRadiator(const PassiveRadiator &value) { radiator = value; }
    // The added mass is kept to hundredths of a gram, as a port's length to hundredths.
    void setAddedMass(double grams);
    const SealedBox &getChamber() const { return chamber; }
    const ChamberBuild &getBuild() const { return chamber.getBuild(); }
    void setBuild(const ChamberBuild &value) { chamber.setBuild(value); }

    // The tuning frequency Fb, Hz; 0 when the volume or the radiators are not usable.
    double tuning() const;
    // The radiators' own resonance with their added mass, Hz: the null of the output.
    double notch() const { return radiator.resonance(); }
    // The added mass per radiator, g, that tunes a chamber of volume litres to fb Hz;
    // negative when the radiators are already too heavy, NaN when nothing can be said.
    double addedMassFor(double volume, double fb) const;

    // Gives the radiators the added mass that tunes the box to getResFreq(); nothing when
    // that cannot be said (no usable radiators, volume or tuning).
    void updateAddedMass();

    QDomElement toDomElement(QDomDocument &doc) const;
    // Reads the values as stored; a box of another type is left as it is.
    void fromDomElement(const QDomElement &elem);

private:
    double res;
    double ql;
    SealedBox chamber;
    PassiveRadiator radiator;
};

Q_DECLARE_METATYPE(PassiveRadiatorBox)
