#include "ui/driversource.h"

#include "db/speakerdatabase.h"

#include <QCoreApplication>
#include <QLabel>
#include <QUrl>

#include <algorithm>

namespace {

// The longest source shown beside the driver's figures; the whole note is in the tooltip.
constexpr int maxShownWidth = 200;

// Only a web page is linked: the entry is a user-editable file, and a link to a local file
// or a program's scheme should not be one click away.
QUrl webLink(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool web =
        url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

} // namespace

namespace DriverSource {

void show(QLabel *title, QLabel *value, const Speaker &speaker)
{
    DatabaseEntry entry;
    if (speaker.isValid()) {
        entry = SpeakerDatabase::findEntry(speaker.getVendor(), speaker.getModel());
        if (!(entry.speaker() == speaker))
            entry = DatabaseEntry();
    }
    const QString note = entry.attribute(QStringLiteral("note")).simplified();
    const QString splReference = entry.attribute(QStringLiteral("spl_ref")).simplified();
    const QUrl link = webLink(entry.attribute(QStringLiteral("source_url")));
    if (note.isEmpty() && link.isEmpty()) {
        value->clear();
        for (QLabel *label : {title, value}) {
            label->setToolTip(QString());
            label->setStatusTip(QString());
            label->hide();
        }
        return;
    }

    QString shown = note.section(QLatin1Char(';'), 0, 0).trimmed();
    if (shown.isEmpty())
        shown = QCoreApplication::translate("DriverSource", "data sheet");
    shown = value->fontMetrics().elidedText(shown, Qt::ElideRight, maxShownWidth);
    value->setTextFormat(Qt::RichText);
    value->setTextInteractionFlags(Qt::TextBrowserInteraction);
    value->setOpenExternalLinks(true);
    value->setText(link.isEmpty() ? shown.toHtmlEscaped()
                                  : QStringLiteral("<a href=\"%1\">%2</a>")
                                        .arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                             shown.toHtmlEscaped()));
    // A fixed size that grows to the longest source shown so far, up to the cap: a label
    // whose size followed each driver would ask the whole window for a new layout at every
    // change of driver.
    const QMargins margins = value->contentsMargins();
    const int needed = value->fontMetrics().horizontalAdvance(shown) + margins.left() +
                       margins.right() + 2 * value->margin();
    if (value->minimumWidth() != value->maximumWidth() || needed > value->minimumWidth())
        value->setFixedSize(std::max(needed, value->minimumWidth()), value->sizeHint().height());

    QStringList lines;
    lines << QCoreApplication::translate(
        "DriverSource", "Where the driver's figures come from, as the driver database says.");
    if (!note.isEmpty())
        lines << QCoreApplication::translate("DriverSource", "Note: %1").arg(note);
    if (!splReference.isEmpty())
        lines
            << QCoreApplication::translate("DriverSource", "SPL measured at: %1").arg(splReference);
    if (!link.isEmpty())
        lines << QCoreApplication::translate("DriverSource", "Data sheet: %1")
                     .arg(link.toDisplayString());
    for (QLabel *label : {title, value}) {
        label->setToolTip(lines.join(QLatin1Char('\n')));
        label->setStatusTip(lines.join(QLatin1Char(' ')));
        label->show();
    }
}

} // namespace DriverSource
