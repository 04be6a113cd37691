/*
 * Holds a sealed box's volume, truncated to hundredths on every set, together with its
 * ChamberBuild. It moves both to and from a box element. Build attributes are written only when
 * they differ from a default ChamberBuild, and they are read back only when they lie in range.
 */
#include "model/sealedbox.h"

#include "model/truncate.h"
#include "model/xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QObject>

namespace {

// The registration runs at static initialisation so the type is known to Qt's meta-type system by
// name; the constant itself is not read.
const int sealedBoxMetaType = qRegisterMetaType<SealedBox>("SealedBox");

} // namespace

SealedBox::SealedBox(double volume) : volume(truncateTo2(volume)) {}

void SealedBox::setVolume(double value)
{
    volume = truncateTo2(value);
}

namespace {

// The attributes of the inner dimensions a builder fixes, cm.
const std::pair<ChamberBuild::Axis, const char *> fixedAttributes[] = {
    {ChamberBuild::Width, "fixed-width"},
    {ChamberBuild::Height, "fixed-height"},
    {ChamberBuild::Depth, "fixed-depth"},
};

} // namespace

QDomElement SealedBox::toDomElement(QDomDocument &doc) const
{
    QDomElement elem = doc.createElement(QStringLiteral("box"));
    elem.setAttribute(QStringLiteral("type"), QStringLiteral("sealed"));
    elem.setAttribute(QStringLiteral("volume"), XmlText::number(volume));
    // Only what differs from the defaults, so that a plain box is written as before.
    const ChamberBuild plain;
    // Comparing against a default-constructed ChamberBuild means that a changed default also
    // changes which attributes get written.
    if (build.getWall() != plain.getWall())
        elem.setAttribute(QStringLiteral("wall"), XmlText::number(build.getWall()));
    if (build.getShape() != plain.getShape())
        elem.setAttribute(QStringLiteral("shape"), build.shapeText());
    // A fixed dimension is written only when it is above 0; 0 stands for a dimension left free.
    for (const auto &[axis, name] : fixedAttributes) {
        if (build.getFixed(axis) > 0)
            elem.setAttribute(QLatin1String(name), XmlText::number(build.getFixed(axis)));
    }
    if (build.getBracing() != plain.getBracing())
        elem.setAttribute(QStringLiteral("bracing"), XmlText::number(build.getBracing()));
    return elem;
}

void SealedBox::fromDomElement(const QDomElement &elem)
{
    if (!acceptsElement(elem, QStringLiteral("sealed")))
        return;
    volume = XmlText::toDouble(elem.attribute(QStringLiteral("volume")), 0.0);
    // Resetting build first makes every attribute that is absent or rejected below fall back to
    // its default instead of keeping the previous box's value.
    build = ChamberBuild();
    const double wall = XmlText::toDouble(elem.attribute(QStringLiteral("wall")), 0.0);
    // A wall outside thinnestWall to thickestWall, or an unreadable one read as 0, is ignored and
    // the default thickness kept.
    if (wall >= ChamberBuild::thinnestWall && wall <= ChamberBuild::thickestWall)
        build.setWall(wall);
    build.setShapeText(elem.attribute(QStringLiteral("shape")));
    // Fixed dimensions are passed on unchecked, so any limit on them is whatever setFixed
    // enforces.
    for (const auto &[axis, name] : fixedAttributes)
        build.setFixed(axis, XmlText::toDouble(elem.attribute(QLatin1String(name)), 0.0));
    const double bracing = XmlText::toDouble(elem.attribute(QStringLiteral("bracing")), 0.0);
    // Bracing must lie above 0 and at most mostBracing; zero, negative or unreadable values keep
    // the default.
    if (bracing > 0 && bracing <= ChamberBuild::mostBracing)
        build.setBracing(bracing);
}
