// Ventaro template: a ported (vented) box, assembled.
//
// Ventaro's "3D OpenScad" export fills in the words between double underscores and
// writes the result; render it with F6 or `openscad -o box.stl box.scad`. Lengths are
// in mm, volumes in litres. The driver's names only ever go into string literals,
// never into echo(): OpenSCAD 2021 takes echo text as a format, and a name such as
// "50%2" would stop it.
//
// The box: six panels of the wood thickness around the inner box, the drivers side by
// side near the top of the front panel, the ports side by side near its bottom. A round
// port is a plastic pipe (3 mm wall) pushed through the front panel; a slot port is a
// duct with walls of the panel wood. Each port runs from the outside of the front panel
// into the box for the port length, and the air the ducts take is added to the net
// volume.

vendor = "__VENDOR__";
model = "__MODEL__";
drivers = __NUMBER__;
margin = __MARGIN__;               // wood left around each driver cutout
cutout = __DIAMETER__;             // driver cutout diameter
wood = __WOODTHICK__;              // panel thickness
volume = __PORTEDBOXVOLUME__;      // net volume, L
ports = __PORTEDBOXPORTNUMBER__;
slot = __PORTEDBOXPORTSLOTACTIVATED__;
slot_width = __PORTEDBOXPORTSLOTWIDTH__;
slot_height = __PORTEDBOXPORTSLOTHEIGHT__;
port_diameter = __PORTEDBOXPORTDIAMETER__;
port_length = __PORTEDBOXPORTLENGTH__;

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

pipe_wall = 3;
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
// Outside of one port duct (width, height), and the panel it takes with the margin.
port_outer = slot ? [slot_width + 2 * wood, slot_height + 2 * wood]
                  : [port_diameter + 2 * pipe_wall, port_diameter + 2 * pipe_wall];
port_cell = port_outer + [2 * margin, 2 * margin];
// The part of a port inside the box, behind the front panel.
port_inside = max(port_length - wood, 0);
// Free air between the inner end of a port and the back panel.
port_clearance = slot ? min(slot_width, slot_height) : port_diameter;
port_displacement = ports * port_inside * port_outer[0] * port_outer[1] * (slot ? 1 : PI / 4);

inner = fit(volume * 1e6 + port_displacement,
            max(drivers * driver_cell, ports * port_cell[0]),
            driver_cell + port_cell[1],
            max(driver_depth, port_inside + port_clearance));
W = inner[0];
H = inner[1];
D = inner[2];

echo(str("Ventaro: ", drivers, " driver(s), ported box ", volume, " L"));
echo(str("Ventaro: inner dimensions ", W, " x ", H, " x ", D, " mm (width x height x depth)"));
echo(str("Ventaro: outer dimensions ", W + 2 * wood, " x ", H + 2 * wood, " x ", D + 2 * wood, " mm"));

// ---------------------------------------------------------------------------------
// The model: x across the front, y from the front panel to the back, z up.

// Centre of item i of n spread evenly across the inner width.
function across(i, n) = wood + (i + 0.5) * W / n;
driver_z = wood + H - driver_cell / 2;
port_z = wood + port_cell[1] / 2;

// Something of the given cross-section running from y0 to y1.
module duct(x, z, size, y0, y1)
{
    if (slot)
        translate([x - size[0] / 2, y0, z - size[1] / 2]) cube([size[0], y1 - y0, size[1]]);
    else
        translate([x, y0, z]) rotate([-90, 0, 0]) cylinder(d = size[0], h = y1 - y0);
}

port_bore = slot ? [slot_width, slot_height] : [port_diameter, port_diameter];

difference() {
    union() {
        difference() {
            cube([W, D, H] + 2 * [wood, wood, wood]);
            translate([wood, wood, wood]) cube([W, D, H]);
        }
        for (j = [0 : ports - 1])
            duct(across(j, ports), port_z, port_outer, 0, port_length);
    }
    for (i = [0 : drivers - 1])
        translate([across(i, drivers), -1, driver_z]) rotate([-90, 0, 0])
            cylinder(d = cutout, h = wood + 2);
    for (j = [0 : ports - 1])
        duct(across(j, ports), port_z, port_bore, -1, port_length + 0.01);
}
