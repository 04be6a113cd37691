#pragma once

#include <QString>

struct Design;
class ProjectProperties;
class Speaker;
class SealedBox;
class PortedBox;
class BandPassBox;

// Project files (.vnp) and the default save file: the whole design in one XML
// document. Also owns the process-wide save file path.
namespace ProjectFile {

// Writes the design to path atomically; false (and the old file untouched) on error.
bool exportProject(const QString &path, const Design &design);

// Reads the design from path. Returns false, changing nothing, when the file is
// missing, unreadable, not well-formed or refused as hostile. What the file lacks
// takes the reader's defaults or stays as it was (the driver, a box kind not present).
bool importProject(Design &design, const QString &path);
// The same, into separate objects; driverCount and tabIndex may be null when not
// wanted, and are then left alone.
bool importProject(ProjectProperties &properties, Speaker &speaker, SealedBox &sealed,
                   PortedBox &ported, BandPassBox &bandPass, int *driverCount, int *tabIndex,
                   const QString &path);

// The file Save writes and start-up reads: the override, or ventaro_save.xml in the
// application-local data directory (created when missing).
QString saveFilePath();
void setSaveFilePath(const QString &path);
bool saveProject(const Design &design);

} // namespace ProjectFile
