#include "model/sealedbox.h"

#include "model/truncate.h"
#include "model/xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QObject>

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
    if (!acceptsElement(elem, QStringLiteral("sealed")))
        return;
    volume = XmlText::toDouble(elem.attribute(QStringLiteral("volume")), 0.0);
}
