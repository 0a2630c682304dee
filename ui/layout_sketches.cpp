#include "ui/layout_table.h"

namespace ui {
namespace {

using K = ControlKind;
constexpr unsigned kOnSketch = kBold | kTransparent;

// Each sketch carries the fields of its shape next to what they measure. The
// fields a shape does not use are hidden but still hold their texts, which the
// calculation reads.
constexpr ControlRow kSketches[] = {
    // Rectangular
    {K::Label, "Label2(2)", "picShape(0)", 1590, 1080, 825, 285, "Depth (ft)", kOnSketch, 75},
    {K::TextBox, "txtDepth(0)", "picShape(0)", 1350, 1320, 1005, 285, "1", kBold, 72},
    {K::Label, "lblWidth(2)", "picShape(0)", 1530, 2160, 855, 255, "Width (ft)", kOnSketch, 74},
    {K::TextBox, "txtWidth(0)", "picShape(0)", 2400, 2100, 855, 315, "4", kBold, 71},
    {K::TextBox, "Text2(0)", "picShape(0)", 4560, 930, 645, 285, "0", kBold | kHidden, 73},
    {K::Label, "Label3(2)", "picShape(0)", 4530, 1350, 705, 435, "Side Slope",
     kOnSketch | kCentred | kHidden, 76},
    {K::Label, "Label4(2)", "picShape(0)", 4830, 570, 225, 345, "1", kOnSketch | kHidden, 77},

    // Triangular
    {K::TextBox, "txtDepth(1)", "picShape(1)", 2130, 1230, 975, 285, "1", kBold, 39},
    {K::Label, "Label2(1)", "picShape(1)", 2250, 1530, 825, 285, "Depth (ft)", kOnSketch, 42},
    {K::TextBox, "Text2(1)", "picShape(1)", 3960, 1620, 645, 285, "2", kBold, 40},
    {K::Label, "Label3(1)", "picShape(1)", 3930, 1980, 705, 435, "Side Slope", kOnSketch | kCentred,
     43},
    {K::Label, "Label4(1)", "picShape(1)", 4800, 930, 225, 345, "1", kOnSketch, 44},
    {K::TextBox, "txtWidth(1)", "picShape(1)", 1770, 2190, 855, 315, "4", kBold | kHidden, 38},
    {K::Label, "lblWidth(1)", "picShape(1)", 870, 2250, 855, 255, "Width (ft)", kOnSketch | kHidden,
     41},

    // Trapezoidal
    {K::Label, "Label2(0)", "picShape(2)", 2280, 1050, 825, 285, "Depth (ft)", kOnSketch, 35},
    {K::TextBox, "txtDepth(2)", "picShape(2)", 2310, 1320, 1035, 285, "1", kBold, 32},
    {K::Label, "lblWidth(0)", "picShape(2)", 1170, 2190, 855, 255, "Width (ft)", kOnSketch, 34},
    {K::TextBox, "txtWidth(2)", "picShape(2)", 2040, 2130, 855, 315, "4", kBold, 31},
    {K::TextBox, "Text2(2)", "picShape(2)", 4170, 1410, 645, 285, "2", kBold, 33},
    {K::Label, "Label3(0)", "picShape(2)", 4110, 1770, 705, 435, "Side Slope", kOnSketch | kCentred,
     36},
    {K::Label, "Label4(0)", "picShape(2)", 4980, 720, 225, 345, "1", kOnSketch, 37},

    // Circular
    {K::Label, "lblWidth(3)", "picShape(3)", 210, 900, 855, 375, "Diameter (ft)",
     kOnSketch | kCentred, 51},
    {K::TextBox, "txtWidth(3)", "picShape(3)", 150, 1320, 855, 315, "4", kBold, 47},
    {K::Label, "Label2(3)", "picShape(3)", 3960, 1320, 825, 285, "Depth (ft)", kOnSketch, 50},
    {K::TextBox, "txtDepth(3)", "picShape(3)", 4020, 1560, 1005, 285, "1", kBold, 46},
    {K::TextBox, "Text2(3)", "picShape(3)", 4500, 360, 645, 285, "0", kBold | kHidden, 45},
    {K::Label, "Label3(3)", "picShape(3)", 3690, 90, 705, 435, "Side Slope",
     kOnSketch | kCentred | kHidden, 49},
    {K::Label, "Label4(3)", "picShape(3)", 4860, 30, 225, 345, "1", kOnSketch | kHidden, 48},

    // Parabolic
    {K::Label, "lblWidth(4)", "picShape(4)", 1320, 150, 1485, 255, "Top Width (ft)", kOnSketch, 58},
    {K::TextBox, "txtWidth(4)", "picShape(4)", 2820, 90, 855, 315, "4", kBold, 54},
    {K::Label, "Label2(4)", "picShape(4)", 1740, 900, 825, 285, "Depth (ft)", kOnSketch, 57},
    {K::TextBox, "txtDepth(4)", "picShape(4)", 1500, 1200, 1065, 285, "1", kBold, 53},
    {K::TextBox, "Text2(4)", "picShape(4)", 4500, 1740, 645, 285, "2", kBold | kHidden, 52},
    {K::Label, "Label3(4)", "picShape(4)", 4440, 2100, 705, 435, "Side Slope",
     kOnSketch | kCentred | kHidden, 56},
    {K::Label, "Label4(4)", "picShape(4)", 4860, 1230, 225, 345, "1", kOnSketch | kHidden, 55},

    // Irregular: a point button beside each surveyed point of the drawing.
    {K::Label, "Label5", "picShape(5)", 1320, 90, 3045, 495,
     "Use the grid to enter the coordinates for the irregular section", kOnSketch | kCentred, 68},
    {K::Label, "Label2(5)", "picShape(5)", 2160, 1260, 825, 285, "Depth (ft)", kOnSketch, 67},
    {K::TextBox, "txtDepth(5)", "picShape(5)", 2190, 1560, 885, 285, "1", kBold, 66},
    {K::CommandButton, "cmdPoints(0)", "picShape(5)", 240, 330, 315, 345, "1", 0, 59},
    {K::CommandButton, "cmdPoints(1)", "picShape(5)", 1170, 960, 315, 345, "2", 0, 60},
    {K::CommandButton, "cmdPoints(2)", "picShape(5)", 1980, 2040, 315, 345, "3", 0, 61},
    {K::CommandButton, "cmdPoints(3)", "picShape(5)", 3300, 2190, 315, 345, "4", 0, 62},
    {K::CommandButton, "cmdPoints(4)", "picShape(5)", 4260, 1470, 315, 345, "5", 0, 63},
    {K::CommandButton, "cmdPoints(5)", "picShape(5)", 4590, 840, 315, 345, "6", 0, 64},
    {K::CommandButton, "cmdPoints(6)", "picShape(5)", 4680, 30, 315, 345, "7", 0, 65},
    {K::TextBox, "txtWidth(5)", "picShape(5)", 180, 1590, 855, 315, "4", kBold | kHidden, 86},
    {K::TextBox, "Text2(5)", "picShape(5)", 330, 1980, 645, 285, "2", kBold | kHidden, 87},
};

// Row 0 of the grid holds the column captions; the points follow in rows 1 to
// 7, with the default V six feet wide and three deep.
struct GridRow {
  const char* point;
  const char* distance;
  const char* elevation;
  int tab;  // of the row's first cell; the other two follow it
};
constexpr GridRow kGridRows[] = {
    {"Points", "Distance (ft)", "Elevation (ft)", 109},
    {"1", "0", "3", 88},
    {"2", "1", "2", 91},
    {"3", "2", "1", 94},
    {"4", "3", "0", 97},
    {"5", "4", "1", 100},
    {"6", "5", "2", 103},
    {"7", "6", "3", 106},
};

constexpr const char* kCellNames[3][8] = {
    {"txtPoint(0)", "txtPoint(1)", "txtPoint(2)", "txtPoint(3)", "txtPoint(4)", "txtPoint(5)",
     "txtPoint(6)", "txtPoint(7)"},
    {"txtX(0)", "txtX(1)", "txtX(2)", "txtX(3)", "txtX(4)", "txtX(5)", "txtX(6)", "txtX(7)"},
    {"txtY(0)", "txtY(1)", "txtY(2)", "txtY(3)", "txtY(4)", "txtY(5)", "txtY(6)", "txtY(7)"},
};

}  // namespace

std::span<const ControlRow> SketchControls() { return kSketches; }

std::vector<ControlRow> PointGridControls() {
  constexpr int kLefts[] = {120, 1245, 2370};
  std::vector<ControlRow> cells;
  for (int row = 0; row < 8; ++row) {
    const GridRow& r = kGridRows[row];
    const char* texts[] = {r.point, r.distance, r.elevation};
    for (int col = 0; col < 3; ++col) {
      const bool caption = row == 0 || col == 0;
      cells.push_back({K::TextBox, kCellNames[col][row], "fraShape(5)", kLefts[col],
                       240 + 300 * row, 1005, 285, texts[col],
                       caption ? kCaptionCell : kCoordinateCell, r.tab + col});
    }
  }
  return cells;
}

}  // namespace ui
