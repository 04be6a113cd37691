#pragma once

#include "model/boxkind.h"
#include "model/boxref.h"
#include "model/speaker.h"

#include <QList>
#include <QPointF>

#include <vector>

// Small-signal response of N identical drivers in one enclosure: the level in dB
// relative to the level far above resonance. The box is referenced, not copied, and
// read anew at every call; it must outlive this object.
class EnclosureResponse
{
public:
    EnclosureResponse(const Speaker &speaker, const SealedBox &box, int driverCount);
    EnclosureResponse(const Speaker &speaker, const PortedBox &box, int driverCount);
    EnclosureResponse(const Speaker &speaker, const BandPassBox &box, int driverCount);
    EnclosureResponse(const Speaker &speaker, const PassiveRadiatorBox &box, int driverCount);
    EnclosureResponse(const Speaker &speaker, BoxRef box, int driverCount);

    // Level in dB at frequency (Hz). Zero parameters give infinite or NaN levels.
    double responseAt(double frequency) const;

    BoxKind getKind() const { return kindOf(box); }
    int getDriverCount() const { return driverCount; }
    const Speaker &getSpeaker() const { return speaker; }
    BoxRef getBox() const { return box; }

    // The curve's frequencies: from lower, multiplied by 10^0.01 (100 points per
    // decade) while strictly below upper. Advanced by repeated multiplication, so
    // 10..1000 Hz gives 201 points, the last 999.9999999999944 Hz.
    static std::vector<double> frequencyGrid(double lower, double upper);
    // (frequency, level) for every point of the grid.
    QList<QPointF> sample(double lower, double upper) const;

    static constexpr double gridStep = 1.023292992280754;

private:
    // One per box class.
    double level(const SealedBox &sealed, double f) const;
    double level(const PortedBox &ported, double f) const;
    double level(const BandPassBox &bandPass, double f) const;
    double level(const PassiveRadiatorBox &passive, double f) const;

    Speaker speaker;
    BoxRef box;
    int driverCount;
};
