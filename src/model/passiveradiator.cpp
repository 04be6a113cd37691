/*
 * Converts a passive radiator's stored values (Vas in litres, Mms and added mass in grams, Xmax in
 * mm, Sd in m^2) into SI mechanical and acoustic values for count identical radiators working in
 * parallel, and reads and writes them as a "radiator" XML element.
 */
#include "model/passiveradiator.h"

#include "model/xmltext.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
// rho*c^2 of air, Pa, as the analysis uses it.
constexpr double rhoC2 = 142062.669;

const int passiveRadiatorMetaType = qRegisterMetaType<PassiveRadiator>("PassiveRadiator");

bool known(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

bool PassiveRadiator::isUsable() const
{
    return count >= 1 && known(sd) && known(vas) && known(mms) && known(qms);
}

// Cms = (Vas/1000)/(rho*c^2*Sd^2), in m/N.
double PassiveRadiator::compliance() const
{
    return vas / 1000 / (rhoC2 * sd * sd);
}

double PassiveRadiator::resistance() const
{
    // Uses Mms without the added mass, so this is the damping at the free-air resonance, Rms =
    // omega*Mms/Qms.
    const double moving = mms / 1000;
    const double omega = 1 / std::sqrt(moving * compliance());
    return omega * moving / qms;
}

double PassiveRadiator::resonance() const
{
    // The added mass lowers the resonance; 0 comes back for unusable values or for a total mass
    // not above 0.
    const double moving = (mms + added) / 1000;
    if (!isUsable() || !(moving > 0))
        return 0;
    return 1 / (2 * pi * std::sqrt(moving * compliance()));
}

double PassiveRadiator::acousticMass() const
{
    // Parallel radiators divide the acoustic mass and multiply the compliance by count, each
    // scaled by Sd^2.
    return (mms + added) / 1000 / (count * sd * sd);
}

double PassiveRadiator::acousticCompliance() const
{
    return count * compliance() * sd * sd;
}

double PassiveRadiator::acousticResistance() const
{
    return resistance() / (count * sd * sd);
}

double PassiveRadiator::displacement() const
{
    // Total swept volume in m^3: for example, 2 radiators of 0.05 m^2 at 10 mm give 0.001 m^3.
    return count * sd * xmax / 1000;
}

QDomElement PassiveRadiator::toDomElement(QDomDocument &doc) const
{
    QDomElement elem = doc.createElement(QStringLiteral("radiator"));
    elem.setAttribute(QStringLiteral("num"), count);
    elem.setAttribute(QStringLiteral("sd"), XmlText::number(sd));
    elem.setAttribute(QStringLiteral("vas"), XmlText::number(vas));
    elem.setAttribute(QStringLiteral("mms"), XmlText::number(mms));
    elem.setAttribute(QStringLiteral("qms"), XmlText::number(qms));
    elem.setAttribute(QStringLiteral("xmax"), XmlText::number(xmax));
    elem.setAttribute(QStringLiteral("dia"), XmlText::number(cutout));
    elem.setAttribute(QStringLiteral("added"), XmlText::number(added));
    // Written only when above 0; a missing attribute reads back as 0.
    if (addedLimit > 0)
        elem.setAttribute(QStringLiteral("added-limit"), XmlText::number(addedLimit));
    return elem;
}

void PassiveRadiator::fromDomElement(const QDomElement &elem)
{
    auto read = [&elem](const char *name) {
        return XmlText::toDouble(elem.attribute(QLatin1String(name)), 0.0);
    };
    bool ok = false;
    // A missing or unparsable num gives 1; an explicit 0 parses and is kept, and isUsable then
    // rejects it.
    const uint number = elem.attribute(QStringLiteral("num")).toUInt(&ok);
    count = ok ? number : 1;
    sd = read("sd");
    vas = read("vas");
    mms = read("mms");
    qms = read("qms");
    xmax = read("xmax");
    cutout = read("dia");
    added = read("added");
    addedLimit = read("added-limit");
}

bool PassiveRadiator::operator==(const PassiveRadiator &other) const
{
    return count == other.count && sd == other.sd && vas == other.vas && mms == other.mms &&
           qms == other.qms && xmax == other.xmax && cutout == other.cutout &&
           added == other.added && addedLimit == other.addedLimit;
}
