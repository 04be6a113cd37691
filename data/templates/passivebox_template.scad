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
// How the box is sized (the same rules in every Ventaro template).
//
// The inner box starts from golden-section proportions, width : height : depth =
// 1 : 1.618 : 0.618, scaled to the volume. A front too narrow for the drivers (or the
// ports) side by side is widened, the height and depth shrinking in proportion; a box
// too shallow for the drivers or the ports is deepened, the height shrinking; a box
// too low for its drivers and ports is raised, the depth and then the width
// shrinking. The volume only grows when all three limits bind at once.

height_ratio = 1.618;
depth_ratio = 0.618;

function fit(v, min_width, min_height, min_depth) =
    let (s = pow(v / (height_ratio * depth_ratio), 1 / 3),
         w0 = s, h0 = height_ratio * s, d0 = depth_ratio * s,
         w1 = max(w0, min_width), h1 = h0 * sqrt(w0 / w1), d1 = d0 * sqrt(w0 / w1),
         d2 = max(d1, min_depth), h2 = h1 * d1 / d2,
         h3 = max(h2, min_height),
         d3 = max(min_depth, v / (w1 * h3)),
         w3 = max(min_width, v / (h3 * d3)))
    [w3, h3, d3];

// The square of panel one driver takes: its cutout and the margin all round.
driver_cell = cutout + 2 * margin;
// Room behind the panel for the driver's basket and magnet: a driver is typically
// mounted about half its cutout deep, and the margin is left behind it.
driver_depth = driver_cell / 2;

// The radiators take a cell of the back panel each, as the drivers do of the front.
radiator_cell = radiator_cutout + 2 * margin;

inner = fit(volume * 1e6, max(drivers * driver_cell, radiators * radiator_cell),
            max(driver_cell, radiator_cell), driver_depth);
W = inner[0];
H = inner[1];
D = inner[2];

echo(str("Ventaro: ", drivers, " driver(s), ", radiators, " passive radiator(s), box ", volume, " L"));
echo(str("Ventaro: inner dimensions ", W, " x ", H, " x ", D, " mm (width x height x depth)"));
echo(str("Ventaro: outer dimensions ", W + 2 * wood, " x ", H + 2 * wood, " x ", D + 2 * wood, " mm"));

// ---------------------------------------------------------------------------------
// The model: x across the front, y from the front panel to the back, z up.

// Centre of item i of n spread evenly across the inner width.
function across(i, n) = wood + (i + 0.5) * W / n;
driver_z = wood + H - driver_cell / 2;
radiator_z = wood + H / 2;

difference() {
    cube([W, D, H] + 2 * [wood, wood, wood]);
    translate([wood, wood, wood]) cube([W, D, H]);
    for (i = [0 : drivers - 1])
        translate([across(i, drivers), -1, driver_z]) rotate([-90, 0, 0])
            cylinder(d = cutout, h = wood + 2);
    for (i = [0 : radiators - 1])
        translate([across(i, radiators), D + wood - 1, radiator_z]) rotate([-90, 0, 0])
            cylinder(d = radiator_cutout, h = wood + 2);
}
