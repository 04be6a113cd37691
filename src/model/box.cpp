#include "model/box.h"

#include <QDebug>
#include <QDomElement>

bool Box::acceptsElement(const QDomElement &elem, const QString &type)
{
    if (elem.tagName() != QLatin1String("box"))
        qWarning() << "fromDomElement"
                   << "wrong tag name while importing box!";
    if (elem.attribute(QStringLiteral("type")) != type) {
        qWarning().noquote() << "fromDomElement"
                             << QStringLiteral("wrong box type! (not %1, giving up)").arg(type);
        return false;
    }
    return true;
}
