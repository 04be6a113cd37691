/*
 * Holds a vented box's tuning, chamber and port, and sizes the port from them. updatePortDiam()
 * picks the smallest diameter for the drivers' displaced volume and then calls updatePortLen(),
 * which needs the diameter first. A slot keeps the round port's diameter and length and converts
 * them on demand. portProblem(), pipeResonance() and the report all use that effective length.
 * Reading from XML recomputes nothing.
 */
#include "model/portedbox.h"
#include "model/unitsystem.h"

#include "model/enclosureanalysis.h"
#include "model/truncate.h"
#include "model/xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QObject>

#include <cmath>

namespace {

const int portedBoxMetaType = qRegisterMetaType<PortedBox>("PortedBox");

constexpr double pi = 3.141592653589793;

// Base-10 unsigned integer; anything else (a sign, letters, beyond 32 bits) gives 0.
unsigned int unsignedAttribute(const QDomElement &elem, const QString &name)
{
    bool ok = false;
    const unsigned int value = elem.attribute(name).toUInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

PortedBox::PortedBox(unsigned int num, double volume, double res, double diam, double len,
                     double ql)
    : chamber(volume), res(truncateTo2(res)), ql(ql), num(num), len(truncateTo2(len)),
      diam(truncateTo2(diam))
{}

void PortedBox::setResFreq(double value)
{
    res = truncateTo2(value);
}

void PortedBox::setPortLen(double value)
{
    len = truncateTo2(value);
}

void PortedBox::setPortDiam(double value)
{
    diam = truncateTo2(value);
}

void PortedBox::setSlotWidth(double value)
{
    width = truncateTo2(value);
}

double PortedBox::getSlotHeight() const
{
    // The slot has the same area as the round port, pi*d^2/4 = w*h. With d = 10 and w = 5 this
    // gives 78.54/5 = 15.707..., kept as 15.70.
    return truncateTo2(pi * diam * diam / (4 * width));
}

double PortedBox::getSlotPortLen() const
{
    const double height = getSlotHeight();
    // The ratio is always the longer side over the shorter, so a 5 x 15.70 slot and its rotation
    // both give 3.14.
    double ratio = width / height;
    if (ratio < 1)
        ratio = height / width;
    return truncateTo2((1.1 - 0.35 * std::log10(ratio + 1.1)) * len);
}

double PortedBox::getEffectivePortLen() const
{
    return slot ? getSlotPortLen() : len;
}

bool PortedBox::isEndCorrection(double value)
{
    return value > 0 && value <= 1;
}

std::optional<double> PortedBox::pipeResonance() const
{
    // Both lengths are in cm. The end correction uses the round diameter, also for a slot.
    const double acousticLength = (getEffectivePortLen() + endCorrection * diam) / 100; // m
    if (!std::isfinite(acousticLength) || !(acousticLength > 0))
        return std::nullopt;
    const double speedOfSound = std::sqrt(EnclosureAnalysis::rhoC2 / EnclosureAnalysis::rho);
    return speedOfSound / (2 * acousticLength);
}

PortProblem PortedBox::portProblem() const
{
    if (slot && !(width > 0))
        return PortProblem::SlotWithoutWidth;
    const double length = getEffectivePortLen();
    if (!std::isfinite(length))
        return PortProblem::LengthNotFinite;
    if (length <= 0)
        return PortProblem::LengthNotPositive;
    // The comparison is negated so that a NaN maximum, from a NaN volume, also counts as too long.
    if (!(length <= maxPortLength()))
        return PortProblem::LongerThanBox;
    return PortProblem::None;
}

double PortedBox::maxPortLength() const
{
    // Litres times 1000 are cm^3, and the cube root is in cm: 50 L gives about 36.8 cm.
    return std::cbrt(chamber.getVolume() * 1000); // L to cm^3
}

void PortedBox::updatePortDiam(double totalSd, double xmax)
{
    // m^2 times mm divided by 1000 is m^3. Dividing the diameter by sqrt(num) gives the num ports
    // together the area of the one computed port.
    const double vd = totalSd * xmax * 0.001; // displaced volume, m^3
    // 20.3 * (Vd^2 / Fb)^(1/4) gives metres; the area is shared among the ports.
    diam = truncateTo2(20.3 * std::pow(vd * vd / res, 0.25) * 100 / std::sqrt(double(num)));
    // A chosen slot width is kept; an unset one becomes the side of a square with the port's area.
    if (width == 0.0)
        width = truncateTo2(std::sqrt(pi * diam * diam / 4));
    updatePortLen();
}

void PortedBox::updatePortLen()
{
    const double volume = chamber.getVolume();
    // The length grows with d^2 and the port count and falls with Fb^2 and the volume, less
    // endCorrection*d. A zero tuning or volume makes it non-finite.
    len = truncateTo2(23562.5 * diam * diam * num / (res * res * volume) - endCorrection * diam);
}

void PortedBox::updateSlotWidth()
{
    if (width == 0.0)
        width = truncateTo2(std::sqrt(pi * diam * diam * 0.25));
}

QDomElement PortedBox::toDomElement(QDomDocument &doc) const
{
    QDomElement elem = doc.createElement(QStringLiteral("box"));
    elem.setAttribute(QStringLiteral("type"), QStringLiteral("ported"));
    elem.setAttribute(QStringLiteral("res"), XmlText::number(res));
    elem.setAttribute(QStringLiteral("ql"), XmlText::number(ql));
    elem.appendChild(chamber.toDomElement(doc));
    QDomElement port = doc.createElement(QStringLiteral("port"));
    port.setAttribute(QStringLiteral("num"), QString::number(num));
    port.setAttribute(QStringLiteral("len"), XmlText::number(len));
    port.setAttribute(QStringLiteral("diam"), XmlText::number(diam));
    port.setAttribute(QStringLiteral("width"), XmlText::number(width));
    port.setAttribute(QStringLiteral("slot"), slot ? QStringLiteral("1") : QStringLiteral("0"));
    port.setAttribute(QStringLiteral("end"), XmlText::number(endCorrection));
    port.setAttribute(QStringLiteral("keep"), keepDiam ? QStringLiteral("1") : QStringLiteral("0"));
    elem.appendChild(port);
    return elem;
}

void PortedBox::fromDomElement(const QDomElement &elem)
{
    if (!acceptsElement(elem, QStringLiteral("ported")))
        return;
    // The value is taken untruncated. An absent tuning reads as 0, so a later updatePortLen()
    // gives a non-finite length.
    res = XmlText::toDouble(elem.attribute(QStringLiteral("res")), 0.0);
    ql = XmlText::toDouble(elem.attribute(QStringLiteral("ql")), 7.0);
    // A missing chamber hands the sealed reader a null element: it warns and keeps
    // the volume.
    chamber.fromDomElement(elem.elementsByTagName(QStringLiteral("box")).item(0).toElement());
    // Without a port element every attribute below reads as absent: 0 and false.
    const QDomElement port = elem.elementsByTagName(QStringLiteral("port")).item(0).toElement();
    // Like the chamber, the port is the first element with that tag at any depth below elem, not
    // only a direct child.
    num = unsignedAttribute(port, QStringLiteral("num"));
    len = XmlText::toDouble(port.attribute(QStringLiteral("len")), 0.0);
    diam = XmlText::toDouble(port.attribute(QStringLiteral("diam")), 0.0);
    width = XmlText::toDouble(port.attribute(QStringLiteral("width")), 0.0);
    slot = unsignedAttribute(port, QStringLiteral("slot")) != 0;
    // Files from before the choice were sized with one flanged and one free end.
    endCorrection = XmlText::toDouble(port.attribute(QStringLiteral("end")), mixedEnds);
    // A value outside (0, 1], NaN included, falls back to mixed ends, as an absent value does.
    if (!isEndCorrection(endCorrection))
        endCorrection = mixedEnds;
    keepDiam = unsignedAttribute(port, QStringLiteral("keep")) != 0;
}

// The port items of the report, shared with the bandpass box's ported chamber.
QStringList PortedBox::portReportItems() const
{
    QStringList items;
    const Units::Measure length = Units::Measure::Length;
    if (slot)
        items << QObject::tr("Slot port: %1 x %2 %3")
                     .arg(Units::fixed(length, width, 1), Units::fixed(length, getSlotHeight(), 1),
                          Units::unit(length));
    else
        items << QObject::tr("Port Diameter: %1 %2")
                     .arg(Units::fixed(length, diam, 1), Units::unit(length));
    items << QObject::tr("Port Length: %1 %2")
                 .arg(Units::fixed(length, getEffectivePortLen(), 1), Units::unit(length));
    // Shown only when the acoustic length is above 0, in whole hertz.
    if (const std::optional<double> resonance = pipeResonance())
        items << QObject::tr("Pipe resonance: %1 Hz").arg(QString::number(*resonance, 'f', 0));
    // Fb uses QString::number's default of six significant digits, not the fixed decimals of the
    // lengths.
    items << QObject::tr("Port #: %1").arg(num)
          << QObject::tr("Fb: %1 Hz").arg(QString::number(res));
    return items;
}
