/*
 * Tunes a sealed chamber with passive radiators. tuning() gives Fb from the chamber's compliance
 * and the radiators' acoustic mass and compliance. addedMassFor() solves the same relation for the
 * grams each cone needs, and updateAddedMass() applies that result for the target res.
 */
#include "model/passiveradiatorbox.h"

#include "model/truncate.h"
#include "model/xmltext.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.141592653589793;
// Used as rho*c^2: litres /1000 / rhoC2 is the chamber's acoustic compliance Cab, in m^5/N.
constexpr double rhoC2 = 142062.669;

const int passiveRadiatorBoxMetaType = qRegisterMetaType<PassiveRadiatorBox>("PassiveRadiatorBox");

} // namespace

PassiveRadiatorBox::PassiveRadiatorBox(double volume, double res, double ql)
    : res(truncateTo2(res)), ql(ql), chamber(volume)
{}

void PassiveRadiatorBox::setResFreq(double value)
{
    res = truncateTo2(value);
}

void PassiveRadiatorBox::updateAddedMass()
{
    // Only a NaN is skipped, so unusable radiators, an unusable volume or an unusable target keep
    // the previous added mass.
    const double added = addedMassFor(getBoxVolume(), res);
    if (std::isfinite(added))
        setAddedMass(added);
}

void PassiveRadiatorBox::setAddedMass(double grams)
{
    radiator.setAddedMass(truncateTo2(grams));
}

double PassiveRadiatorBox::tuning() const
{
    const double cab = getBoxVolume() / 1000 / rhoC2;
    const double map = radiator.acousticMass();
    // The negated comparisons also reject NaN, so an unusable case gives 0 rather than a NaN
    // tuning.
    if (!radiator.isUsable() || !(cab > 0) || !(map > 0) || !std::isfinite(map))
        return 0;
    const double omega2 = (1 / cab + 1 / radiator.acousticCompliance()) / map;
    return std::sqrt(omega2) / (2 * pi);
}

// Map = (1/Cab + 1/Cap)/wb^2 and Map = (Mms + added)/(N*Sd^2).
double PassiveRadiatorBox::addedMassFor(double volume, double fb) const
{
    const double cab = volume / 1000 / rhoC2;
    if (!radiator.isUsable() || !(cab > 0) || !(fb > 0) || !std::isfinite(cab) ||
        !std::isfinite(fb))
        return std::numeric_limits<double>::quiet_NaN();
    const double omega = 2 * pi * fb;
    const double map = (1 / cab + 1 / radiator.acousticCompliance()) / (omega * omega);
    const double sd = radiator.getSd();
    // Map*N*Sd^2 is one radiator's moving mass in kg. Multiplying by 1000 gives grams, and taking
    // off the published Mms leaves the mass to add to each cone.
    return map * radiator.getCount() * sd * sd * 1000 - radiator.getMms();
}

QDomElement PassiveRadiatorBox::toDomElement(QDomDocument &doc) const
{
    QDomElement elem = doc.createElement(QStringLiteral("box"));
    elem.setAttribute(QStringLiteral("type"), QStringLiteral("passive"));
    elem.setAttribute(QStringLiteral("res"), XmlText::number(res));
    elem.setAttribute(QStringLiteral("ql"), XmlText::number(ql));
    elem.appendChild(chamber.toDomElement(doc));
    elem.appendChild(radiator.toDomElement(doc));
    return elem;
}

void PassiveRadiatorBox::fromDomElement(const QDomElement &elem)
{
    if (!acceptsElement(elem, QStringLiteral("passive")))
        return;
    // An absent res reads as 0, which addedMassFor() rejects, so updateAddedMass() then changes
    // nothing.
    res = XmlText::toDouble(elem.attribute(QStringLiteral("res")), 0.0);
    ql = XmlText::toDouble(elem.attribute(QStringLiteral("ql")), 7.0);
    // Only direct children are searched, by name; an absent one keeps the current chamber or
    // radiator.
    const QDomElement box = elem.firstChildElement(QStringLiteral("box"));
    if (!box.isNull())
        chamber.fromDomElement(box);
    const QDomElement radiatorElement = elem.firstChildElement(QStringLiteral("radiator"));
    if (!radiatorElement.isNull())
        radiator.fromDomElement(radiatorElement);
}
