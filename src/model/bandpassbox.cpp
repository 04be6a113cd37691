#include "bandpassbox.h"

#include "xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

#include <cmath>

namespace {

const int bandPassBoxMetaType = qRegisterMetaType<BandPassBox>("BandPassBox");

// Files come from other users: "nan", "inf" or an overflowing exponent read as the
// fallback, so that only finite numbers reach the formulas; "-0" reads as 0.
double realAttribute(const QDomElement &elem, const QString &name, double fallback)
{
    const double value = XmlText::toDouble(elem.attribute(name), fallback);
    if (!std::isfinite(value))
        return fallback;
    return value == 0.0 ? 0.0 : value;
}

} // namespace

BandPassBox::BandPassBox(unsigned int num, double sealedVolume, double portedVolume, double res,
                         double diam, double len, double ql)
    : ql(ql), sealedChamber(sealedVolume), portedChamber(num, portedVolume, res, diam, len, 7.0)
{}

QDomElement BandPassBox::toDomElement(QDomDocument &doc) const
{
    QDomElement elem = doc.createElement(QStringLiteral("box"));
    elem.setAttribute(QStringLiteral("type"), QStringLiteral("bandpass"));
    elem.setAttribute(QStringLiteral("ql"), XmlText::number(ql));
    elem.appendChild(sealedChamber.toDomElement(doc));
    elem.appendChild(portedChamber.toDomElement(doc));
    return elem;
}

void BandPassBox::fromDomElement(const QDomElement &elem)
{
    if (elem.tagName() != QLatin1String("box"))
        qWarning() << "fromDomElement"
                   << "wrong tag name while importing box!";
    if (elem.attribute(QStringLiteral("type")) != QLatin1String("bandpass")) {
        qWarning() << "fromDomElement"
                   << "wrong box type! (not bandpass, giving up)";
        return;
    }
    ql = realAttribute(elem, QStringLiteral("ql"), 10000.0);
    for (QDomElement child = elem.firstChildElement(QStringLiteral("box")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("box"))) {
        const QString type = child.attribute(QStringLiteral("type"));
        if (type == QLatin1String("sealed"))
            sealedChamber.fromDomElement(child);
        else if (type == QLatin1String("ported"))
            portedChamber.fromDomElement(child);
    }
}
