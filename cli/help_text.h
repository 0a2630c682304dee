#pragma once

// The words of --help around its table of options: what the tool does, and
// after the options, how they fit together.
namespace manning_flow {

inline constexpr const char* kHelpDescription =
    "Uniform flow in an open channel or pipe by Manning's equation,\n"
    "V = (1.49 / n) R^(2/3) S^(1/2), in feet and seconds (g = 32.2 ft/s^2), with the\n"
    "details an engineer checks: the section, Froude number and regime, critical depth\n"
    "and slope, slope class, shear on the lining and conveyance; for a pipe, its full\n"
    "flow and greatest discharge.";

inline constexpr const char* kHelpFooter =
    R"(What is solved: give all but one of --depth, --slope, --n and the flow
(--velocity or --discharge), and the one left out is found:
  no flow      the velocity and discharge at --depth
  no --depth   the normal depth that carries the flow
  no --slope   the slope that carries the flow at --depth
  no --n       the n that carries the flow at --depth
A circular section with a flow and no --depth is the pipe sized to carry it
at 0.938 of its diameter, the depth of greatest discharge; with --diameter
the normal depth is found in that pipe instead.

Shapes and their dimensions:
  rectangular  --width
  triangular   --side-slope
  trapezoidal  --width --side-slope
  circular     --diameter
  parabolic    --top-width, at --top-width-depth (default: --depth)
  irregular    --points "x1,y1 x2,y2 x3,y3 x4,y4 x5,y5 x6,y6 x7,y7"
               seven points (distance,elevation in ft) from the left bank
               to the right bank; --depth is above the lowest point
Numbers are plain decimals such as 2, 0.5, -1 or 1.5e-3, with a "." point.

Batch: --csv FILE (or - for standard input) solves one case a row. Row 1 is
a header of option names without "--" (shape,width,side-slope,diameter,
top-width,top-width-depth,points,slope,n,depth,velocity,discharge), in any
order; an empty cell is an option not given. The output (CSV unless --format
says otherwise) has a fixed header of every key and one row a case, in order.

Rating: --rating FROM:TO:STEP writes the rating table of the section in place
of the details: depth, area, wetted perimeter, hydraulic radius, top width,
velocity, discharge and Froude number at the depths FROM, FROM + STEP, ... up
to TO (ft), at most 100,000 rows. It takes the place of the unknown: the
shape, its dimensions, --slope and --n are enough. Given --depth and a flow,
the --slope or --n left out is solved first; a flow sizes a pipe without
--diameter. Rows above a pipe's crown or the lower bank are marked. CSV has
the columns' keys as its only header line (depth, area, ..., velocity,
discharge, froude_number, mark), kept as it is for scripts: the window's Save
CSV is the one with units and the case above its header. A single case only:
not with --csv.

Report: --report FILE.pdf writes the report of the case, its section and
inputs, results, details, section and rating plots and formulas, on A4 (or
Letter where the locale measures so), besides the normal output. Its results
have 4 significant digits, or those of --digits; its inputs read as typed. It
needs no display. A single case only: not with --csv.

Exit status: 0 every case solved; 1 a case not solved, its reason in its
notes, or no rating, the reason on standard error; 2 a refused command line,
batch header, output or report.)";

}  // namespace manning_flow
