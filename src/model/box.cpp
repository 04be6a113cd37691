/*
 * Holds what every box kind shares: the one attribute order the XML writer uses for box elements,
 * and the check run on an element before a kind reads it.
 */
#include "model/box.h"

#include <QDebug>
#include <QDomElement>

const XmlWriter::AttributeOrder &Box::attributeOrder()
{
    // A function-local static, built once on first use. It lists the attributes of all kinds
    // together, so any element's attributes come out in this relative order.
    static const XmlWriter::AttributeOrder order = {
        QLatin1String("type"),        QLatin1String("volume"),      QLatin1String("wall"),
        QLatin1String("shape"),       QLatin1String("fixed-width"), QLatin1String("fixed-height"),
        QLatin1String("fixed-depth"), QLatin1String("bracing"),     QLatin1String("res"),
        QLatin1String("ql"),          QLatin1String("num"),         QLatin1String("len"),
        QLatin1String("diam"),        QLatin1String("width"),       QLatin1String("slot"),
        QLatin1String("sd"),          QLatin1String("vas"),         QLatin1String("mms"),
        QLatin1String("qms"),         QLatin1String("xmax"),        QLatin1String("dia"),
        QLatin1String("added"),       QLatin1String("added-limit")};
    return order;
}

bool Box::acceptsElement(const QDomElement &elem, const QString &type)
{
    if (elem.tagName() != QLatin1String("box"))
        qWarning() << "fromDomElement"
                   << "wrong tag name while importing box!";
    // A wrong type stops the read, while a wrong tag name above only produces a warning.
    if (elem.attribute(QStringLiteral("type")) != type) {
        qWarning().noquote() << "fromDomElement"
                             << QStringLiteral("wrong box type! (not %1, giving up)").arg(type);
        return false;
    }
    return true;
}
