/*
 * Builds the installed data and icon folder lists: the folder relative to the running executable
 * first, then the configured one unless it names the same place.
 */
#include "model/datapaths.h"

#include "config.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QStringList installedDirs(const QString &fromBinary, const QString &configured)
{
    QStringList dirs;
    // Without an application object (some tests) the executable's folder is unknown.
    if (QCoreApplication::instance())
        dirs << QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                fromBinary);
    const QString fallback = QDir::cleanPath(configured);
    // Both paths went through cleanPath, so "/usr/bin/../share/ventaro" and "/usr/share/ventaro"
    // compare equal and appear once.
    if (!dirs.contains(fallback))
        dirs << fallback;
    return dirs;
}

} // namespace

namespace DataPaths {

QStringList installedDataDirs()
{
    return installedDirs(QStringLiteral(VENTARO_DATA_DIR_FROM_BIN),
                         QStringLiteral(VENTARO_DATA_DIR));
}

QStringList installedIconDirs()
{
    return installedDirs(QStringLiteral(VENTARO_ICON_DIR_FROM_BIN),
                         QStringLiteral(VENTARO_ICON_DIR));
}

} // namespace DataPaths
