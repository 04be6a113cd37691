#pragma once

#include <QString>

class ProjectProperties;
class Speaker;
class SealedBox;
class PortedBox;
class BandPassBox;

// Project files (.vnp) and the default save file: the whole design in one XML
// document. Also owns the process-wide save file path.
namespace ProjectFile {

// Writes the design to path atomically; false (and the old file untouched) on error.
bool exportProject(const QString &path, const ProjectProperties &properties, const Speaker &speaker,
                   const SealedBox &sealed, const PortedBox &ported, const BandPassBox &bandPass,
                   int driverCount, int tabIndex);

// Reads the design from path into the given objects. driverCount and tabIndex may be
// null when not wanted. Returns false, changing nothing, when the file is missing,
// unreadable, not well-formed or refused as hostile.
bool importProject(ProjectProperties &properties, Speaker &speaker, SealedBox &sealed,
                   PortedBox &ported, BandPassBox &bandPass, int *driverCount, int *tabIndex,
                   const QString &path);

// The file Save writes and start-up reads: the override, or ventaro_save.xml in the
// application-local data directory (created when missing).
QString saveFilePath();
void setSaveFilePath(const QString &path);
bool saveProject(const ProjectProperties &properties, const Speaker &speaker,
                 const SealedBox &sealed, const PortedBox &ported, const BandPassBox &bandPass,
                 int driverCount, int tabIndex);

} // namespace ProjectFile
