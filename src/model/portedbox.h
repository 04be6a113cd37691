#pragma once

#include "model/box.h"
#include "model/sealedbox.h"

#include <QMetaType>
#include <QStringList>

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

    // Height of a slot of the current width with the circular port's area.
    double getSlotHeight() const;
    // Port length corrected for the slot's aspect ratio; the stored length stays.
    double getSlotPortLen() const;
    // The length shown and exported: slot-corrected when the port is a slot.
    double getEffectivePortLen() const;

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

    // Volume, port size (slot or diameter), port length, port count and tuning, in a
    // row of columns.
    void render(QPainter &painter, const QRectF &rect) const override;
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
};

Q_DECLARE_METATYPE(PortedBox)
