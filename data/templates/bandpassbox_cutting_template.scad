// Ventaro template: a fourth-order bandpass box, cutting plan.
//
// Ventaro's "2D OpenScad" export fills in the words between double underscores and
// writes the result; export the plan with `openscad -o box.dxf box.scad` (or .svg).
// Lengths are in mm, volumes in litres. The driver's names only ever go into string
// literals, never into echo(): OpenSCAD 2021 takes echo text as a format, and a name
// such as "50%2" would stop it.
//
// Every panel of the box lies flat with the saw's kerf between them, as Ventaro's cut
// list gives them: the top and bottom over the whole box, the sides between them over
// the whole depth, the front, the back and the dividing panel between all four; and for
// a slot port the four walls of each duct.
// The sealed chamber is below the dividing panel, the ported chamber above it. The
// driver cutouts are in the dividing panel, the port cutouts in the front panel at the
// height of the ported chamber. A round port is a plastic pipe (3 mm wall) pushed
// through the front panel: it is cut from pipe, not from the board, and its size is
// echoed. The echo lists every panel with its size.

vendor = "__VENDOR__";
model = "__MODEL__";
drivers = __NUMBER__;
margin = __MARGIN__;               // wood left around each driver cutout
cutout = __DIAMETER__;             // driver cutout diameter
wood = __WOODTHICK__;              // panel thickness
saw = __SAWTHICK__;                // kerf left between the panels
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

// ---------------------------------------------------------------------------------
// The plan: each panel as seen from outside the box (the dividing panel from above),
// x to the right, y up.

// Centre of item i of n spread evenly across the front panel, which sits between the
// sides and is as wide as the inside.
function across(i, n) = (i + 0.5) * W / n;
port_y = sealed_height + wood + ported_height / 2;

// Name, size and row of every panel: the big ones in the first row, the rest above.
duct_panels = slot && port_inside > 0
    ? [for (j = [0 : ports - 1],
            p = [["slot duct top", [slot_width + 2 * wood, port_inside], 1],
                 ["slot duct bottom", [slot_width + 2 * wood, port_inside], 1],
                 ["slot duct side", [slot_height, port_inside], 1],
                 ["slot duct side", [slot_height, port_inside], 1]]) p]
    : [];
panels = concat([["front", [W, H], 0],
                 ["back", [W, H], 0],
                 ["left side", [D + 2 * wood, H], 0],
                 ["right side", [D + 2 * wood, H], 0],
                 ["top", [W + 2 * wood, D + 2 * wood], 1],
                 ["bottom", [W + 2 * wood, D + 2 * wood], 1],
                 ["dividing panel", [W, D], 1]],
                duct_panels);
row_bottom = [0, H + saw];

for (p = panels)
    echo(str("Ventaro: panel ", p[0], " ", p[1][0], " x ", p[1][1], " mm"));
if (!slot)
    for (j = [0 : ports - 1])
        echo(str("Ventaro: port pipe ", port_diameter, " mm inside, ", port_outer[0],
                 " mm outside, ", port_length, " mm long"));

module front_cutouts()
{
    for (j = [0 : ports - 1])
        translate([across(j, ports), port_y])
            if (slot)
                square([slot_width, slot_height], center = true);
            else
                circle(d = port_outer[0]);
}

module divider_cutouts()
{
    for (i = [0 : drivers - 1])
        translate([(i % columns + 0.5) * W / columns, (floor(i / columns) + 0.5) * D / rows])
            circle(d = cutout);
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
            if (panels[i][0] == "dividing panel")
                divider_cutouts();
        }
