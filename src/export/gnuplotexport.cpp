/*
 * Builds the Gnuplot data file as text in memory, then hands its UTF-8 bytes to TextFile::write.
 * contents() first writes comment lines naming the driver, the graph, its signal chain and its
 * wiring, then either one "frequency value" pair per point or, with kept designs, a table that
 * joins every curve on its frequencies. QString::number ignores the user's locale, so numbers
 * always carry a decimal point. oneLine and quoted keep names from breaking the comment lines.
 */
#include "export/gnuplotexport.h"

#include "export/textfile.h"
#include "model/speaker.h"
#include "project/chartcontent.h"
#include "project/stagetext.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

// Names go into a comment line: a line break in them would start a line that Gnuplot
// reads as data.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        // Control characters, the C1 controls from 0x7f to 0x9f, and the Unicode line and
        // paragraph separators all become spaces.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return text;
}

// A name in the columns' line: in double quotes, as Gnuplot's titles are written.
QString quoted(const QString &name)
{
    QString text = oneLine(name);
    // A double quote inside the name would end the title early; it becomes a single quote instead,
    // so 12" Woofer is written as "12' Woofer".
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

namespace GnuplotExport {

QByteArray contents(const Speaker &speaker, const QList<QPointF> &points, const Graph &graph)
{
    using Quantity = EnclosureAnalysis::Quantity;
    QString text = QStringLiteral("# Ventaro plot: ") + oneLine(speaker.getVendor()) +
                   QLatin1Char(' ') + oneLine(speaker.getModel()) + QLatin1Char('\n');
    // The relative response keeps the two-line header; every other graph adds a line naming it,
    // plus its chain and wiring.
    if (graph.quantity != Quantity::Response) {
        text += QStringLiteral("# ") + EnclosureAnalysis::quantityName(graph.quantity);
        if (ChartContent::dependsOnPower(graph.quantity))
            text += QStringLiteral(" at %1 W input").arg(QString::number(graph.inputPower));
        text += QLatin1Char('\n');
        // In the command line's stage forms: one word each, in the C locale.
        if (!graph.chain.isEmpty()) {
            QStringList stages;
            for (const SignalStage &stage : graph.chain.stages)
                stages << StageText::write(stage);
            text += QStringLiteral("# chain: ") + stages.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
        // Only a wiring that differs from a default Wiring() is named.
        if (graph.wiring != Wiring()) {
            const Wiring &wiring = graph.wiring;
            text += QStringLiteral("# wiring: %1, coils %2, %3, series resistance %4 ohm\n")
                        .arg(StageText::writeLayout(wiring, graph.driverCount),
                             wiring.coils == Wiring::Coils::Series ? QLatin1String("series")
                                                                   : QLatin1String("parallel"),
                             StageText::mountingName(wiring.mounting),
                             QString::number(wiring.seriesResistance));
        }
    }
    text += QStringLiteral("# freq., ") +
            ChartContent::unitOf(graph.quantity, ChartContent::Notation::Ascii) +
            QStringLiteral(".\n");
    // Without kept designs, the points are written in the order given, with no sorting or joining.
    if (graph.kept.isEmpty()) {
        for (const QPointF &point : points) {
            text += QString::number(point.x()) + QLatin1Char(' ') + QString::number(point.y()) +
                    QLatin1Char('\n');
        }
        return text.toUtf8();
    }

    text += QStringLiteral("# columns: freq. ") +
            quoted(speaker.getVendor() + QLatin1Char(' ') + speaker.getModel());
    for (const Column &column : graph.kept)
        text += QLatin1Char(' ') + quoted(column.name);
    text += QLatin1Char('\n');
    // One row per frequency of any of the curves; they share the charts' grid.
    const qsizetype columns = graph.kept.size() + 1;
    // Keying on the frequency sorts the rows in ascending order; points from different curves
    // share a row only when their x values are exactly equal.
    std::map<double, std::vector<double>> rows;
    const auto add = [&](const QList<QPointF> &curve, qsizetype column) {
        for (const QPointF &point : curve) {
            // try_emplace adds a row of NaNs only for a new frequency; an existing row keeps the
            // values written before.
            auto row = rows.try_emplace(point.x(), std::size_t(columns),
                                        std::numeric_limits<double>::quiet_NaN());
            // Column 0 is the design's own curve, and kept design i fills column i + 1.
            row.first->second[std::size_t(column)] = point.y();
        }
    };
    add(points, 0);
    for (qsizetype i = 0; i < graph.kept.size(); ++i)
        add(graph.kept[i].points, i + 1);
    for (const auto &[frequency, values] : rows) {
        text += QString::number(frequency);
        for (double value : values)
            text += QLatin1Char(' ') +
                    (std::isfinite(value) ? QString::number(value) : QStringLiteral("NaN"));
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

ExportResult write(const QString &path, const Speaker &speaker, const QList<QPointF> &points,
                   const Graph &graph)
{
    return TextFile::write(path, contents(speaker, points, graph));
}

} // namespace GnuplotExport
