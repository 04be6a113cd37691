// Ventaro template: a passive-radiator box, cutting plan.
//
// Ventaro's "2D OpenScad" export fills in the words between double underscores and
// writes the result; export the plan with `openscad -o box.dxf box.scad` (or .svg).
// Lengths are in mm, volumes in litres. The driver's names only ever go into string
// literals, never into echo(): OpenSCAD 2021 takes echo text as a format, and a name
// such as "50%2" would stop it.
//
// Every panel of the box lies flat with the saw's kerf between them: the front and
// back panels over the whole box, the sides between them, the top and bottom between
// the sides. The driver cutouts are in the front panel, the passive radiators' in the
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

// ---------------------------------------------------------------------------------
// The plan: each panel as seen from outside the box, x to the right, y up.

// Centre of item i of n spread evenly across the inner width, on the front panel.
function across(i, n) = wood + (i + 0.5) * W / n;
driver_y = wood + H - driver_cell / 2;

// Name, size and row of every panel: the big ones in the first row, the rest above.
panels = [["front", [W + 2 * wood, H + 2 * wood], 0],
          ["back", [W + 2 * wood, H + 2 * wood], 0],
          ["left side", [D, H + 2 * wood], 0],
          ["right side", [D, H + 2 * wood], 0],
          ["top", [W, D], 1],
          ["bottom", [W, D], 1]];
row_bottom = [0, H + 2 * wood + saw];

for (p = panels)
    echo(str("Ventaro: panel ", p[0], " ", p[1][0], " x ", p[1][1], " mm"));

module front_cutouts()
{
    for (i = [0 : drivers - 1])
        translate([across(i, drivers), driver_y]) circle(d = cutout);
}

// The back seen from outside: its first radiator on the right, at mid-height.
module back_cutouts()
{
    for (i = [0 : radiators - 1])
        translate([W + 2 * wood - across(i, radiators), wood + H / 2]) circle(d = radiator_cutout);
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
