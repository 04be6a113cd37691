#include "export/gnuplotexport.h"

#include "export/textfile.h"
#include "model/speaker.h"

namespace {

// Names go into a comment line: a line break in them would start a line that Gnuplot
// reads as data.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

namespace GnuplotExport {

QByteArray contents(const Speaker &speaker, const QList<QPointF> &points)
{
    QString text = QStringLiteral("# Ventaro plot: ") + oneLine(speaker.getVendor()) +
                   QLatin1Char(' ') + oneLine(speaker.getModel()) +
                   QStringLiteral("\n# freq., dB.\n");
    for (const QPointF &point : points) {
        text += QString::number(point.x()) + QLatin1Char(' ') + QString::number(point.y()) +
                QLatin1Char('\n');
    }
    return text.toUtf8();
}

ExportResult write(const QString &path, const Speaker &speaker, const QList<QPointF> &points)
{
    return TextFile::write(path, contents(speaker, points));
}

} // namespace GnuplotExport
