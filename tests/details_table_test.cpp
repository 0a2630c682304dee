#include "report/details_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/sheet_details.h"
#include "hydraulics/detail_text.h"
#include "report/report_content.h"
#include "typed_sheet.h"

namespace calc {
namespace {

TEST(DetailNumberText, WritesTenDigitsForTheWindowAndRoundTripsForTheClipboard) {
  const struct {
    double value;
    const char* shown;
    const char* round_trip;
  } cases[] = {
      {0.1 + 0.2, "0.3", "0.30000000000000004"},
      {126.91234567891, "126.9123457", "126.91234567891"},
      {1234567890123.0, "1.23456789e+12", "1234567890123"},
      {-2.5e-7, "-2.5e-07", "-2.5e-07"},
      {1.0, "1", "1"},
      {-0.0, "0", "0"},
      {std::numeric_limits<double>::infinity(), "inf", "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf", "-inf"},
      {std::nan(""), "nan", "nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value, NumberStyle::Shown), c.shown);
    EXPECT_EQ(NumberText(c.value, NumberStyle::RoundTrip), c.round_trip);
  }
}

TEST(ValueText, GivesAReaderWordsAndTheInputsAsTyped) {
  DetailLine truth;
  truth.text = "false";
  EXPECT_EQ(ValueText(truth, NumberStyle::Shown), "no");
  truth.text = "true";
  EXPECT_EQ(ValueText(truth, 4), "yes");
  truth.text = "subcritical";
  EXPECT_EQ(ValueText(truth, NumberStyle::RoundTrip), "subcritical");
  DetailLine n;
  n.number = 0.03;
  n.typed = "0.030";
  EXPECT_EQ(ValueText(n, NumberStyle::Shown), "0.030");
  EXPECT_EQ(ValueText(n, 1), "0.030");
  n.typed.clear();
  EXPECT_EQ(ValueText(n, NumberStyle::Shown), "0.03");
  n.number = 0.0312345;
  EXPECT_EQ(ValueText(n, 2), "0.031");
}

TEST(SpokenLine, IsCaptionValueAndUnit) {
  EXPECT_EQ(SpokenLine("Depth", "1.5", "ft"), "Depth: 1.5 ft");
  EXPECT_EQ(SpokenLine("Froude number", "0.52", ""), "Froude number: 0.52");
}

TEST(CommaSeparated, IsRfc4180WithAHeaderRow) {
  const std::vector<TableRow> rows = {
      {"Depth", "1.5", "ft"},
      {"Note", "water above the left bank, at 3, is held by a wall", ""},
      {"Input read", "Manning's n: \"2,5\" read as 2", ""},
      {"Two\nlines", "a\rb", "x"},
  };
  EXPECT_EQ(CommaSeparated(rows),
            "Quantity,Value,Unit\r\n"
            "Depth,1.5,ft\r\n"
            "Note,\"water above the left bank, at 3, is held by a wall\",\r\n"
            "Input read,\"Manning's n: \"\"2,5\"\" read as 2\",\r\n"
            "\"Two\nlines\",\"a\rb\",x\r\n");
  EXPECT_EQ(CommaSeparated({}), "Quantity,Value,Unit\r\n");
}

TEST(TabSeparated, PutsEachPartInACellOfItsOwn) {
  const std::vector<TableRow> rows = {
      {"Depth", "1.5", "ft"},
      {"Input read", "Width (ft): \"1\t2\" read as 1", ""},
      {"Two\r\nlines", "v", "u"},
  };
  EXPECT_EQ(TabSeparated(rows),
            "Depth\t1.5\tft\n"
            "Input read\tWidth (ft): \"1 2\" read as 1\t\n"
            "Two  lines\tv\tu\n");
}

// The first row of a caption from `from` on; nullptr when there is none.
const TableRow* RowOf(const std::vector<TableRow>& rows, std::size_t from,
                      std::string_view caption) {
  for (std::size_t i = from; i < rows.size(); ++i) {
    if (rows[i].caption == caption) return &rows[i];
  }
  return nullptr;
}

TEST(DetailsTable, HoldsTheInputsTheDetailsAndHowTheInputsWereRead) {
  const CalculatorSheet sheet =
      TypedSheet(ChannelShape::Rectangular, CalculationMode::VelocityAndDischarge,
                 {{txtDepth(0), " 1.250"}, {kManningN, "0.035 n"}});
  FlowDetails details;
  details.depth = Detail::Of(1.25);
  details.area = Detail::Of(0.1 + 0.2);
  details.hydraulic_depth = Detail::Missing("no top width");
  details.regime = Regime::Subcritical;
  details.near_critical = false;
  details.comparison.emplace().words = kCalculateToCompare;
  details.notes = {"a note"};

  const std::vector<TableRow> rows = DetailsTable(sheet, {}, details);
  // The inputs first, as typed where they read whole, in the order they are
  // read.
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0].caption, "Depth");
  EXPECT_EQ(rows[0].value, "1.250");
  EXPECT_EQ(rows[0].unit, "ft");
  EXPECT_EQ(rows[1].caption, "Width");
  EXPECT_EQ(rows[1].value, "4");
  EXPECT_EQ(rows[2].caption, "Channel slope");
  EXPECT_EQ(rows[2].unit, "%");
  EXPECT_EQ(rows[3].caption, "Manning's n");
  EXPECT_EQ(rows[3].value, "0.035");

  constexpr std::size_t kInputs = 4;
  // Then every line of the details that applies, the reason where there is no
  // value, and no unit beside a reason.
  std::size_t applying = 0;
  for (const DetailLine& line : DetailLines(details)) {
    const TableRow* row = RowOf(rows, kInputs, line.caption);
    if (!line.applies) continue;
    ++applying;
    ASSERT_NE(row, nullptr) << line.key;
    EXPECT_EQ(row->value, ValueText(line, NumberStyle::RoundTrip)) << line.key;
    EXPECT_EQ(row->unit, HasValue(line) ? line.unit : "") << line.key;
    if (line.key == "area") {
      EXPECT_EQ(row->value, "0.30000000000000004");
    }
    if (line.key == "hydraulic_depth") {
      EXPECT_EQ(row->value, "no top width");
    }
    if (line.key == "near_critical") {
      EXPECT_EQ(row->value, "no");
    }
  }
  EXPECT_EQ(rows.size(), kInputs + applying + 3);
  EXPECT_EQ(rows[rows.size() - 3].value, kCalculateToCompare);
  EXPECT_EQ(rows[rows.size() - 2].value, "a note");
  EXPECT_EQ(rows.back().value, "Manning's n: \"0.035 n\" read as 0.035");
}

TEST(DetailsTable, HoldsTheWindowsFiguresOnceBesideTheExactOnes) {
  const CalculatorSheet sheet =
      TypedSheet(ChannelShape::Rectangular, CalculationMode::DepthGivenDischarge, {});
  FlowDetails details;
  details.depth = Detail::Of(1.25);
  const std::vector<WindowFigure> figures = {{"Depth", "ft", "1.251", 1.25, 0.001},
                                             {"Area", "ft²", "5.004", 5.0, 0.004}};
  const std::vector<TableRow> rows = DetailsTable(sheet, figures, details);

  std::size_t window_rows = 0;
  for (const TableRow& row : rows) {
    if (row.caption.find("(window") != std::string::npos) ++window_rows;
  }
  EXPECT_EQ(window_rows, 4u);
  const TableRow* depth = RowOf(rows, 0, "Depth (window)");
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->value, "1.251");
  EXPECT_EQ(depth->unit, "ft");
  EXPECT_EQ((depth + 1)->caption, "Depth (exact)");
  EXPECT_EQ((depth + 1)->value, "1.25");
  EXPECT_EQ((depth + 2)->caption, "Depth (window − exact)");
  EXPECT_EQ((depth + 2)->value, "0.001");
  EXPECT_EQ((depth + 3)->caption, "Area (window)");
  // After the exact details, which come first.
  EXPECT_LT(RowOf(rows, 0, "Depth"), depth);
}

}  // namespace
}  // namespace calc
