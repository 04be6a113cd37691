#pragma once

#include <QMetaType>

class QDomDocument;
class QDomElement;

// N identical passive radiators: a cone with a suspension and no motor. Sd in m^2, Vas in
// L, the moving mass Mms in g as published (without added mass), Qms at that free-air
// resonance, Xmax in mm one way, the cut-out diameter in m, the mass added to each cone in
// g, and the most mass the user will add, g (0: no limit). Kept as typed.
class PassiveRadiator
{
public:
    unsigned int getCount() const { return count; }
    void setCount(unsigned int value) { count = value; }
    double getSd() const { return sd; }
    void setSd(double value) { sd = value; }
    double getVas() const { return vas; }
    void setVas(double value) { vas = value; }
    double getMms() const { return mms; }
    void setMms(double value) { mms = value; }
    double getQms() const { return qms; }
    void setQms(double value) { qms = value; }
    double getXmax() const { return xmax; }
    void setXmax(double value) { xmax = value; }
    double getCutout() const { return cutout; }
    void setCutout(double value) { cutout = value; }
    double getAddedMass() const { return added; }
    void setAddedMass(double value) { added = value; }
    double getAddedMassLimit() const { return addedLimit; }
    void setAddedMassLimit(double value) { addedLimit = value; }

    // Whether Sd, Vas, Mms and Qms are finite and above 0 and there is a radiator at all.
    bool isUsable() const;
    // One radiator's suspension compliance Cms = (Vas/1000)/(rho*c^2*Sd^2), m/N.
    double compliance() const;
    // One radiator's mechanical resistance, N*s/m, from the published free-air resonance
    // (without added mass): Rms = 2*pi*Fs*Mms/Qms. Added mass does not change it.
    double resistance() const;
    // The free-air resonance with the added mass, Hz: 1/(2*pi*sqrt((Mms+added)*Cms)). This
    // is also where the radiators null the box's output.
    double resonance() const;
    // All N radiators in parallel as one acoustic branch: mass kg/m^4, compliance m^5/N,
    // resistance N*s/m^5.
    double acousticMass() const;
    double acousticCompliance() const;
    double acousticResistance() const;
    // The volume the radiators displace at Xmax, m^3: N*Sd*Xmax.
    double displacement() const;

    // The "radiator" element, created in doc but not inserted anywhere.
    QDomElement toDomElement(QDomDocument &doc) const;
    // Reads the attributes as stored; absent or unreadable ones read as 0 (the count as 1).
    void fromDomElement(const QDomElement &elem);

    bool operator==(const PassiveRadiator &other) const;
    bool operator!=(const PassiveRadiator &other) const { return !(*this == other); }

private:
    unsigned int count = 1;
    double sd = 0.0133; // a 6.5" radiator until one is typed or picked
    double vas = 26.2;
    double mms = 80;
    double qms = 10.9;
    double xmax = 15;
    double cutout = 0.18;
    double added = 0;
    double addedLimit = 0;
};

Q_DECLARE_METATYPE(PassiveRadiator)
