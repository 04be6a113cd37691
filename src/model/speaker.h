#pragma once

#include "model/xmlwriter.h"

#include <QMetaType>
#include <QString>

class QDomDocument;
class QDomElement;

// One loudspeaker driver: maker, model and its Thiele-Small and electrical
// parameters. Units: fs Hz, vas L, re and z ohm, sd m^2, spl dB, pe W, le mH,
// xmax mm, bl T*m, dia (cutout diameter) m, displacement (the volume the driver takes
// inside the box) L, 0 when unknown.
class Speaker
{
public:
    Speaker() = default;

    // Valid once both names are set; a default record is the "nothing found" value.
    bool isValid() const { return !vendor.isNull() && !model.isNull(); }

    // Compares the numbers only, each within one machine epsilon relative to the
    // larger magnitude; the names are not part of it.
    bool operator==(const Speaker &other) const;
    bool operator!=(const Speaker &other) const { return !(*this == other); }

    // Fills in a missing quality factor from 1/Qts = 1/Qes + 1/Qms, then the force
    // factor when it is 0 and everything it needs is known.
    void completeParameters();

    // The real number stored under a "speaker" attribute name ("fs", "qts", "bl"...);
    // NaN for a name that is none of them.
    double number(const QString &attribute) const;

    // What the record's figures imply by the Thiele-Small relations, NaN where a figure
    // they need is 0 (or not a number). The suspension compliance Cms = Vas / (rho c^2
    // Sd^2) in m/N, from Vas, Sd and the air's rho c^2.
    double derivedCms() const;
    // The moving mass Mms = 1 / ((2 pi fs)^2 Cms) in kg, from fs and Cms.
    double derivedMms() const;
    // The force factor Bl = sqrt(2 pi fs Mms Re / Qes) in T*m: Qes = 2 pi fs Mms Re / Bl^2
    // solved for Bl.
    double derivedBl() const;
    // The total Q that Qes and Qms give, 1/Qts = 1/Qes + 1/Qms; NaN when either is 0.
    double combinedQts() const;
    // How far the stated Qts lies from combinedQts, relative to combinedQts (0.05 is 5 %
    // off); NaN when Qts or either factor is 0.
    double qtsDeviation() const;
    // Beyond this deviation the three Q figures disagree: a typing error, or figures
    // taken from different measurements.
    static constexpr double qtsTolerance = 0.03;

    // The "speaker" element, created in doc but not inserted anywhere.
    QDomElement toDomElement(QDomDocument &doc) const;
    // Its attribute names in the order they are written.
    static const XmlWriter::AttributeOrder &attributeOrder();
    // Overwrites every field from the element's attributes.
    void fromDomElement(const QDomElement &elem);

    QString getVendor() const { return vendor; }
    void setVendor(const QString &value) { vendor = value; }
    QString getModel() const { return model; }
    void setModel(const QString &value) { model = value; }
    double getFs() const { return fs; }
    void setFs(double value) { fs = value; }
    double getVas() const { return vas; }
    void setVas(double value) { vas = value; }
    double getRe() const { return re; }
    void setRe(double value) { re = value; }
    double getQts() const { return qts; }
    void setQts(double value) { qts = value; }
    double getSd() const { return sd; }
    void setSd(double value) { sd = value; }
    double getZ() const { return z; }
    void setZ(double value) { z = value; }
    double getQms() const { return qms; }
    void setQms(double value) { qms = value; }
    double getQes() const { return qes; }
    void setQes(double value) { qes = value; }
    double getSpl() const { return spl; }
    void setSpl(double value) { spl = value; }
    double getPe() const { return pe; }
    void setPe(double value) { pe = value; }
    double getLe() const { return le; }
    void setLe(double value) { le = value; }
    double getXmax() const { return xmax; }
    void setXmax(double value) { xmax = value; }
    double getBl() const { return bl; }
    void setBl(double value) { bl = value; }
    int getVc() const { return vc; }
    void setVc(int value) { vc = value; }
    double getDia() const { return dia; }
    void setDia(double value) { dia = value; }
    double getDisplacement() const { return displacement; }
    void setDisplacement(double value) { displacement = value; }

private:
    QString vendor;
    QString model;
    double fs = 0.0;
    double vas = 0.0;
    double re = 0.0;
    double qts = 0.0;
    double sd = 0.0;
    double z = 0.0;
    double qms = 0.0;
    double qes = 0.0;
    double spl = 0.0;
    double pe = 0.0;
    double le = 0.0;
    double xmax = 0.0;
    double bl = 0.0;
    int vc = 1;
    double dia = 0.0;
    double displacement = 0.0;
};

Q_DECLARE_METATYPE(Speaker)
