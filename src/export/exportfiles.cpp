#include "export/exportfiles.h"

#include "model/speaker.h"

#include <QStandardPaths>

namespace {

// Vendor and model become part of a file name: a path separator in them would lead
// out of the proposed folder ("../../x"), a control character would make a name the
// file dialog cannot show. Both become underscores; with the separators gone, ".."
// can only be part of a longer name.
QString fileNamePart(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    return text;
}

} // namespace

namespace ExportFiles {

QString pageName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Sealed:
        return QStringLiteral("sealedBox");
    case BoxKind::Ported:
        return QStringLiteral("portedBox");
    case BoxKind::PassiveRadiator:
        return QStringLiteral("passiveRadiatorBox");
    case BoxKind::BandPass:
        break;
    }
    return QStringLiteral("bandpassBox");
}

QString proposedPath(const Speaker &speaker, BoxKind kind, const QString &suffix,
                     const QString &extension)
{
    QString name = QStringLiteral("Ventaro %1 %2 %3")
                       .arg(fileNamePart(speaker.getVendor()), fileNamePart(speaker.getModel()),
                            pageName(kind)) +
                   suffix;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/') +
           name + extension;
}

QString reportFileName(const Speaker &speaker, BoxKind kind)
{
    return QStringLiteral("Ventaro_%1_%2_%3.pdf")
        .arg(fileNamePart(speaker.getVendor()), fileNamePart(speaker.getModel()), pageName(kind));
}

} // namespace ExportFiles
