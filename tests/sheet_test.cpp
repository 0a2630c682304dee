#include "calc/calculator_sheet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace calc {
namespace {

using Event = std::pair<std::string, FieldChange>;

TEST(NewSheet, HoldsTheTextsAndStatesTheWindowOpensWith) {
  const CalculatorSheet sheet;
  const struct {
    FieldRef field;
    const char* text;
    FieldState state;
  } expected[] = {
      {Text1(0), "Text1", FieldState::Inactive}, {Text1(1), "Text1", FieldState::Inactive},
      {Text1(2), "Text1", FieldState::Inactive}, {Text1(3), "0.1", FieldState::Input},
      {Text1(4), "0.035", FieldState::Input},    {Text1(5), "2.0", FieldState::Inactive},
      {Text1(6), "1.0", FieldState::Inactive},   {txtDepth(5), "1", FieldState::Input},
      {txtWidth(3), "4", FieldState::Input},     {Text2(0), "0", FieldState::Input},
      {Text2(1), "2", FieldState::Input},        {Text2(4), "2", FieldState::Input},
      {txtX(1), "0", FieldState::Input},         {txtX(7), "6", FieldState::Input},
      {txtY(1), "3", FieldState::Input},         {txtY(4), "0", FieldState::Input},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(sheet.Text(e.field), e.text) << FieldName(e.field);
    EXPECT_EQ(sheet.State(e.field), e.state) << FieldName(e.field);
  }
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(sheet.Text(txtDepth(i)), "1");
    EXPECT_EQ(sheet.Text(txtWidth(i)), "4");
  }
  EXPECT_EQ(sheet.GetSelectedShape(), ChannelShape::Rectangular);
  EXPECT_EQ(sheet.GetSelectedMode(), CalculationMode::VelocityAndDischarge);
  EXPECT_TRUE(sheet.FormulaBoxTicked());
  EXPECT_TRUE(sheet.FormulaBoxEnabled());
  EXPECT_EQ(sheet.Pi, 3.1415927f);
  EXPECT_EQ(sheet.Area, 0.0f);
  EXPECT_EQ(sheet.ParabolaK, 0.0f);
}

TEST(FieldRefs, OutsideTheirArrayAreRefused) {
  CalculatorSheet sheet;
  EXPECT_THROW(sheet.Text(Text1(7)), std::out_of_range);
  EXPECT_THROW(sheet.SetText(txtX(0), "Distance (ft)"), std::out_of_range);
  EXPECT_THROW(sheet.State(txtDepth(-1)), std::out_of_range);
  EXPECT_EQ(FieldName(txtDepth(3)), "txtDepth(3)");
  EXPECT_EQ(FieldName(Text1(5)), "Text1(5)");
}

class SheetObserverTest : public testing::Test {
 protected:
  SheetObserverTest() {
    sheet_.SetFieldObserver([this](FieldRef field, FieldChange change) {
      events_.emplace_back(FieldName(field), change);
    });
  }
  CalculatorSheet sheet_;
  std::vector<Event> events_;
};

TEST_F(SheetObserverTest, ShowResultRecoloursBeforeTheTextChanges) {
  sheet_.ShowResult(Text1(5), 2.5f);
  EXPECT_EQ(sheet_.State(Text1(5)), FieldState::Result);
  EXPECT_EQ(sheet_.Text(Text1(5)), " 2.5");
  EXPECT_EQ(events_, (std::vector<Event>{{"Text1(5)", FieldChange::State},
                                         {"Text1(5)", FieldChange::Text}}));
}

TEST_F(SheetObserverTest, IsCalledOnlyOnARealChange) {
  sheet_.SetText(Text1(3), "0.1");
  sheet_.SetFieldState(Text1(3), FieldState::Input);
  EXPECT_TRUE(events_.empty());
  sheet_.SetText(Text1(3), "0.2");
  sheet_.SetFieldState(txtDepth(0), FieldState::Inactive);
  EXPECT_EQ(events_, (std::vector<Event>{{"Text1(3)", FieldChange::Text},
                                         {"txtDepth(0)", FieldChange::State}}));
}

TEST(SheetChoiceObserver, IsCalledOnceForEachOptionOrTickThatChanges) {
  CalculatorSheet sheet;
  std::vector<std::pair<Choice, int>> events;
  sheet.SetChoiceObserver(
      [&events](Choice choice, int index) { events.emplace_back(choice, index); });
  sheet.SelectShape(ChannelShape::Rectangular);
  sheet.SetModeOption(CalculationMode::VelocityAndDischarge, true);
  sheet.SetFormulaBoxTicked(true);
  sheet.SetFormulaBoxEnabled(true);
  EXPECT_TRUE(events.empty());

  sheet.SelectShape(ChannelShape::Circular);
  sheet.SelectMode(CalculationMode::DepthGivenDischarge);
  sheet.SetModeOption(CalculationMode::SlopeGivenVelocity, true);
  sheet.SetFormulaBoxTicked(false);
  sheet.SetFormulaBoxEnabled(false);
  EXPECT_EQ(events, (std::vector<std::pair<Choice, int>>{{Choice::ShapeOption, 0},
                                                         {Choice::ShapeOption, 3},
                                                         {Choice::ModeOption, 0},
                                                         {Choice::ModeOption, 2},
                                                         {Choice::ModeOption, 3},
                                                         {Choice::FormulaBoxTicked, 0},
                                                         {Choice::FormulaBoxEnabled, 0}}));
  EXPECT_FALSE(sheet.FormulaBoxTicked());
  EXPECT_FALSE(sheet.FormulaBoxEnabled());
}

TEST_F(SheetObserverTest, TypingIntoAResultKeepsItAResult) {
  sheet_.ShowResult(Text1(0), 4.0f);
  sheet_.SetText(Text1(0), "7");
  EXPECT_EQ(sheet_.State(Text1(0)), FieldState::Result);
  EXPECT_EQ(sheet_.ReadNumber(Text1(0)), 7.0);
}

TEST(SheetNumbers, WritesSingleAndDoublePrecisionTexts) {
  CalculatorSheet sheet;
  sheet.WriteSingle(txtDepth(0), 2.0f);
  sheet.WriteDouble(txtWidth(3), 4 / 0.938);
  sheet.WriteSingle(Text1(5), -1.5f);
  EXPECT_EQ(sheet.Text(txtDepth(0)), " 2");
  EXPECT_EQ(sheet.Text(txtWidth(3)), " 4.26439232409382");
  EXPECT_EQ(sheet.Text(Text1(5)), "-1.5");
  EXPECT_EQ(sheet.ReadNumber(txtWidth(3)), 4.26439232409382);
  // Writing changes no state.
  EXPECT_EQ(sheet.State(Text1(5)), FieldState::Inactive);
}

TEST(SelectionScan, GivesTheFirstSelectedOptionOrZero) {
  CalculatorSheet sheet;
  sheet.SelectShape(ChannelShape::Circular);
  EXPECT_EQ(sheet.GetSelectedShape(), ChannelShape::Circular);
  EXPECT_FALSE(sheet.IsShapeOptionSelected(ChannelShape::Rectangular));

  sheet.SetShapeOption(ChannelShape::Circular, false);
  EXPECT_EQ(sheet.GetSelectedShape(), ChannelShape::Rectangular);

  sheet.SetShapeOption(ChannelShape::Irregular, true);
  sheet.SetShapeOption(ChannelShape::Triangular, true);
  EXPECT_EQ(sheet.GetSelectedShape(), ChannelShape::Triangular);

  sheet.SelectMode(CalculationMode::ManningNGivenDischarge);
  EXPECT_EQ(sheet.GetSelectedMode(), CalculationMode::ManningNGivenDischarge);
  sheet.SetModeOption(CalculationMode::ManningNGivenDischarge, false);
  EXPECT_EQ(sheet.GetSelectedMode(), CalculationMode::VelocityAndDischarge);
}

}  // namespace
}  // namespace calc
