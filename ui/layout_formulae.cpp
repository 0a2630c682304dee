/*
 * Lays out the inside of the five formula panels as one constant table: nine rows a panel, a
 * sketch and then four captions, each followed by its formula. The frames that hold them,
 * fraFormulae(0) to fraFormulae(4), are rows of the main area's table, and the container name in a
 * row is what ties it to its frame. Because those frames are built when shown, PartsOfTheWindow
 * sets these rows aside by that name and ControlsHeldBy gives them out a panel at a time. The
 * irregular shape has no panel here.
 */
#include "ui/layout_table.h"

namespace ui {
namespace {

using K = ControlKind;

// Every panel has the same face: the sketch on the left, then area and wetted
// perimeter in the top row and hydraulic radius and top width below, each
// formula right under its caption. A caption and its formula share the index
// k; the panels count k in different orders, and a few formulas stand a
// pixel or two off the others' column.
constexpr char kArea[] = "Area(A)";
constexpr char kPerimeter[] = "Wetted Parameter(P)";
// Index k is 2, 5, 10, 14 and 18 for this caption and the formula under it, from the rectangular
// panel to the parabolic one.
constexpr char kRadius[] = "Hydraulic Radius(R)";
// Index k is 3, 4, 11, 15 and 19 here. The four captions are shared by the five panels, so a new
// wording shows in each.
constexpr char kTopWidth[] = "Top Width(T)";

// A row gives kind, name, container, left, top, width and height, then the text or file; places
// count from the frame's corner. In a frame 8415 wide, the sketch ends at 120 + 3435 = 3555,
// before the left column at 3570, whose formulas end at 5895 at most, before the right one at
// 5970. Captions run a little into the formulas below: 360 + 255 = 615 against 570. A control's
// index is not its panel's number: the triangular panel, fraFormulae(1), has picEquations(6) and
// counts its captions down from 7 to 4.
constexpr ControlRow kPanels[] = {
    // Rectangular
    {K::PictureBox, "picEquations(0)", "fraFormulae(0)", 120, 360, 3435, 1695,
     ":/assets/panel_rectangular.jpg", 0, 113},
    {K::Label, "lblFormulae(0)", "fraFormulae(0)", 3600, 360, 1695, 255, kArea, 0, 115},
    {K::Formula, "oleEQ(0)", "fraFormulae(0)", 3570, 570, 2295, 495, ":/assets/formulae/oleEQ0.svg",
     0, 118},
    {K::Label, "lblFormulae(1)", "fraFormulae(0)", 6000, 360, 1695, 255, kPerimeter, 0, 116},
    {K::Formula, "oleEQ(1)", "fraFormulae(0)", 5970, 570, 2295, 495, ":/assets/formulae/oleEQ1.svg",
     0, 119},
    {K::Label, "lblFormulae(2)", "fraFormulae(0)", 3600, 1320, 1695, 255, kRadius, 0, 117},
    {K::Formula, "oleEQ(2)", "fraFormulae(0)", 3570, 1560, 2295, 495,
     ":/assets/formulae/oleEQ2.svg", 0, 120},
    {K::Label, "lblFormulae(3)", "fraFormulae(0)", 6000, 1320, 1695, 255, kTopWidth, 0, 159},
    {K::Formula, "oleEQ(3)", "fraFormulae(0)", 6000, 1560, 2295, 495,
     ":/assets/formulae/oleEQ3.svg", 0, 158},

    // Triangular
    {K::PictureBox, "picEquations(6)", "fraFormulae(1)", 120, 360, 3435, 1695,
     ":/assets/panel_triangular.jpg", 0, 122},
    {K::Label, "lblFormulae(7)", "fraFormulae(1)", 3600, 360, 1695, 255, kArea, 0, 130},
    {K::Formula, "oleEQ(7)", "fraFormulae(1)", 3570, 570, 2295, 495, ":/assets/formulae/oleEQ7.svg",
     0, 126},
    {K::Label, "lblFormulae(6)", "fraFormulae(1)", 6000, 360, 1695, 255, kPerimeter, 0, 129},
    {K::Formula, "oleEQ(6)", "fraFormulae(1)", 5970, 570, 2295, 495, ":/assets/formulae/oleEQ6.svg",
     0, 125},
    {K::Label, "lblFormulae(5)", "fraFormulae(1)", 3600, 1320, 1695, 255, kRadius, 0, 128},
    {K::Formula, "oleEQ(5)", "fraFormulae(1)", 3600, 1560, 2295, 495,
     ":/assets/formulae/oleEQ5.svg", 0, 124},
    {K::Label, "lblFormulae(4)", "fraFormulae(1)", 6000, 1320, 1695, 255, kTopWidth, 0, 127},
    {K::Formula, "oleEQ(4)", "fraFormulae(1)", 6000, 1560, 2295, 495,
     ":/assets/formulae/oleEQ4.svg", 0, 123},

    // Trapezoidal
    {K::PictureBox, "picEquations(2)", "fraFormulae(2)", 120, 360, 3435, 1695,
     ":/assets/panel_trapezoidal.jpg", 0, 139},
    {K::Label, "lblFormulae(8)", "fraFormulae(2)", 3600, 360, 1695, 255, kArea, 0, 132},
    {K::Formula, "oleEQ(8)", "fraFormulae(2)", 3570, 570, 2295, 495, ":/assets/formulae/oleEQ8.svg",
     0, 136},
    {K::Label, "lblFormulae(9)", "fraFormulae(2)", 6000, 360, 1695, 255, kPerimeter, 0, 133},
    {K::Formula, "oleEQ(9)", "fraFormulae(2)", 5970, 570, 2295, 495, ":/assets/formulae/oleEQ9.svg",
     0, 137},
    {K::Label, "lblFormulae(10)", "fraFormulae(2)", 3600, 1320, 1695, 255, kRadius, 0, 134},
    {K::Formula, "oleEQ(10)", "fraFormulae(2)", 3600, 1560, 2295, 495,
     ":/assets/formulae/oleEQ10.svg", 0, 160},
    {K::Label, "lblFormulae(11)", "fraFormulae(2)", 6000, 1320, 1695, 255, kTopWidth, 0, 135},
    {K::Formula, "oleEQ(11)", "fraFormulae(2)", 5970, 1560, 2295, 495,
     ":/assets/formulae/oleEQ11.svg", 0, 138},

    // Circular
    {K::PictureBox, "picEquations(3)", "fraFormulae(3)", 120, 360, 3435, 1695,
     ":/assets/panel_circular.jpg", 0, 156},
    {K::Label, "lblFormulae(12)", "fraFormulae(3)", 3600, 360, 1695, 255, kArea, 0, 141},
    {K::Formula, "oleEQ(12)", "fraFormulae(3)", 3570, 570, 2295, 495,
     ":/assets/formulae/oleEQ12.svg", 0, 145},
    {K::Label, "lblFormulae(13)", "fraFormulae(3)", 6000, 360, 1695, 255, kPerimeter, 0, 142},
    {K::Formula, "oleEQ(13)", "fraFormulae(3)", 5970, 570, 2295, 495,
     ":/assets/formulae/oleEQ13.svg", 0, 146},
    {K::Label, "lblFormulae(14)", "fraFormulae(3)", 3600, 1320, 1695, 255, kRadius, 0, 143},
    {K::Formula, "oleEQ(14)", "fraFormulae(3)", 3600, 1560, 2295, 495,
     ":/assets/formulae/oleEQ14.svg", 0, 161},
    {K::Label, "lblFormulae(15)", "fraFormulae(3)", 6000, 1320, 1695, 255, kTopWidth, 0, 144},
    {K::Formula, "oleEQ(15)", "fraFormulae(3)", 5970, 1530, 2295, 495,
     ":/assets/formulae/oleEQ15.svg", 0, 147},

    // Parabolic
    {K::PictureBox, "picEquations(4)", "fraFormulae(4)", 120, 360, 3435, 1695,
     ":/assets/panel_parabolic.jpg", 0, 157},
    {K::Label, "lblFormulae(16)", "fraFormulae(4)", 3600, 360, 1695, 255, kArea, 0, 149},
    {K::Formula, "oleEQ(16)", "fraFormulae(4)", 3600, 570, 2295, 495,
     ":/assets/formulae/oleEQ16.svg", 0, 153},
    {K::Label, "lblFormulae(17)", "fraFormulae(4)", 6000, 360, 1695, 255, kPerimeter, 0, 150},
    {K::Formula, "oleEQ(17)", "fraFormulae(4)", 5970, 570, 2295, 495,
     ":/assets/formulae/oleEQ17.svg", 0, 154},
    {K::Label, "lblFormulae(18)", "fraFormulae(4)", 3600, 1320, 1695, 255, kRadius, 0, 151},
    {K::Formula, "oleEQ(18)", "fraFormulae(4)", 3600, 1560, 2295, 495,
     ":/assets/formulae/oleEQ18.svg", 0, 162},
    {K::Label, "lblFormulae(19)", "fraFormulae(4)", 6000, 1320, 1695, 255, kTopWidth, 0, 152},
    {K::Formula, "oleEQ(19)", "fraFormulae(4)", 5970, 1530, 2295, 495,
     ":/assets/formulae/oleEQ19.svg", 0, 155},
};

}  // namespace

// The table is constant and lives as long as the program, so the span stays valid. AllControls
// puts these rows after the main area's, and has to: PartsOfTheWindow must meet a frame before the
// rows it holds.
std::span<const ControlRow> FormulaPanelControls() { return kPanels; }

}  // namespace ui
