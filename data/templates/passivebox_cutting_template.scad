// Ventaro template: a passive-radiator box, cutting plan.
//
// Ventaro's "2D OpenScad" export fills in the words between double underscores and
// writes the result; export the plan with `openscad -o box.dxf box.scad` (or .svg).
// Lengths are in mm, volumes in litres. The driver's names only ever go into string
// literals, never into echo(): OpenSCAD 2021 takes echo text as a format, and a name
// such as "50%2" would stop it.
//
// Every panel of the box lies flat with the saw's kerf between them, as Ventaro's cut
// list gives them: the top and bottom over the whole box, the sides between them over
// the whole depth, the front and back between all four. The driver cutouts are in the front panel, the passive radiators' in the
// back panel. The echo lists every panel with its size.

vendor = "__VENDOR__";
model = "__MODEL__";
drivers = __NUMBER__;
margin = __MARGIN__;               // wood left around each driver cutout
cutout = __DIAMETER__;             // driver cutout diameter
wood = __WOODTHICK__;              // panel thickness
saw = __SAWTHICK__;                // kerf left between the panels
volume = __SEALEDBOXVOLUME__;      // net volume, L
radiators = __RADIATORNUMBER__;    // passive radiators
radiator_cutout = __RADIATORDIAMETER__; // their cutout diameter

$fn = 48;

// ---------------------------------------------------------------------------------
// The box as Ventaro's box builder sizes it, the same box its window, command line and
// report show: the inside holds the net volume and what the drivers and the bracing
// take, in the chamber's shape and with the dimensions the user fixed.

W = __INNERWIDTH__;                // inner width
H = __INNERHEIGHT__;               // inner height
D = __INNERDEPTH__;                // inner depth

// The square of panel one driver takes: its cutout and the margin all round.
driver_cell = cutout + 2 * margin;
// The drivers in rows from the top of the front, as many side by side as their cutouts
// take (the box builder checks that they all fit), a cell apart where the height allows.
columns = max(1, min(drivers, floor(W / cutout)));
rows = ceil(drivers / columns);
pitch = min(driver_cell, H / rows);

echo(str("Ventaro: ", drivers, " driver(s), ", radiators, " passive radiator(s), box ", volume, " L"));
echo(str("Ventaro: inner dimensions ", W, " x ", H, " x ", D, " mm (width x height x depth)"));

// ---------------------------------------------------------------------------------
// The plan: each panel as seen from outside the box, x to the right, y up.

// Centre of item i of n spread evenly across the front or back panel, which sit between
// the sides and are as wide as the inside.
function across(i, n) = (i + 0.5) * W / n;
// Driver i: its column across the width and its row down from the top.
function driver_x(i) = across(i % columns, columns);
function driver_y(i) = H - (floor(i / columns) + 0.5) * pitch;

// Name, size and row of every panel: the big ones in the first row, the rest above.
panels = [["front", [W, H], 0],
          ["back", [W, H], 0],
          ["left side", [D + 2 * wood, H], 0],
          ["right side", [D + 2 * wood, H], 0],
          ["top", [W + 2 * wood, D + 2 * wood], 1],
          ["bottom", [W + 2 * wood, D + 2 * wood], 1]];
row_bottom = [0, H + saw];

for (p = panels)
    echo(str("Ventaro: panel ", p[0], " ", p[1][0], " x ", p[1][1], " mm"));

module front_cutouts()
{
    for (i = [0 : drivers - 1])
        translate([driver_x(i), driver_y(i)]) circle(d = cutout);
}

// The back seen from outside: its first radiator on the right, at mid-height.
module back_cutouts()
{
    for (i = [0 : radiators - 1])
        translate([W - across(i, radiators), H / 2]) circle(d = radiator_cutout);
}

// Left edge of panel i: the panels before it in its row, and a kerf after each.
function left_of(i) = i == 0 || panels[i - 1][2] != panels[i][2]
    ? 0 : left_of(i - 1) + panels[i - 1][1][0] + saw;

for (i = [0 : len(panels) - 1])
    translate([left_of(i), row_bottom[panels[i][2]]])
        difference() {
            square(panels[i][1]);
            if (panels[i][0] == "front")
                front_cutouts();
            if (panels[i][0] == "back")
                back_cutouts();
        }
