/*
 * Holds the table of the window's main area and sorts the rows of the whole window into those
 * built at the start and those that wait until their container is shown. AllControls joins the
 * main area with the sketches, the point grid and the formula panels; PartsOfTheWindow splits that
 * list; StartControls and ControlsHeldBy hand out the two sides. Both lists are made on first use
 * and not changed afterwards, so the spans given out stay valid. A container's row must come
 * before the rows it holds, or those are not recognised as waiting.
 */
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout_table.h"

namespace ui {
namespace {

using K = ControlKind;
// One caption for the five formula frames, which also share one place and size, so changing the
// panel leaves the frame looking the same and changes what is inside.
constexpr char kPanelCaption[] = "Geometric Elements of Channel Sections";

// The window's own controls, then what the frames hold. The sketches and the
// formula panels lie on top of one another; one of each is shown at a time.
constexpr ControlRow kMainArea[] = {
    {K::Frame, "Frame1", nullptr, 120, 90, 2775, 2685, "Channel Shape", 0, 78},
    {K::PictureBox, "picShape(0)", nullptr, 3150, 150, 5385, 2685, ":/assets/rectangular.jpg",
     kBuiltWhenShown, 70, In(Slot::Sketch, 0)},
    {K::PictureBox, "picShape(1)", nullptr, 3150, 150, 5385, 2685, ":/assets/triangular.jpg",
     kBuiltWhenShown, 26, In(Slot::Sketch, 1)},
    {K::PictureBox, "picShape(2)", nullptr, 3120, 120, 5385, 2685, ":/assets/trapezoidal.jpg",
     kBuiltWhenShown, 27, In(Slot::Sketch, 2)},
    {K::PictureBox, "picShape(3)", nullptr, 3120, 120, 5385, 2685, ":/assets/circular.jpg",
     kBuiltWhenShown, 28, In(Slot::Sketch, 3)},
    {K::PictureBox, "picShape(4)", nullptr, 3150, 150, 5385, 2685, ":/assets/parabolic.jpg",
     kBuiltWhenShown, 29, In(Slot::Sketch, 4)},
    {K::PictureBox, "picShape(5)", nullptr, 3150, 210, 5325, 2685, ":/assets/irregular.jpg",
     kBuiltWhenShown, 30, In(Slot::Sketch, 5)},
    {K::Frame, "fraShape(5)", nullptr, 8760, 120, 3555, 2685, "", kBuiltWhenShown, 69,
     In(Slot::PointGrid)},
    {K::PictureBox, "Picture2", nullptr, 8760, 3120, 3555, 2745, ":/assets/stream.jpg", 0, 85},
    {K::Frame, "Frame2", nullptr, 120, 2970, 2775, 2865, "Required Calculation", 0, 15},
    {K::Frame, "Frame3", nullptr, 3150, 2970, 4005, 2865, "", 0, 0},
    {K::PictureBox, "Picture1", nullptr, 7230, 2970, 1305, 1305, ":/assets/rain.jpg", kNoBorder,
     25},
    {K::CommandButton, "cmdQuit", nullptr, 7230, 4500, 1305, 555, "Exit", 0, 24,
     In(Slot::QuitButton)},
    {K::CommandButton, "cmdCalculate", nullptr, 7230, 5280, 1305, 555, "Calculate", 0, 23,
     In(Slot::CalculateButton)},
    {K::Frame, "fraFormulae(0)", nullptr, 120, 6000, 8415, 2295, kPanelCaption, kBuiltWhenShown,
     112, In(Slot::FormulaPanel, 0)},
    {K::Frame, "fraFormulae(1)", nullptr, 120, 6000, 8415, 2295, kPanelCaption, kBuiltWhenShown,
     121, In(Slot::FormulaPanel, 1)},
    {K::Frame, "fraFormulae(2)", nullptr, 120, 6000, 8415, 2295, kPanelCaption, kBuiltWhenShown,
     131, In(Slot::FormulaPanel, 2)},
    {K::Frame, "fraFormulae(3)", nullptr, 120, 6000, 8415, 2295, kPanelCaption, kBuiltWhenShown,
     140, In(Slot::FormulaPanel, 3)},
    {K::Frame, "fraFormulae(4)", nullptr, 120, 6000, 8415, 2295, kPanelCaption, kBuiltWhenShown,
     148, In(Slot::FormulaPanel, 4)},

    // "Channel Shape": the option's index is the shape it selects.
    {K::OptionButton, "optShape(0)", "Frame1", 180, 360, 1245, 345, "Rectangular", 0, 79,
     In(Slot::ShapeOption, 0)},
    {K::OptionButton, "optShape(1)", "Frame1", 180, 840, 1245, 345, "Triangular", 0, 80,
     In(Slot::ShapeOption, 1)},
    {K::OptionButton, "optShape(2)", "Frame1", 180, 1320, 1245, 345, "Trapezoidal", 0, 81,
     In(Slot::ShapeOption, 2)},
    {K::OptionButton, "optShape(3)", "Frame1", 1440, 360, 1245, 345, "Circular", 0, 82,
     In(Slot::ShapeOption, 3)},
    {K::OptionButton, "optShape(4)", "Frame1", 1440, 840, 1245, 345, "Parabolic", 0, 83,
     In(Slot::ShapeOption, 4)},
    {K::OptionButton, "optShape(5)", "Frame1", 1440, 1320, 1245, 345, "Irregular", 0, 84,
     In(Slot::ShapeOption, 5)},
    {K::CheckBox, "chkFormulae", "Frame1", 480, 1920, 2055, 495, "Display Formulae", 0, 114,
     In(Slot::FormulaBox)},

    // "Required Calculation": the option's index is the calculation it selects.
    {K::OptionButton, "optCalculate(0)", "Frame2", 120, 270, 2325, 315, "Velocity and Discharge", 0,
     22, In(Slot::CalculationOption, 0)},
    {K::OptionButton, "optCalculate(1)", "Frame2", 120, 630, 2325, 315, "Depth given Velocity", 0,
     21, In(Slot::CalculationOption, 1)},
    {K::OptionButton, "optCalculate(2)", "Frame2", 120, 990, 2325, 315, "Depth given Discharge", 0,
     20, In(Slot::CalculationOption, 2)},
    {K::OptionButton, "optCalculate(3)", "Frame2", 120, 1350, 2325, 315, "Slope given Velocity", 0,
     19, In(Slot::CalculationOption, 3)},
    {K::OptionButton, "optCalculate(4)", "Frame2", 120, 1710, 2325, 315, "Slope given Discharge", 0,
     18, In(Slot::CalculationOption, 4)},
    {K::OptionButton, "optCalculate(5)", "Frame2", 120, 2070, 2325, 315,
     "Manning's n given Velocity", 0, 17, In(Slot::CalculationOption, 5)},
    {K::OptionButton, "optCalculate(6)", "Frame2", 120, 2430, 2385, 315,
     "Manning's n given Discharge", 0, 16, In(Slot::CalculationOption, 6)},

    // The hydraulic fields, each with its caption to its left.
    {K::Label, "Label1(0)", "Frame3", 150, 270, 1695, 285, "Area (sq. ft)", 0, 14},
    {K::TextBox, "Text1(0)", "Frame3", 1950, 240, 1905, 285, nullptr, kBold, 7,
     Shows(calc::kAreaField), "Label1(0)"},
    {K::Label, "Label1(1)", "Frame3", 150, 630, 1695, 285, "Wetted Perimeter (ft)", 0, 13},
    {K::TextBox, "Text1(1)", "Frame3", 1950, 600, 1905, 285, nullptr, kBold, 6,
     Shows(calc::kWettedPerimeterField), "Label1(1)"},
    {K::Label, "Label1(2)", "Frame3", 150, 990, 1695, 285, "Hydraulic Radius (ft)", 0, 12},
    {K::TextBox, "Text1(2)", "Frame3", 1950, 960, 1905, 285, nullptr, kBold, 5,
     Shows(calc::kHydraulicRadiusField), "Label1(2)"},
    {K::Label, "Label1(3)", "Frame3", 150, 1350, 1695, 285, "Channel Slope (%)", 0, 11},
    {K::TextBox, "Text1(3)", "Frame3", 1950, 1320, 1905, 285, nullptr, kBold, 4,
     Shows(calc::kSlope), "Label1(3)"},
    {K::Label, "Label1(4)", "Frame3", 150, 1710, 1695, 285, "Manning's n", 0, 10},
    {K::TextBox, "Text1(4)", "Frame3", 1950, 1680, 1905, 285, nullptr, kBold, 3,
     Shows(calc::kManningN), "Label1(4)"},
    {K::Label, "Label1(5)", "Frame3", 150, 2070, 1695, 285, "Velocity (ft/s)", 0, 9},
    {K::TextBox, "Text1(5)", "Frame3", 1950, 2040, 1905, 285, nullptr, kBold, 2,
     Shows(calc::kVelocity), "Label1(5)"},
    {K::Label, "Label1(6)", "Frame3", 150, 2430, 1695, 285, "Discharge (cu. ft/s)", 0, 8},
    {K::TextBox, "Text1(6)", "Frame3", 1950, 2400, 1905, 285, nullptr, kBold, 1,
     Shows(calc::kDischarge), "Label1(6)"},
};

}  // namespace

// The hydraulic fields and the calculation options step down by 360: Text1(k) stands at 240 + 360
// * k, so Text1(3) is at 1320, with its caption 30 lower at 1350. A field added to the table has
// to keep that step and fit its frame's height.
std::span<const ControlRow> MainAreaControls() { return kMainArea; }

// The first call copies the rows into one vector and later calls return that same one. The
// language runs this step once even if several threads arrive together.
std::span<const ControlRow> AllControls() {
  static const std::vector<ControlRow> all = [] {
    std::vector<ControlRow> rows;
    // The main area goes first because it holds the frames that the formula panels' rows name as
    // their container.
    for (std::span<const ControlRow> part :
         {MainAreaControls(), SketchControls(), PointGridControls(), FormulaPanelControls()}) {
      rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
  }();
  return all;
}

namespace {

// The rows held by each container built when shown, by the container's name,
// and the rest.
struct Parts {
  // Includes a waiting container itself, unless it lies in another one that waits: the frame is
  // there from the start, and its contents come later.
  std::vector<ControlRow> start;
  // std::less<> lets a lookup take a string_view without making a std::string. A waiting container
  // that holds no rows has no entry.
  std::map<std::string, std::vector<ControlRow>, std::less<>> held;
};

// Sorts in one pass. fraFormulae(1) carries kBuiltWhenShown and lies in no container, so its name
// is noted and its row goes to start; lblFormulae(7) later names it as its container and goes to
// held. optShape(0) lies in Frame1, which lacks the flag, so it goes to start.
const Parts& PartsOfTheWindow() {
  static const Parts parts = [] {
    Parts p;
    std::set<std::string, std::less<>> deferred;
    for (const ControlRow& row : AllControls()) {
      if ((row.flags & kBuiltWhenShown) != 0) deferred.insert(row.name);
      // Looks one level up: a row in a container without the flag goes to start, even if that
      // container is itself held.
      if (row.container != nullptr && deferred.contains(row.container)) {
        p.held[row.container].push_back(row);
      } else {
        p.start.push_back(row);
      }
    }
    return p;
  }();
  return parts;
}

}  // namespace

// Keeps the order of the tables, so a frame still comes before the options and fields inside it.
std::span<const ControlRow> StartControls() { return PartsOfTheWindow().start; }

// For "fraFormulae(0)" this gives the rows of the rectangular panel in table order. "Frame1" gives
// an empty span, as its rows are built at the start, and so does an unknown name. The name must
// not be null, since a string_view is made from it.
std::span<const ControlRow> ControlsHeldBy(const char* container) {
  // A reference, not a copy: the span returned points into this map and would dangle if the map
  // were local.
  const auto& held = PartsOfTheWindow().held;
  const auto part = held.find(std::string_view(container));
  if (part == held.end()) return {};
  return part->second;
}

}  // namespace ui
