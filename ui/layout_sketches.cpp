/*
 * Lays out the fields, captions and buttons that lie over the channel sketches, and the grid for
 * the points of an irregular section. The sketch rows form a compile-time table, handed out as it
 * stands. The grid's rows are built at run time, because their names, numbers and spoken texts
 * follow from row and column. Rows point to texts they do not own, so the grid stores the strings
 * it makes beside its rows, and both sets reach the caller as spans over static data.
 */
#include <cctype>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "ui/layout_table.h"

namespace ui {
namespace {

using K = ControlKind;
// Captions on a sketch start from this pair and add kCentred or kHidden with |. Without
// kTransparent the drawing would not show through them.
constexpr unsigned kOnSketch = kBold | kTransparent;

// Each sketch carries the fields of its shape next to what they measure. The
// fields a shape does not use are hidden but still hold their texts, which the
// calculation reads.
constexpr ControlRow kSketches[] = {
    // Rectangular
    {K::Label, "Label2(2)", "picShape(0)", 1590, 1080, 825, 285, "Depth (ft)", kOnSketch, 75},
    {K::TextBox, "txtDepth(0)", "picShape(0)", 1350, 1320, 1005, 285, nullptr, kBold, 72,
     Shows(calc::txtDepth(0)), "Label2(2)"},
    {K::Label, "lblWidth(2)", "picShape(0)", 1530, 2160, 855, 255, "Width (ft)", kOnSketch, 74},
    {K::TextBox, "txtWidth(0)", "picShape(0)", 2400, 2100, 855, 315, nullptr, kBold, 71,
     Shows(calc::txtWidth(0)), "lblWidth(2)"},
    {K::TextBox, "Text2(0)", "picShape(0)", 4560, 930, 645, 285, nullptr, kBold | kHidden, 73,
     Shows(calc::Text2(0)), "Label3(2)"},
    {K::Label, "Label3(2)", "picShape(0)", 4530, 1350, 705, 435, "Side Slope",
     kOnSketch | kCentred | kHidden, 76},
    {K::Label, "Label4(2)", "picShape(0)", 4830, 570, 225, 345, "1", kOnSketch | kHidden, 77},

    // Triangular
    {K::TextBox, "txtDepth(1)", "picShape(1)", 2130, 1230, 975, 285, nullptr, kBold, 39,
     Shows(calc::txtDepth(1)), "Label2(1)"},
    {K::Label, "Label2(1)", "picShape(1)", 2250, 1530, 825, 285, "Depth (ft)", kOnSketch, 42},
    {K::TextBox, "Text2(1)", "picShape(1)", 3960, 1620, 645, 285, nullptr, kBold, 40,
     Shows(calc::Text2(1)), "Label3(1)"},
    {K::Label, "Label3(1)", "picShape(1)", 3930, 1980, 705, 435, "Side Slope", kOnSketch | kCentred,
     43},
    {K::Label, "Label4(1)", "picShape(1)", 4800, 930, 225, 345, "1", kOnSketch, 44},
    {K::TextBox, "txtWidth(1)", "picShape(1)", 1770, 2190, 855, 315, nullptr, kBold | kHidden, 38,
     Shows(calc::txtWidth(1)), "lblWidth(1)"},
    {K::Label, "lblWidth(1)", "picShape(1)", 870, 2250, 855, 255, "Width (ft)", kOnSketch | kHidden,
     41},

    // Trapezoidal
    {K::Label, "Label2(0)", "picShape(2)", 2280, 1050, 825, 285, "Depth (ft)", kOnSketch, 35},
    {K::TextBox, "txtDepth(2)", "picShape(2)", 2310, 1320, 1035, 285, nullptr, kBold, 32,
     Shows(calc::txtDepth(2)), "Label2(0)"},
    {K::Label, "lblWidth(0)", "picShape(2)", 1170, 2190, 855, 255, "Width (ft)", kOnSketch, 34},
    {K::TextBox, "txtWidth(2)", "picShape(2)", 2040, 2130, 855, 315, nullptr, kBold, 31,
     Shows(calc::txtWidth(2)), "lblWidth(0)"},
    {K::TextBox, "Text2(2)", "picShape(2)", 4170, 1410, 645, 285, nullptr, kBold, 33,
     Shows(calc::Text2(2)), "Label3(0)"},
    {K::Label, "Label3(0)", "picShape(2)", 4110, 1770, 705, 435, "Side Slope", kOnSketch | kCentred,
     36},
    {K::Label, "Label4(0)", "picShape(2)", 4980, 720, 225, 345, "1", kOnSketch, 37},

    // Circular
    {K::Label, "lblWidth(3)", "picShape(3)", 210, 900, 855, 375, "Diameter (ft)",
     kOnSketch | kCentred, 51},
    {K::TextBox, "txtWidth(3)", "picShape(3)", 150, 1320, 855, 315, nullptr, kBold, 47,
     Shows(calc::txtWidth(3)), "lblWidth(3)"},
    {K::Label, "Label2(3)", "picShape(3)", 3960, 1320, 825, 285, "Depth (ft)", kOnSketch, 50},
    {K::TextBox, "txtDepth(3)", "picShape(3)", 4020, 1560, 1005, 285, nullptr, kBold, 46,
     Shows(calc::txtDepth(3)), "Label2(3)"},
    {K::TextBox, "Text2(3)", "picShape(3)", 4500, 360, 645, 285, nullptr, kBold | kHidden, 45,
     Shows(calc::Text2(3)), "Label3(3)"},
    {K::Label, "Label3(3)", "picShape(3)", 3690, 90, 705, 435, "Side Slope",
     kOnSketch | kCentred | kHidden, 49},
    {K::Label, "Label4(3)", "picShape(3)", 4860, 30, 225, 345, "1", kOnSketch | kHidden, 48},

    // Parabolic
    {K::Label, "lblWidth(4)", "picShape(4)", 1320, 150, 1485, 255, "Top Width (ft)", kOnSketch, 58},
    {K::TextBox, "txtWidth(4)", "picShape(4)", 2820, 90, 855, 315, nullptr, kBold, 54,
     Shows(calc::txtWidth(4)), "lblWidth(4)"},
    {K::Label, "Label2(4)", "picShape(4)", 1740, 900, 825, 285, "Depth (ft)", kOnSketch, 57},
    {K::TextBox, "txtDepth(4)", "picShape(4)", 1500, 1200, 1065, 285, nullptr, kBold, 53,
     Shows(calc::txtDepth(4)), "Label2(4)"},
    {K::TextBox, "Text2(4)", "picShape(4)", 4500, 1740, 645, 285, nullptr, kBold | kHidden, 52,
     Shows(calc::Text2(4)), "Label3(4)"},
    {K::Label, "Label3(4)", "picShape(4)", 4440, 2100, 705, 435, "Side Slope",
     kOnSketch | kCentred | kHidden, 56},
    {K::Label, "Label4(4)", "picShape(4)", 4860, 1230, 225, 345, "1", kOnSketch | kHidden, 55},

    // Irregular: a point button beside each surveyed point of the drawing.
    {K::Label, "Label5", "picShape(5)", 1320, 90, 3045, 495,
     "Use the grid to enter the coordinates for the irregular section", kOnSketch | kCentred, 68},
    {K::Label, "Label2(5)", "picShape(5)", 2160, 1260, 825, 285, "Depth (ft)", kOnSketch, 67},
    {K::TextBox, "txtDepth(5)", "picShape(5)", 2190, 1560, 885, 285, nullptr, kBold, 66,
     Shows(calc::txtDepth(5)), "Label2(5)"},
    {K::CommandButton, "cmdPoints(0)", "picShape(5)", 240, 330, 315, 345, "1", 0, 59,
     In(Slot::PointButton, 0)},
    {K::CommandButton, "cmdPoints(1)", "picShape(5)", 1170, 960, 315, 345, "2", 0, 60,
     In(Slot::PointButton, 1)},
    {K::CommandButton, "cmdPoints(2)", "picShape(5)", 1980, 2040, 315, 345, "3", 0, 61,
     In(Slot::PointButton, 2)},
    {K::CommandButton, "cmdPoints(3)", "picShape(5)", 3300, 2190, 315, 345, "4", 0, 62,
     In(Slot::PointButton, 3)},
    {K::CommandButton, "cmdPoints(4)", "picShape(5)", 4260, 1470, 315, 345, "5", 0, 63,
     In(Slot::PointButton, 4)},
    {K::CommandButton, "cmdPoints(5)", "picShape(5)", 4590, 840, 315, 345, "6", 0, 64,
     In(Slot::PointButton, 5)},
    {K::CommandButton, "cmdPoints(6)", "picShape(5)", 4680, 30, 315, 345, "7", 0, 65,
     In(Slot::PointButton, 6)},
    {K::TextBox, "txtWidth(5)", "picShape(5)", 180, 1590, 855, 315, nullptr, kBold | kHidden, 86,
     Shows(calc::txtWidth(5))},
    {K::TextBox, "Text2(5)", "picShape(5)", 330, 1980, 645, 285, nullptr, kBold | kHidden, 87,
     Shows(calc::Text2(5))},
};

// The grid's row 0 holds the column captions; below it, a row for each point
// of the section, numbered in its first column. The coordinates are fields,
// whose texts the sheet gives.
constexpr const char* kColumnCaptions[] = {"Points", "Distance (ft)", "Elevation (ft)"};
// The headings take tabs 109 to 111, after the last point's cells at 106 to 108, so tabbing
// through the grid reaches the points first and the captions at the end.
constexpr int kCaptionRowTab = 109;
// The tab of each point's first cell; the other two follow it.
constexpr int kPointRowTabs[] = {88, 91, 94, 97, 100, 103, 106};
// The range comes from txtX, but the same indices are used for txtY, so it has to fit both. Index
// 0 has to stay out of it: row 0 belongs to the captions, whose names and places a point there
// would repeat.
constexpr calc::IndexRange kPoints = calc::IndexRangeOf(calc::FieldArray::txtX);
// The tab table is read at k - kPoints.first. If the number of points changes and the table does
// not, the build stops here instead of the loop reading past its end.
static_assert(std::size(kPointRowTabs) == kPoints.last - kPoints.first + 1);

// "Distance (ft)" as it reads inside a sentence: "distance (ft)".
std::string InSentence(std::string caption) {
  // Just the first character changes, so the unit in brackets keeps its case. An empty caption
  // comes back as it is.
  if (!caption.empty()) caption[0] = static_cast<char>(std::tolower(caption[0]));
  return caption;
}

// The rows of the grid, and the texts they point into.
class PointGrid {
 public:
  // Adds rows in reading order: three headings, then number, distance and elevation of one point
  // after another, 3 + 7 * 3 = 24 in all.
  PointGrid() {
    // The captions are boxes too, which take typing and mean nothing to the
    // calculation; what they say is which caption they are.
    for (int col = 0; col < 3; ++col) {
      ControlRow heading = Cell(0, col, kCaptionRowTab, kColumnCaptions[col]);
      heading.spoken = "Grid column heading";
      rows_.push_back(heading);
    }
    for (int k = kPoints.first; k <= kPoints.last; ++k) {
      const int tab = kPointRowTabs[k - kPoints.first];
      // std::to_string returns a temporary; without Keep the row's caption would point to freed
      // text once this statement ends.
      ControlRow number = Cell(k, 0, tab, Keep(std::to_string(k)));
      number.spoken = "Grid point number";
      rows_.push_back(number);
      for (int col = 1; col < 3; ++col) {
        ControlRow coordinate = Cell(k, col, tab, nullptr);
        // Replaces the kCaptionCell that Cell has set; added with |, it would leave the box asking
        // for two different backgrounds.
        coordinate.flags = kCoordinateCell;
        coordinate.place = Shows(col == 1 ? calc::txtX(k) : calc::txtY(k));
        // For k = 3 and column 2 this gives "Point 3 elevation (ft)". No label captions these
        // boxes, so the text has to tell both the point and the coordinate.
        coordinate.spoken =
            Keep("Point " + std::to_string(k) + " " + InSentence(kColumnCaptions[col]));
        rows_.push_back(coordinate);
      }
    }
  }
  std::span<const ControlRow> rows() const { return rows_; }

 private:
  // The caption cell in that row and column, the row's first cell at `tab`.
  ControlRow Cell(int row, int col, int tab, const char* caption) {
    // Name and left edge go by column, top and index by row. Cell(3, 2, 94, nullptr) is txtY(3) at
    // left 2370, top 240 + 300 * 3 = 1140, with tab 96. Boxes 285 high in rows 300 apart leave 15
    // twips, one pixel, between them.
    constexpr const char* kArrays[] = {"txtPoint", "txtX", "txtY"};
    constexpr int kLefts[] = {120, 1245, 2370};
    return {K::TextBox,
            Keep(std::string(kArrays[col]) + "(" + std::to_string(row) + ")"),
            "fraShape(5)",
            kLefts[col],
            240 + 300 * row,
            1005,
            285,
            caption,
            kCaptionCell,
            tab + col};
  }
  // Stores the text and returns a pointer into the stored string, good for as long as this grid
  // exists. The rows of a copied PointGrid would still point into the original's strings.
  const char* Keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

  std::deque<std::string> texts_;  // a deque: its strings stay where they are
  // The vector may move its rows as it grows. That does no harm: they point into texts_, not to
  // one another, and rows() is called after the constructor has added the last.
  std::vector<ControlRow> rows_;
};

}  // namespace

std::span<const ControlRow> SketchControls() { return kSketches; }

std::span<const ControlRow> PointGridControls() {
  // Built on the first call and kept until the program ends. Without static the grid would be
  // destroyed on return, and the span would point to freed rows and texts.
  static const PointGrid grid;
  return grid.rows();
}

}  // namespace ui
