#include "sealedbox.h"

#include "truncate.h"
#include "xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

namespace {

const int sealedBoxMetaType = qRegisterMetaType<SealedBox>("SealedBox");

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
    volume = XmlText::toDouble(elem.attribute(QStringLiteral("volume")), 0.0);
}
