/*
 * Draws the pieces shared by the report blocks: an unfilled rounded frame, and a row of text
 * columns laid out from left to right by their measured widths.
 */
#include "model/reportdrawing.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace ReportDrawing {

QFont font(bool bold)
{
    QFont f;
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

void frame(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.toRect(), 5, 5, Qt::AbsoluteSize);
    painter.restore();
}

void columns(QPainter &painter, const QRectF &rect, const QStringList &items)
{
    if (items.isEmpty())
        return;
    const double inner = rect.width() - 2 * inset;
    const double share = inner / items.size();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
    double left = rect.x() + inset;
    for (const QString &item : items) {
        // The text is measured in a box as wide as the inner width and 0 high, so only its width
        // is used. Example: 3 items in 200 inner px give shares of 66.7 px; a text measuring 80 px
        // takes 93 px and pushes the rest to the right.
        const QRectF measured = painter.boundingRect(QRectF(0, 0, std::trunc(inner), 0),
                                                     Qt::AlignLeft | Qt::AlignVCenter, item);
        const double width = std::max(inset + measured.width(), share);
        painter.drawText(QRectF(left, rect.y(), width, rect.height()), flags, item);
        left += width;
    }
}

} // namespace ReportDrawing
