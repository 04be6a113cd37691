// Ventaro template: a fourth-order bandpass box, assembled.
//
// Ventaro's "3D OpenScad" export fills in the words between double underscores and
// writes the result; render it with F6 or `openscad -o box.stl box.scad`. Lengths are
// in mm, volumes in litres. The driver's names only ever go into string literals,
// never into echo(): OpenSCAD 2021 takes echo text as a format, and a name such as
// "50%2" would stop it.
//
// The box: six panels of the wood thickness around the inner box, split by a
// horizontal dividing panel into the sealed chamber below and the ported chamber
// above. The drivers sit side by side on the dividing panel and play into the ported
// chamber; its ports leave through the front panel. A round port is a plastic pipe
// (3 mm wall) pushed through the front panel; a slot port is a duct with walls of the
// panel wood. Each port runs from the outside of the front panel into the ported
// chamber for the port length, and the air the ducts take is added to its net volume.

vendor = "__VENDOR__";
model = "__MODEL__";
drivers = __NUMBER__;
margin = __MARGIN__;               // wood left around each driver cutout
cutout = __DIAMETER__;             // driver cutout diameter
wood = __WOODTHICK__;              // panel thickness
sealed_volume = __SEALEDBOXVOLUME__;   // net volume of the sealed chamber, L
ported_volume = __PORTEDBOXVOLUME__;   // net volume of the ported chamber, L
ports = __PORTEDBOXPORTNUMBER__;
slot = __PORTEDBOXPORTSLOTACTIVATED__;
slot_width = __PORTEDBOXPORTSLOTWIDTH__;
slot_height = __PORTEDBOXPORTSLOTHEIGHT__;
port_diameter = __PORTEDBOXPORTDIAMETER__;
port_length = __PORTEDBOXPORTLENGTH__;

$fn = 48;

// ---------------------------------------------------------------------------------
// The box as Ventaro's box builder sizes it, the same box its window, command line and
// report show: the inside holds the net volume and what the drivers, the ports and the
// bracing take, in the chamber's shape and with the dimensions the user fixed.

W = __INNERWIDTH__;                // inner width
D = __INNERDEPTH__;                // inner depth
sealed_height = __SEALEDHEIGHT__;  // inside the sealed chamber, below the divider
ported_height = __PORTEDHEIGHT__;  // inside the ported chamber, above it
H = sealed_height + wood + ported_height;

// The square of panel one driver takes: its cutout and the margin all round.
driver_cell = cutout + 2 * margin;
pipe_wall = 3;
// Outside of one port duct (width, height), and the panel it takes with the margin.
port_outer = slot ? [slot_width + 2 * wood, slot_height + 2 * wood]
                  : [port_diameter + 2 * pipe_wall, port_diameter + 2 * pipe_wall];
port_cell = port_outer + [2 * margin, 2 * margin];
// The part of a port inside the box, behind the front panel.
port_inside = max(port_length - wood, 0);
// The drivers in rows on the dividing panel, as many side by side as their cutouts take
// (the box builder checks that they all fit), the rows spread over the depth.
columns = max(1, min(drivers, floor(W / cutout)));
rows = ceil(drivers / columns);

echo(str("Ventaro: ", drivers, " driver(s), bandpass box ",
         sealed_volume, " L sealed, ", ported_volume, " L ported"));
echo(str("Ventaro: inner dimensions ", W, " x ", H, " x ", D, " mm (width x height x depth)"));
echo(str("Ventaro: chamber heights ", sealed_height, " mm sealed, ", ported_height, " mm ported"));
echo(str("Ventaro: outer dimensions ", W + 2 * wood, " x ", H + 2 * wood, " x ", D + 2 * wood, " mm"));

// ---------------------------------------------------------------------------------
// The model: x across the front, y from the front panel to the back, z up.

// Centre of item i of n spread evenly across the inner width.
function across(i, n) = wood + (i + 0.5) * W / n;
divider_z = wood + sealed_height;
port_z = divider_z + wood + ported_height / 2;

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
        translate([wood, wood, divider_z]) cube([W, D, wood]);
        for (j = [0 : ports - 1])
            duct(across(j, ports), port_z, port_outer, 0, port_length);
    }
    for (i = [0 : drivers - 1])
        translate([across(i % columns, columns), wood + (floor(i / columns) + 0.5) * D / rows,
                   divider_z - 1])
            cylinder(d = cutout, h = wood + 2);
    for (j = [0 : ports - 1])
        duct(across(j, ports), port_z, port_bore, -1, port_length + 0.01);
}
