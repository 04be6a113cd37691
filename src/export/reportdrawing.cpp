/*
 * Draws the report's summary blocks onto a QPainter. system() stacks them top to bottom: a driver
 * count line, the speaker() block, an enclosure kind line and the box() block. speaker() and box()
 * each outline their rect with frame() and pick a bold or normal font from font(). box() uses
 * columns() to spread a ported, bandpass or passive-radiator box's values across one row. Each
 * block saves the painter's font on entry and sets it back at the end, so a caller's font survives
 * the nested calls.
 */
#include "export/reportdrawing.h"

#include "model/bandpassbox.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "model/unitsystem.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QObject>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace ReportDrawing {

QFont font(bool bold)
{
    // A default-constructed QFont, so only the weight differs from the application default.
    QFont f;
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

void frame(QPainter &painter, const QRectF &rect)
{
    // save/restore keep the empty brush from leaking to the caller's later drawing.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // toRect() rounds to whole pixels, and the radius is in pixels because of AbsoluteSize, not a
    // percentage of the rect.
    painter.drawRoundedRect(rect.toRect(), 5, 5, Qt::AbsoluteSize);
    painter.restore();
}

void columns(QPainter &painter, const QRectF &rect, const QStringList &items)
{
    // Returning here avoids dividing by zero items on the next lines.
    if (items.isEmpty())
        return;
    const double inner = rect.width() - 2 * inset;
    // Example: a 600 px rect gives an inner width of 600 - 26 = 574, so four items get a 143.5 px
    // share each.
    const double share = inner / items.size();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
    double left = rect.x() + inset;
    for (const QString &item : items) {
        // With no wrap flag and zero height, the result is the text's own extent under the current
        // font, and only its width is used.
        const QRectF measured = painter.boundingRect(QRectF(0, 0, std::trunc(inner), 0),
                                                     Qt::AlignLeft | Qt::AlignVCenter, item);
        // A 200 px text takes max(213, 143.5) = 213 px, so every later column shifts right by the
        // surplus.
        const double width = std::max(inset + measured.width(), share);
        painter.drawText(QRectF(left, rect.y(), width, rect.height()), flags, item);
        left += width;
    }
}

void speaker(QPainter &painter, const Speaker &speaker, const QRectF &rect)
{
    // Kept so the font can be restored at the end, after the bold title and normal parameters.
    const QFont entryFont = painter.font();
    ReportDrawing::frame(painter, rect);
    const double left = rect.x() + ReportDrawing::inset;
    const double width = rect.width() - 2 * ReportDrawing::inset;
    // The upper half holds the vendor and model, and the lower half the parameter row.
    const double half = rect.height() / 2;

    painter.setFont(ReportDrawing::font(true));
    painter.drawText(QRectF(left, rect.y(), width, half), Qt::AlignCenter | Qt::TextDontClip,
                     speaker.getVendor() + QLatin1Char(' ') + speaker.getModel());

    using Measure = Units::Measure;
    const QStringList items = {
        QObject::tr("Spl: %1 dB").arg(QString::number(speaker.getSpl())),
        QObject::tr("Fs: %1 Hz").arg(QString::number(speaker.getFs())),
        QObject::tr("Qts: %1").arg(QString::number(speaker.getQts())),
        QObject::tr("Vas: %1 %2")
            .arg(QString::number(Units::toShown(Measure::Volume, speaker.getVas())),
                 Units::unit(Measure::Volume)),
        QObject::tr("Dia: %1 %2")
            .arg(QString::number(Units::toShown(Measure::Cutout, speaker.getDia())),
                 Units::unit(Measure::Cutout)),
        QObject::tr("Xmax: %1 %2")
            .arg(QString::number(Units::toShown(Measure::Excursion, speaker.getXmax())),
                 Units::unit(Measure::Excursion)),
        QObject::tr("Z: %1 Ohm").arg(QString::number(speaker.getZ())),
        QObject::tr("Re: %1 Ohm").arg(QString::number(speaker.getRe())),
        QObject::tr("Vc: %1").arg(speaker.getVc()),
    };
    // Fixed columns; a long text runs on into the next one.
    const double column = width / items.size();
    // Example: a 900 px frame leaves 874 px, so each of the nine columns is about 97 px wide.
    painter.setFont(ReportDrawing::font(false));
    for (int i = 0; i < items.size(); ++i)
        painter.drawText(QRectF(left + i * column, rect.y() + half, column, half),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, items[i]);
    // The caller's font comes back here; the frame drawn earlier did not touch it.
    painter.setFont(entryFont);
}

void box(QPainter &painter, BoxRef box, const QRectF &rect)
{
    // visitBox calls exactly one of the four lambdas, chosen by the box's kind, and each one
    // follows the same frame, font, draw, restore pattern.
    visitBox(
        box,
        [&](const SealedBox &sealed) {
            const QFont entryFont = painter.font();
            ReportDrawing::frame(painter, rect);
            painter.setFont(ReportDrawing::font(false));
            painter.drawText(QRectF(rect.x() + ReportDrawing::inset, rect.y(),
                                    rect.width() - 2 * ReportDrawing::inset, rect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                             QObject::tr("Volume: %1 %2")
                                 .arg(Units::fixed(Units::Measure::Volume, sealed.getVolume(), 2),
                                      Units::unit(Units::Measure::Volume)));
            // Restores the font the caller had on entry.
            painter.setFont(entryFont);
        },
        [&](const PortedBox &ported) {
            const QFont entryFont = painter.font();
            ReportDrawing::frame(painter, rect);
            painter.setFont(ReportDrawing::font(false));
            ReportDrawing::columns(
                painter, rect,
                QStringList{QObject::tr("Volume: %1 %2")
                                .arg(Units::fixed(Units::Measure::Volume, ported.getBoxVolume(), 2),
                                     Units::unit(Units::Measure::Volume))} +
                    ported.portReportItems());
            painter.setFont(entryFont);
        },
        [&](const BandPassBox &bandPass) {
            const QFont entryFont = painter.font();
            ReportDrawing::frame(painter, rect);
            painter.setFont(ReportDrawing::font(false));
            ReportDrawing::columns(
                painter, rect,
                QStringList{
                    QObject::tr("Sealed Volume: %1 %2")
                        .arg(Units::fixed(Units::Measure::Volume, bandPass.getSealedVolume(), 2),
                             Units::unit(Units::Measure::Volume)),
                    QObject::tr("Ported Volume: %1 %2")
                        .arg(Units::fixed(Units::Measure::Volume, bandPass.getPortedVolume(), 2),
                             Units::unit(Units::Measure::Volume))} +
                    bandPass.getPortedChamber().portReportItems());
            painter.setFont(entryFont);
        },
        [&](const PassiveRadiatorBox &passive) {
            const QFont entryFont = painter.font();
            ReportDrawing::frame(painter, rect);
            painter.setFont(ReportDrawing::font(false));
            const PassiveRadiator &radiator = passive.getRadiator();
            // A default QLocale formats these three numbers with the current locale's decimal
            // separator, unlike the Units::fixed values.
            const QLocale locale;
            ReportDrawing::columns(
                painter, rect,
                QStringList{
                    QObject::tr("Volume: %1 %2")
                        .arg(Units::fixed(Units::Measure::Volume, passive.getBoxVolume(), 2),
                             Units::unit(Units::Measure::Volume)),
                    QObject::tr("Fb: %1 Hz").arg(locale.toString(passive.tuning(), 'f', 2)),
                    QObject::tr("Radiators: %1").arg(radiator.getCount()),
                    QObject::tr("Added mass: %1 g")
                        .arg(locale.toString(radiator.getAddedMass(), 'f', 2)),
                    QObject::tr("Notch: %1 Hz").arg(locale.toString(passive.notch(), 'f', 2))});
            // Restores the font the caller had on entry.
            painter.setFont(entryFont);
        });
}

void system(QPainter &painter, const EnclosureResponse &response, const QRectF &rect)
{
    const QFont entryFont = painter.font();
    // Every vertical offset below is a multiple of this line height, measured with the font on
    // entry.
    const double line = painter.fontMetrics().height();
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    // Example: a 300 px rect with a 20 px line gives (300 - 20) / 2 - 40 = 100, and the box block
    // then ends at y + 5·20 + 2·100 = y + 300, exactly the rect's bottom.
    const double block = (rect.height() - line) / 2 - 2 * line;

    const QString kindName =
        QCoreApplication::translate("QObject", namesOf(response.getKind()).label);

    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    painter.setFont(ReportDrawing::font(true));
    painter.drawText(QRectF(x, y + 2 * line, w, block), flags,
                     QObject::tr("Loudspeaker(s): %1").arg(response.getDriverCount()));
    // The speaker block restores the bold font it finds, so the enclosure line below stays bold.
    speaker(painter, response.getSpeaker(), QRectF(x, y + 3 * line, w, block));
    painter.drawText(QRectF(x, y + 4 * line + block, w, block), flags,
                     QObject::tr("Enclosure: %1").arg(kindName));
    box(painter, response.getBox(), QRectF(x, y + 5 * line + block, w, block));
    // Undoes the bold set above.
    painter.setFont(entryFont);
}

} // namespace ReportDrawing
