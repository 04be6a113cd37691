#include "sealedbox.h"

#include "truncate.h"
#include "xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

#include <cmath>

namespace {

const int sealedBoxMetaType = qRegisterMetaType<SealedBox>("SealedBox");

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

SealedBox::SealedBox(double volume) : volume(truncateTo2(volume)) {}

void SealedBox::setVolume(double value)
{
    volume = truncateTo2(value);
}

QDomElement SealedBox::toDomElement(QDomDocument &doc) const
{
    QDomElement elem = doc.createElement(QStringLiteral("box"));
    elem.setAttribute(QStringLiteral("type"), QStringLiteral("sealed"));
    elem.setAttribute(QStringLiteral("volume"), XmlText::number(volume));
    return elem;
}

void SealedBox::fromDomElement(const QDomElement &elem)
{
    if (elem.tagName() != QLatin1String("box"))
        qWarning() << "fromDomElement"
                   << "wrong tag name while importing box!";
    if (elem.attribute(QStringLiteral("type")) != QLatin1String("sealed")) {
        qWarning() << "fromDomElement"
                   << "wrong box type! (not sealed, giving up)";
        return;
    }
    volume = realAttribute(elem, QStringLiteral("volume"), 0.0);
}
