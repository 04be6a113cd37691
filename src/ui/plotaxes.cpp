/*
 * Adds labels between the decades of logarithmic chart axes, fits value-axis titles to the room
 * they have, and picks the ranges of value axes. placeMinorLabels walks the chart's axes. For each
 * visible logarithmic one, placeAxis finds the chart's own power-of-ten labels among the scene's
 * text items and records their rectangles. It then tries 5, 2 and 3 times each power of ten,
 * keeping a candidate only where it clears everything already placed. Label items come from a pool
 * that only grows, indexed by a running count that carries across axes; items past that count are
 * hidden. fitTitle, logRange and linearRange are static and share no state with the pool.
 */
#include "ui/plotaxes.h"

#include "project/chartcontent.h"

#include <QBrush>
#include <QChart>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QLogValueAxis>
#include <QTextDocument>

#include <cmath>

namespace {

// Between a label and its neighbours along the axis, pixels.
constexpr double horizontalRoom = 8.0;
constexpr double verticalRoom = 2.0;
// The room Qt Charts leaves around an axis title, pixels, on both ends.
constexpr double titleRoom = 12.0;
// The relative response's view, dB.
constexpr double minLevel = -40.0;
constexpr double maxLevel = 10.0;
// The span of the SPL axes: what lies more than this below the top is cut off.
constexpr double splSpan = 60.0;

struct Scale
{
    double low;
    double high;
    QRectF area;
    Qt::Orientation orientation;

    // The scene coordinate of a value along the axis.
    double at(double value) const
    {
        // The fraction of the way along the axis on a log scale: with low 10 and high 1000, a
        // value of 100 gives 0.5.
        const double share =
            (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low));
        // A vertical axis grows upwards, so its share is measured up from the bottom of the area.
        return orientation == Qt::Horizontal ? area.left() + share * area.width()
                                             : area.bottom() - share * area.height();
    }
};

// The text of an axis label item as drawn, without the margins of its document.
QRectF textRect(const QGraphicsTextItem *item)
{
    // Removing the document margin on every side leaves the glyphs' own box, so the overlap tests
    // below compare text with text.
    const double margin = item->document()->documentMargin();
    return item->mapRectToScene(item->boundingRect().adjusted(margin, margin, -margin, -margin));
}

} // namespace

PlotAxes::PlotAxes(QGraphicsItem *container) : container(container) {}

PlotAxes::~PlotAxes() = default;

QGraphicsSimpleTextItem *PlotAxes::label(int index)
{
    // Items are made on first use and kept; as children of the container they are deleted with it,
    // not by this class.
    while (labels.size() <= index)
        labels.append(new QGraphicsSimpleTextItem(container));
    return labels[index];
}

void PlotAxes::placeMinorLabels(QChart *chart)
{
    // Shared by all axes, so the second axis takes pool items after those used by the first.
    int used = 0;
    const auto axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        auto *logAxis = qobject_cast<QLogValueAxis *>(axis);
        if (logAxis && logAxis->isVisible() && logAxis->labelsVisible())
            used = placeAxis(chart, logAxis, logAxis->orientation(), used);
    }
    // Hides items left over from an earlier placement that needed more labels than this one.
    for (int i = used; i < labels.size(); ++i)
        labels[i]->setVisible(false);
}

int PlotAxes::placeAxis(QChart *chart, QLogValueAxis *axis, Qt::Orientation orientation, int used)
{
    // The plot area in scene coordinates, so positions compare directly with the chart's own label
    // items.
    const Scale scale{axis->min(), axis->max(), chart->mapRectToScene(chart->plotArea()),
                      orientation};
    // The negated tests also reject NaN; such an axis, or an empty plot area, gets no labels and
    // uses none of the pool.
    if (!(scale.low > 0) || !(scale.high > scale.low) || scale.area.isEmpty())
        return used;
    const QFontMetricsF metrics(axis->labelsFont());
    // The same number format as the chart's own labels, so the texts of the majors below match
    // theirs exactly.
    const QLocale locale = chart->localizeNumbers() ? chart->locale() : QLocale::c();
    const auto text = [&locale](double value) { return locale.toString(value, 'g', 6); };
    const bool horizontal = orientation == Qt::Horizontal;
    // The 1e-9 keeps an exact power of ten from landing in the wrong decade through rounding in
    // log10: low 20 and high 20000 give first 1 and last 5.
    const int first = int(std::floor(std::log10(scale.low) + 1e-9));
    const int last = int(std::ceil(std::log10(scale.high) - 1e-9));
    // A relative tolerance, so the ends of the axis themselves count as inside despite rounding.
    const auto inRange = [&scale](double value) {
        return value >= scale.low * (1 - 1e-9) && value <= scale.high * (1 + 1e-9);
    };

    // The chart's own labels at the powers of ten: the minor ones line up with them.
    QList<QRectF> taken;
    // With low 20 and high 20000 these are the texts of 100, 1000 and 10000; 10 and 100000 lie
    // outside.
    QStringList majors;
    for (int k = first; k <= last; ++k) {
        if (inRange(std::pow(10.0, k)))
            majors << text(std::pow(10.0, k));
    }
    // A guessed line just outside the plot area, used only when no chart label is found.
    double line =
        horizontal ? scale.area.bottom() + 5 + metrics.height() / 2 + 4 : scale.area.left() - 5 - 4;
    bool found = false;
    const auto items = chart->scene()->items();
    // Every text item in the scene is checked; a match needs the text of a major and a place
    // beside the axis.
    for (QGraphicsItem *item : items) {
        const auto *textItem = dynamic_cast<const QGraphicsTextItem *>(item);
        if (!textItem || !textItem->isVisible() || !majors.contains(textItem->toPlainText()))
            continue;
        const QRectF rect = textRect(textItem);
        // The one-pixel tolerance still accepts a label touching the plot area's edge; text with a
        // matching number elsewhere in the chart is skipped.
        const bool beside = horizontal ? rect.top() >= scale.area.bottom() - 1
                                       : rect.right() <= scale.area.left() + 1;
        if (!beside)
            continue;
        // Majors block minor labels that would overlap them.
        taken << rect;
        // Horizontal minors share the first major's vertical centre; vertical ones are
        // right-aligned to the rightmost major edge.
        if (!found)
            line = horizontal ? rect.center().y() : rect.right();
        else if (!horizontal)
            line = std::max(line, rect.right());
        found = true;
    }

    const QRectF bounds = chart->mapRectToScene(chart->rect());
    // 5 comes first, so when room is short the midpoint of a decade wins over 2 and 3.
    for (const int multiple : {5, 2, 3}) {
        // Candidates outside the axis range are dropped by inRange.
        for (int k = first - 1; k <= last; ++k) {
            const double value = multiple * std::pow(10.0, k);
            if (!inRange(value))
                continue;
            const QString shown = text(value);
            const QSizeF size(metrics.horizontalAdvance(shown), metrics.height());
            const double position = scale.at(value);
            // Horizontal labels are centred on their tick; vertical ones end at the line and are
            // centred on their tick.
            const QRectF rect =
                horizontal
                    ? QRectF(QPointF(position - size.width() / 2, line - size.height() / 2), size)
                    : QRectF(QPointF(line - size.width(), position - size.height() / 2), size);
            const double room = horizontal ? horizontalRoom : verticalRoom;
            // Only the candidate is padded, so two labels stand at least room pixels apart; the
            // stored rectangle is unpadded.
            const QRectF padded = rect.adjusted(-room, -room, room, room);
            // A label that would run past the chart's rectangle is dropped rather than cut.
            bool free = bounds.contains(rect);
            for (const QRectF &other : std::as_const(taken))
                free = free && !padded.intersects(other);
            if (!free)
                continue;
            taken << rect;
            QGraphicsSimpleTextItem *item = label(used++);
            item->setFont(axis->labelsFont());
            item->setBrush(axis->labelsBrush());
            // Setting only on change spares the item a needless update.
            if (item->text() != shown)
                item->setText(shown);
            item->setPos(rect.topLeft());
            item->setVisible(true);
        }
    }
    return used;
}

QStringList PlotAxes::minorLabels() const
{
    QStringList texts;
    for (const QGraphicsSimpleTextItem *item : labels) {
        if (item->isVisible())
            texts << item->text();
    }
    return texts;
}

void PlotAxes::fitTitle(QAbstractAxis *axis, const QString &title, const QString &shortTitle,
                        const QFont &font, double length)
{
    // A copy: the caller's font is never changed.
    QFont fitted = font;
    // A font given in pixels is shrunk in points like any other.
    if (fitted.pointSizeF() <= 0)
        fitted.setPointSizeF(QFontInfo(font).pointSizeF());
    // The starting size for every shrink and the size the short title returns to.
    const double usual = fitted.pointSizeF();
    QStringList lines{title};
    const auto fits = [&](const QFont &f, const QStringList &text) {
        const QFontMetricsF metrics(f);
        double widest = 0;
        for (const QString &line : text)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // The widest line plus the room at both ends must fit the axis length.
        return widest + 2 * titleRoom <= length;
    };
    // The font shrinks a step at a time: a little for one line, down to the smallest
    // that is still read easily for two.
    const auto shrink = [&](double smallest) {
        // Half-point steps downward: usual 10 and smallest 8 try 10, 9.5, 9, 8.5 and 8.
        for (double points = usual; points >= smallest; points -= 0.5) {
            fitted.setPointSizeF(points);
            if (fits(fitted, lines))
                return true;
        }
        return false;
    };
    // A length of zero or less skips fitting, keeping the whole title on one line at the given
    // size.
    if (length > 0 && !shrink(minimumTitlePoints + 1)) {
        // Two lines, broken at the space nearest the middle.
        const qsizetype middle = title.size() / 2;
        const qsizetype before = title.lastIndexOf(QLatin1Char(' '), middle);
        const qsizetype after = title.indexOf(QLatin1Char(' '), middle);
        qsizetype at = before;
        if (after >= 0 && (before < 0 || after - middle < middle - before))
            at = after;
        // A title with no space, or only a leading one, is not broken and goes straight to the
        // short title.
        if (at > 0)
            lines = QStringList{title.left(at), title.mid(at + 1)};
        if (at <= 0 || !shrink(minimumTitlePoints)) {
            // The short title is shown at the usual size even if it is still too long.
            fitted.setPointSizeF(usual);
            lines = QStringList{shortTitle};
        }
    }
    // A title of two lines is rich text; its words are escaped for it.
    QString shown = lines.constFirst();
    if (lines.size() == 2)
        shown = lines.constFirst().toHtmlEscaped() + QStringLiteral("<br>") +
                lines.constLast().toHtmlEscaped();
    // Each property is set only on change, so repeated calls with the same result do nothing to
    // the axis.
    if (axis->titleFont() != fitted)
        axis->setTitleFont(fitted);
    if (axis->titleText() != shown)
        axis->setTitleText(shown);
}

void PlotAxes::logRange(double low, double high, double *bottom, double *top)
{
    // A reversed, non-positive or NaN range falls back to 0.1 to 1000.
    if (!(low <= high) || !(low > 0)) {
        low = 0.1;
        high = 1000;
    }
    *top = std::pow(10.0, std::ceil(std::log10(high) - 1e-9));
    *bottom = std::max(std::pow(10.0, std::floor(std::log10(low) + 1e-9)), *top * 1e-6);
    // Low 35 and high 2500 give 10 to 10000; low 0.001 and high 5000 give 0.01 to 10000, six
    // decades. Equal powers of ten, such as 100 and 100, would leave bottom and top equal, so the
    // top moves a decade up.
    if (!(*top > *bottom))
        *top = *bottom * 10;
}

void PlotAxes::linearRange(EnclosureAnalysis::Quantity quantity, bool empty, double low,
                           double high, double *bottom, double *top, int *ticks)
{
    using Quantity = EnclosureAnalysis::Quantity;
    *bottom = minLevel;
    *top = maxLevel;
    // Every case sets the ticks; only the relative-response cases keep the -40 to +10 starting
    // view.
    switch (quantity) {
    case Quantity::Response:
    case Quantity::Chain:
        // A peak of 23 dB gives a top of 30 and (30 + 40) / 10 + 1 = 8 ticks; a peak of exactly 10
        // leaves the view as it is.
        if (!empty && high > maxLevel)
            *top = std::ceil(high / 10 - 1e-9) * 10;
        *ticks = int(std::lround((*top - *bottom) / 10)) + 1;
        break;
    case Quantity::Spl:
    case Quantity::MaxSpl:
        if (empty) {
            *bottom = 40;
            *top = 100;
        } else {
            // The axis moves only when the peak crosses a 10 dB line, not with every small
            // change of the lowest level.
            *top = std::ceil(high / 10 - 1e-9) * 10;
            *bottom = *top - splSpan;
        }
        *ticks = int(std::lround((*top - *bottom) / 10)) + 1;
        break;
    case Quantity::GroupDelay:
        // The lower end is 0 unless the curve goes below it.
        ChartContent::niceRange(empty ? 0 : std::min(0.0, low), empty ? 10 : high, bottom, top,
                                ticks);
        break;
    default:
        // With no curve, or none above 0, the range runs from 0 to 1.
        ChartContent::niceRange(0, empty || !(high > 0) ? 1 : high, bottom, top, ticks);
        break;
    }
}
