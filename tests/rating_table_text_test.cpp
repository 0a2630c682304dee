#include "hydraulics/rating_table_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hydraulics/flow_details.h"
#include "hydraulics/shape_catalogue.h"
#include "tests/fixtures/flow_cases.h"

namespace calc {
namespace {

using flow_cases::MovedBermChannel;
using flow_cases::RatingChannel;

RatingBasis BasisOf(const FlowCase& c) {
  const RatingBasisOutcome outcome = RatingBasisOf(c, ComputeFlowDetails(c));
  EXPECT_TRUE(outcome.basis.has_value()) << outcome.reason;
  return outcome.basis.value_or(RatingBasis{});
}

// The digits after the point, or -1 for a cell with an exponent.
int DecimalsOf(const std::string& cell) {
  if (cell.find('e') != std::string::npos) return -1;
  const std::size_t point = cell.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(cell.size() - point - 1);
}

TEST(RatingShownCells, EachColumnIsWrittenInOneStyleAndFitsItsWidestCell) {
  // From a tiny depth, whose area is 2e-05 ft², to well above the bank,
  // where the area is in the hundreds: the cells the window once mixed.
  const FlowCase cases[] = {RatingChannel(ChannelShape::Rectangular, 0.2, 0),
                            RatingChannel(ChannelShape::Trapezoidal, 40, 2), MovedBermChannel()};
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(FactsOf(c.shape).name);
    const RatingBasis basis = BasisOf(c);
    std::vector<RatingRow> rows = RatingTable(basis, {0, 8, 0.5});
    rows.insert(rows.begin() + 1, RatingRowAt(basis, 0.0001));
    const std::vector<ColumnStyle> styles = RatingColumnStyles(rows);
    const std::vector<std::string> widest = RatingWidestCells(basis, rows, styles);
    ASSERT_EQ(widest.size(), RatingColumns().size());
    for (std::size_t col = 0; col < RatingColumns().size(); ++col) {
      const RatingColumn& column = RatingColumns()[col];
      SCOPED_TRACE(std::string(column.key));
      std::size_t widest_size = 0;
      std::vector<int> decimals;
      for (const RatingRow& row : rows) {
        const std::string cell = RatingShownCells(basis, row, styles)[col];
        widest_size = std::max(widest_size, cell.size());
        if (column.words || cell.empty()) continue;
        decimals.push_back(DecimalsOf(cell));
      }
      EXPECT_EQ(widest[col].size(), widest_size);
      if (column.words) continue;
      ASSERT_FALSE(decimals.empty());
      EXPECT_TRUE(std::all_of(decimals.begin(), decimals.end(),
                              [&](int d) { return d == decimals.front(); }));
    }
    // The area of the tiny depth is no "0.00": it keeps its digits.
    EXPECT_NE(RatingShownCells(basis, rows[1], styles)[1].find_first_of("123456789"),
              std::string::npos);
  }
}

TEST(RatingCaseLine, NamesTheShapeItsDimensionsTheSlopeAndN) {
  FlowCase parabola = RatingChannel(ChannelShape::Parabolic, 8, 0);
  FlowCase pipe = flow_cases::Pipe(2.5);
  const struct {
    FlowCase flow_case;
    const char* line;
  } cases[] = {
      {RatingChannel(ChannelShape::Rectangular, 4, 0),
       "Rectangular channel, bottom width 4 ft, slope 0.1 %, n 0.035"},
      {RatingChannel(ChannelShape::Triangular, 0, 1.5),
       "Triangular channel, side slope 1.5 H:V, slope 0.1 %, n 0.035"},
      {flow_cases::TextbookTrapezoid400Cfs(),
       "Trapezoidal channel, bottom width 20 ft, side slope 2 H:V, slope 0.16 %, n 0.025"},
      {pipe, "Circular pipe, diameter 2.5 ft, slope 0.1 %, n 0.013"},
      {parabola, "Parabolic channel, top width 8 ft at a depth of 2 ft, slope 0.1 %, n 0.035"},
      {MovedBermChannel(),
       "Irregular section, surveyed points (ft) 5,16 6,13 35,13 36,10 38,10 39,13 40,16, slope "
       "0.1 %, n 0.035"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RatingCaseLine(BasisOf(c.flow_case)), c.line);
  }
  EXPECT_EQ(RatingUnitsLine(), "Units: US customary (ft, ft², ft/s, cu ft/s)");
}

TEST(RatingTableText, TheCopyAndTheFileCarryTheCaseTheUnitsAndHeadingsWithUnits) {
  const RatingBasis basis = BasisOf(flow_cases::TextbookTrapezoid400Cfs());
  const std::vector<RatingRow> rows = RatingTable(basis, {0, 1, 0.5});
  const std::string headings =
      "Depth (ft)\tArea (ft²)\tWetted perimeter (ft)\tHydraulic radius (ft)\tTop width "
      "(ft)\tVelocity (ft/s)\tDischarge (cu ft/s)\tFroude number\tNote\n";
  const std::string tabs = RatingTabSeparated(basis, rows);
  const std::string above = RatingCaseLine(basis) + "\n" + RatingUnitsLine() + "\n";
  ASSERT_EQ(tabs.substr(0, above.size() + headings.size()), above + headings);
  const std::string first_row = "0\t0\t20\t0\t20\t0\t0\t\t\n";
  EXPECT_EQ(tabs.substr(above.size() + headings.size(), first_row.size()), first_row);
  EXPECT_EQ(std::count(tabs.begin(), tabs.end(), '\n'), 3 + 3);

  // In the file each line above the header is one cell, quoted for its commas.
  const std::string csv = RatingCsvFile(basis, rows);
  const std::string csv_above =
      "\"Trapezoidal channel, bottom width 20 ft, side slope 2 H:V, slope 0.16 %, n 0.025\"\r\n"
      "\"Units: US customary (ft, ft², ft/s, cu ft/s)\"\r\n"
      "Depth (ft),Area (ft²),Wetted perimeter (ft),Hydraulic radius (ft),Top width (ft),"
      "Velocity (ft/s),Discharge (cu ft/s),Froude number,Note\r\n"
      "0,0,20,0,20,0,0,,\r\n";
  EXPECT_EQ(csv.substr(0, csv_above.size()), csv_above);
  std::size_t line_ends = 0;
  for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2)) {
    ++line_ends;
  }
  EXPECT_EQ(line_ends, 3u + 3u);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3 + 3);

  // manning-flow's CSV keeps its header of keys, which scripts read.
  EXPECT_TRUE(RatingCommaSeparated(basis, rows).starts_with("depth,area,"));
}

}  // namespace
}  // namespace calc
