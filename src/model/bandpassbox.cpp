/*
 * Builds, serializes and reads a bandpass box whose two chambers are a SealedBox and a PortedBox
 * held by value. The chambers write and read their own elements, nested under one box element of
 * type bandpass.
 */
#include "model/bandpassbox.h"

#include "model/xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QObject>

namespace {

// Registered during static initialization, so the name BandPassBox is known to Qt's meta-type
// system before any QVariant or queued signal uses it.
const int bandPassBoxMetaType = qRegisterMetaType<BandPassBox>("BandPassBox");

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
    if (!acceptsElement(elem, QStringLiteral("bandpass")))
        return;
    ql = XmlText::toDouble(elem.attribute(QStringLiteral("ql")), 10000.0);
    // Child box elements of any other type are skipped. A second sealed or ported child is read
    // after the first.
    for (QDomElement child = elem.firstChildElement(QStringLiteral("box")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("box"))) {
        const QString type = child.attribute(QStringLiteral("type"));
        if (type == QLatin1String("sealed"))
            sealedChamber.fromDomElement(child);
        else if (type == QLatin1String("ported"))
            portedChamber.fromDomElement(child);
    }
}
