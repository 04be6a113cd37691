#pragma once

#include <QStringList>

// Where the files installed with the program live. An installed program finds them
// relative to its own executable (<prefix>/bin/../share/ventaro), so a package built for
// any prefix works where it is unpacked; the prefix the build was configured for is the
// fallback. Callers add their own relative places for running from a build directory.
namespace DataPaths {

// The program's data folders, most specific first, without duplicates.
QStringList installedDataDirs();
// The hicolor icon theme folders, in the same order.
QStringList installedIconDirs();

} // namespace DataPaths
