#include "export/exportfiles.h"

#include "model/speaker.h"

#include <QStandardPaths>

namespace ExportFiles {

QString pageName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Sealed:
        return QStringLiteral("sealedBox");
    case BoxKind::Ported:
        return QStringLiteral("portedBox");
    case BoxKind::BandPass:
        break;
    }
    return QStringLiteral("bandpassBox");
}

QString proposedPath(const Speaker &speaker, BoxKind kind, const QString &suffix,
                     const QString &extension)
{
    QString name = QStringLiteral("Ventaro %1 %2 %3")
                       .arg(speaker.getVendor(), speaker.getModel(), pageName(kind)) +
                   suffix;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/') +
           name + extension;
}

QString reportFileName(const Speaker &speaker, BoxKind kind)
{
    return QStringLiteral("Ventaro_%1_%2_%3.pdf")
        .arg(speaker.getVendor(), speaker.getModel(), pageName(kind));
}

} // namespace ExportFiles
