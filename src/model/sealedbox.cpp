#include "model/sealedbox.h"
#include "model/unitsystem.h"

#include "model/reportdrawing.h"
#include "model/truncate.h"
#include "model/xmltext.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QObject>
#include <QPainter>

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

void SealedBox::render(QPainter &painter, const QRectF &rect) const
{
    const QFont entryFont = painter.font();
    ReportDrawing::frame(painter, rect);
    painter.setFont(ReportDrawing::font(false));
    painter.drawText(QRectF(rect.x() + ReportDrawing::inset, rect.y(),
                            rect.width() - 2 * ReportDrawing::inset, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     QObject::tr("Volume: %1 %2")
                         .arg(Units::fixed(Units::Measure::Volume, volume, 2),
                              Units::unit(Units::Measure::Volume)));
    painter.setFont(entryFont);
}
