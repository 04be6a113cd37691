#pragma once

#include "model/boxbuilder.h"
#include "model/boxkind.h"

#include <QStringList>

struct Design;

// The box to build as the report and the window word it, in the "QObject" context of the
// report's texts.
namespace BuildReport {

QString problemText(BoxBuilder::Problem problem);
QString panelText(BoxBuilder::PanelKind kind);
// The report's lines: the outside, the wall, the gross volume with what it holds and the
// drivers' cut-out; the panels to cut; and, when there are any, the reasons the box
// cannot be built as it stands.
QStringList lines(const Design &design, BoxKind kind);

} // namespace BuildReport
