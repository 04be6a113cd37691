#pragma once

#include "model/boxkind.h"

#include <QString>

class Speaker;

// The files the exports propose. Each export is named after the driver and the
// enclosure on screen; the user may choose another name in the file dialog.
namespace ExportFiles {

// The name the exports give an enclosure: "sealedBox", "portedBox" or "bandpassBox",
// the object name of its tab with "Tab" made "Box".
QString pageName(BoxKind kind);

// The Gnuplot and OpenSCAD proposal: "Ventaro <vendor> <model> <page><suffix>" with
// every space made an underscore, then the extension, in the user's home directory.
// Path separators and control characters in the names become underscores too, so the
// name never leaves that folder.
// The suffix tells the OpenSCAD exports apart (" 3D", " 2D"); Gnuplot has none.
QString proposedPath(const Speaker &speaker, BoxKind kind, const QString &suffix,
                     const QString &extension);

// The printed report's PDF file: "Ventaro_<vendor>_<model>_<page>.pdf" in the current
// directory. Spaces in the names stay; path separators and control characters become
// underscores.
QString reportFileName(const Speaker &speaker, BoxKind kind);

} // namespace ExportFiles
