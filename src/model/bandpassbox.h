#pragma once

#include "model/box.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"

#include <QMetaType>

class QDomDocument;
class QDomElement;

// A fourth-order bandpass box: a sealed rear chamber and a ported front chamber.
// The port operations act on the ported chamber; the system's own loss factor is
// the one the response uses, the ported chamber's is only carried along.
class BandPassBox : public Box
{
public:
    explicit BandPassBox(unsigned int num = 1, double sealedVolume = 0.1,
                         double portedVolume = 0.01, double res = 1.0, double diam = 0.0,
                         double len = 0.0, double ql = 10000.0);

    double getQl() const { return ql; }
    void setQl(double value) { ql = value; }

    double getSealedVolume() const { return sealedChamber.getVolume(); }
    void setSealedVolume(double value) { sealedChamber.setVolume(value); }
    double getPortedVolume() const { return portedChamber.getBoxVolume(); }
    void setPortedVolume(double value) { portedChamber.setBoxVolume(value); }
    double getPortedResFreq() const { return portedChamber.getResFreq(); }
    void setPortedResFreq(double value) { portedChamber.setResFreq(value); }

    unsigned int getPortNumber() const { return portedChamber.getPortNumber(); }
    void setPortNumber(unsigned int value) { portedChamber.setPortNumber(value); }
    double getPortLen() const { return portedChamber.getPortLen(); }
    void setPortLen(double value) { portedChamber.setPortLen(value); }
    double getPortDiam() const { return portedChamber.getPortDiam(); }
    void setPortDiam(double value) { portedChamber.setPortDiam(value); }
    double getSlotWidth() const { return portedChamber.getSlotWidth(); }
    void setSlotWidth(double value) { portedChamber.setSlotWidth(value); }
    bool getSlotActivated() const { return portedChamber.getSlotActivated(); }
    void setSlotActivated(bool value) { portedChamber.setSlotActivated(value); }
    double getEndCorrection() const { return portedChamber.getEndCorrection(); }
    void setEndCorrection(double value) { portedChamber.setEndCorrection(value); }
    bool getKeepDiam() const { return portedChamber.getKeepDiam(); }
    void setKeepDiam(bool value) { portedChamber.setKeepDiam(value); }
    std::optional<double> pipeResonance() const { return portedChamber.pipeResonance(); }
    double getSlotHeight() const { return portedChamber.getSlotHeight(); }
    double getEffectivePortLen() const { return portedChamber.getEffectivePortLen(); }
    // The port leaves the ported chamber: judged against that chamber's volume.
    PortProblem portProblem() const { return portedChamber.portProblem(); }
    double maxPortLength() const { return portedChamber.maxPortLength(); }

    void updatePortDiam(double totalSd, double xmax)
    {
        portedChamber.updatePortDiam(totalSd, xmax);
    }
    void updatePortLen() { portedChamber.updatePortLen(); }
    void updateSlotWidth() { portedChamber.updateSlotWidth(); }

    // The box element type="bandpass" with both chambers, created in doc but not
    // inserted anywhere.
    QDomElement toDomElement(QDomDocument &doc) const;
    // Reads the values as stored, untruncated; a box of another type is left as it is.
    void fromDomElement(const QDomElement &elem);

    // The sealed chamber's wall, shape and fixed dimensions are the whole box's; each
    // chamber has its own bracing.
    const ChamberBuild &getSealedBuild() const { return sealedChamber.getBuild(); }
    void setSealedBuild(const ChamberBuild &value) { sealedChamber.setBuild(value); }
    const ChamberBuild &getPortedBuild() const { return portedChamber.getBuild(); }
    void setPortedBuild(const ChamberBuild &value) { portedChamber.setBuild(value); }
    const SealedBox &getSealedChamber() const { return sealedChamber; }
    const PortedBox &getPortedChamber() const { return portedChamber; }

private:
    double ql;
    SealedBox sealedChamber;
    PortedBox portedChamber;
};

Q_DECLARE_METATYPE(BandPassBox)
