#pragma once

#include "model/box.h"
#include "model/sealedbox.h"

#include <QMetaType>
#include <QStringList>

#include <optional>

class QDomDocument;
class QDomElement;

// Why a port cannot be built, a reason for the caller to phrase; the first that
// applies, in this order.
enum class PortProblem
{
    None,
    SlotWithoutWidth,  // a slot port whose width is not above 0
    LengthNotFinite,   // the length cannot be computed (a zero tuning or volume)
    LengthNotPositive, // 0 or negative: the port's area is too large for the box and tuning
    LongerThanBox      // longer than the box's largest inner dimension (maxPortLength)
};

// A vented box with one or more circular ports, optionally built as slots of the
// same area. Volume in litres, tuning in Hz, port and slot sizes in centimetres;
// these are kept truncated to hundredths, the loss factor and port count are not.
class PortedBox : public Box
{
public:
    explicit PortedBox(unsigned int num = 1, double volume = 0.01, double res = 1.0,
                       double diam = 0.0, double len = 0.0, double ql = 7.0);

    double getBoxVolume() const { return chamber.getVolume(); }
    void setBoxVolume(double value) { chamber.setVolume(value); }
    const ChamberBuild &getBuild() const { return chamber.getBuild(); }
    void setBuild(const ChamberBuild &value) { chamber.setBuild(value); }
    double getResFreq() const { return res; }
    void setResFreq(double value);
    double getQl() const { return ql; }
    void setQl(double value) { ql = value; }
    unsigned int getPortNumber() const { return num; }
    void setPortNumber(unsigned int value) { num = value; }
    double getPortLen() const { return len; }
    void setPortLen(double value);
    double getPortDiam() const { return diam; }
    void setPortDiam(double value);
    double getSlotWidth() const { return width; }
    void setSlotWidth(double value);
    bool getSlotActivated() const { return slot; }
    void setSlotActivated(bool value) { slot = value; }
    // The length the port's ends add to it acoustically, as a multiple of its diameter.
    double getEndCorrection() const { return endCorrection; }
    void setEndCorrection(double value) { endCorrection = value; }
    // Whether volume, tuning and port count edits keep the diameter and size the length
    // only, instead of putting the minimum diameter back.
    bool getKeepDiam() const { return keepDiam; }
    void setKeepDiam(bool value) { keepDiam = value; }

    // End corrections: both ends flanged, one flanged and one free, both free.
    static constexpr double flangedEnds = 0.850;
    static constexpr double mixedEnds = 0.732;
    static constexpr double freeEnds = 0.614;
    // Whether a stored coefficient can be one: above 0 and at most 1.
    static bool isEndCorrection(double value);

    // Height of a slot of the current width with the circular port's area.
    double getSlotHeight() const;
    // Port length corrected for the slot's aspect ratio; the stored length stays.
    double getSlotPortLen() const;
    // The length shown and exported: slot-corrected when the port is a slot.
    double getEffectivePortLen() const;

    // The first standing wave along the port, Hz: half a wavelength over the acoustic
    // length, the effective length plus the end correction (a slot counts with the
    // diameter of its circular port's area). None when that length is not above 0.
    std::optional<double> pipeResonance() const;

    // Whether the port, at its effective length, fits the box and can be built. The
    // values stay as computed; this only judges them.
    PortProblem portProblem() const;
    // The longest port the box takes, cm: the edge of a cube of the box's volume, an
    // estimate of its largest inner dimension that any proportion reaches.
    double maxPortLength() const;

    // Minimum port diameter for the displaced volume of all drivers (totalSd in m^2,
    // xmax in mm), then the slot width if none was chosen, then the port length.
    void updatePortDiam(double totalSd, double xmax);
    void updatePortLen();
    void updateSlotWidth();

    // The box element type="ported" with its chamber and port, created in doc but not
    // inserted anywhere.
    QDomElement toDomElement(QDomDocument &doc) const;
    // Reads the values as stored, untruncated, and recomputes nothing; a box of
    // another type is left as it is.
    void fromDomElement(const QDomElement &elem);
    // The report's port items: slot size or diameter, length, count and tuning.
    QStringList portReportItems() const;

private:
    SealedBox chamber;
    double res;
    double ql;
    unsigned int num;
    double len;
    double diam;
    double width = 0.0; // 0: not chosen yet
    bool slot = false;
    double endCorrection = mixedEnds;
    bool keepDiam = false;
};

Q_DECLARE_METATYPE(PortedBox)
