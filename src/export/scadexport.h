#pragma once

#include "export/exportresult.h"
#include "model/boxkind.h"

#include <QString>
#include <QStringList>

struct Design;

// The OpenSCAD exports: a template script per enclosure kind and output, with the
// design's values put in place of its placeholder words, and a comment on top that
// names the driver, the volumes and the box's inner dimensions.
//
// Placeholders, each replaced everywhere in this order, each step acting on the text
// of the one before: __VENDOR__, __MODEL__, __NUMBER__, __MARGIN__, __DIAMETER__,
// __WOODTHICK__, __SAWTHICK__; for the sealed box __SEALEDBOXVOLUME__; for the ported
// box __PORTEDBOXVOLUME__, __PORTEDBOXPORTNUMBER__, __PORTEDBOXPORTSLOTACTIVATED__,
// __PORTEDBOXPORTSLOTWIDTH__, __PORTEDBOXPORTSLOTHEIGHT__, __PORTEDBOXPORTDIAMETER__,
// __PORTEDBOXPORTLENGTH__; for the bandpass box __SEALEDBOXVOLUME__ then the ported
// list; last the inside as the box builder makes it, __INNERWIDTH__, __INNERHEIGHT__,
// __INNERDEPTH__, and for the bandpass box __SEALEDHEIGHT__, __PORTEDHEIGHT__ (the
// compartments' heights; the divider is the wall). Lengths are in mm, volumes in L, numbers in the
// C locale with 6 significant digits. Vendor and model are escaped for an OpenSCAD string literal,
// which also keeps them on one line in a comment; templates use them in nothing else, and never
// pass them to echo(): OpenSCAD 2021 takes echo text as a format (boost::format), so a name holding
// "%2" would abort it.
namespace ScadExport {

enum class Output
{
    Model3D,      // the assembled box
    CuttingPlan2D // every panel laid out flat
};

// Construction sizes, mm. The wood is the wall the box is built of: the box builder
// sizes the inside with it (sizesFor starts from the design's own). The saw kerf only
// counts for a cutting plan. A cut-out above 0 stands in for the driver's own (or, when
// it has none, the estimate from its cone area).
struct Sizes
{
    double margin = 50;
    double woodThickness = 18;
    double sawThickness = 1;
    double cutout = 0;
};

// The sizes an export starts from: the wall of the design's box of this kind.
Sizes sizesFor(const Design &design, BoxKind kind);

// "sealedbox_template.scad", "portedbox_cutting_template.scad", ...
QString templateFileName(BoxKind kind, Output output);
// Where a template is looked for, in order: the working directory (the build's run
// folder), "../ventaro/" beside it (a checkout), then the installed data folders.
QStringList templateCandidates(const QString &fileName);
// The first candidate that is a file, or an empty text.
QString findTemplate(BoxKind kind, Output output);
// The refusal when no template is found: its name, and the folder it is installed in.
ExportResult missingTemplate(BoxKind kind, Output output);

// Whether the design on the given tab can be exported: a driver count, the cutout, the
// volumes, a port that can be built, usable sizes.
ExportResult check(const Design &design, BoxKind kind, const Sizes &sizes);

// The text in a form that is safe inside an OpenSCAD string literal and, having no
// line break, inside a line comment: quotes, backslashes and control characters
// escaped.
QString escapedText(const QString &text);

// The template text with the placeholders replaced; no check is made.
QString filledTemplate(const QString &templateText, const Design &design, BoxKind kind,
                       Output output, const Sizes &sizes);

// The inner box the templates build (mm), the box builder's with the sizes' wall and
// cut-out: width, height (a bandpass box's includes the dividing panel) and depth, and a
// bandpass box's compartment heights.
struct InnerBox
{
    double width = 0;
    double height = 0;
    double depth = 0;
    double sealedHeight = 0;
    double portedHeight = 0;
};
InnerBox innerBox(const Design &design, BoxKind kind, const Sizes &sizes);

// The comment on top of an output: the program, the driver, the volumes, the port and
// the inner dimensions.
QString headerComment(const Design &design, BoxKind kind, Output output, const Sizes &sizes);

// Checks the design, reads the template whole, fills it and writes the output whole.
// Nothing is created or changed at outputPath unless everything succeeds.
ExportResult fillScadTemplate(const QString &templatePath, const QString &outputPath,
                              const Design &design, BoxKind kind, Output output,
                              const Sizes &sizes);

} // namespace ScadExport
