// Ventaro template: a passive-radiator box, assembled.
//
// Ventaro's "3D OpenScad" export fills in the words between double underscores and
// writes the result; render it with F6 or `openscad -o box.stl box.scad`. Lengths are
// in mm, volumes in litres. The driver's names only ever go into string literals,
// never into echo(): OpenSCAD 2021 takes echo text as a format, and a name such as
// "50%2" would stop it.
//
// The box: six panels of the wood thickness around the inner box, the drivers side by
// side near the top of the front panel, the passive radiators side by side in the middle
// of the back panel.

vendor = "__VENDOR__";
model = "__MODEL__";
drivers = __NUMBER__;
margin = __MARGIN__;               // wood left around each driver cutout
cutout = __DIAMETER__;             // driver cutout diameter
wood = __WOODTHICK__;              // panel thickness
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
echo(str("Ventaro: outer dimensions ", W + 2 * wood, " x ", H + 2 * wood, " x ", D + 2 * wood, " mm"));

// ---------------------------------------------------------------------------------
// The model: x across the front, y from the front panel to the back, z up.

// Centre of item i of n spread evenly across the inner width.
function across(i, n) = wood + (i + 0.5) * W / n;
// Driver i: its column across the width and its row down from the top.
function driver_x(i) = across(i % columns, columns);
function driver_z(i) = wood + H - (floor(i / columns) + 0.5) * pitch;
radiator_z = wood + H / 2;

difference() {
    cube([W, D, H] + 2 * [wood, wood, wood]);
    translate([wood, wood, wood]) cube([W, D, H]);
    for (i = [0 : drivers - 1])
        translate([driver_x(i), -1, driver_z(i)]) rotate([-90, 0, 0])
            cylinder(d = cutout, h = wood + 2);
    for (i = [0 : radiators - 1])
        translate([across(i, radiators), D + wood - 1, radiator_z]) rotate([-90, 0, 0])
            cylinder(d = radiator_cutout, h = wood + 2);
}
