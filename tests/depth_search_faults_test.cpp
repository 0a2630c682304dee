#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "tests/search_run.h"
#include "tests/typed_sheet.h"

namespace calc {
namespace {

using Mode = CalculationMode;
using Shape = ChannelShape;

struct TrialFaultCase {
  const char* name;
  Shape shape;
  Mode mode;
  std::vector<Typed> typed;
  StopReason reason;
  FaultKind fault;
  const char* message;  // the whole message, or the part that names the cause
  // What the depth and width fields hold after the stop; null where the
  // trial that faults is not the point of the case.
  const char* depth_text;
  const char* width_text;
  int trials;  // made before the stop, the faulting one included
};

void PrintTo(const TrialFaultCase& c, std::ostream* os) { *os << c.name; }

class TrialFaultTest : public testing::TestWithParam<TrialFaultCase> {};

// A fault inside a trial stops the search there: the depth field (and the
// width field that follows it) keep the texts of that trial in their old
// states, and nothing is shown as a result.
TEST_P(TrialFaultTest, StopsAtTheTrialThatFaults) {
  const TrialFaultCase& c = GetParam();
  CalculatorSheet sheet = TypedSheet(c.shape, c.mode, c.typed);
  const CalculatorSheet before = sheet;

  const CalculationOutcome outcome = Search(sheet, c.shape, c.mode, {}).outcome;
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.reason, c.reason);
  EXPECT_EQ(outcome.fault, c.fault);
  EXPECT_EQ(outcome.trials(), c.trials);
  // A fault ends no march: it stops the search where it is.
  if (outcome.search) {
    EXPECT_EQ(outcome.search->ending, std::nullopt);
    EXPECT_EQ(outcome.search->trials, c.trials);
  }
  EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
  if (c.depth_text) {
    EXPECT_EQ(sheet.Text(txtDepth(c.shape)), c.depth_text);
  }
  if (c.width_text) {
    EXPECT_EQ(sheet.Text(txtWidth(c.shape)), c.width_text);
  }
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(sheet.Text(Text1(i)), before.Text(Text1(i))) << i;
    EXPECT_EQ(sheet.State(Text1(i)), before.State(Text1(i))) << i;
  }
  EXPECT_EQ(sheet.State(txtDepth(c.shape)), before.State(txtDepth(c.shape)));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TrialFaultTest,
    testing::Values(
        TrialFaultCase{"no_width_for_a_discharge",
                       Shape::Rectangular,
                       Mode::DepthGivenDischarge,
                       {{txtWidth(0), "0"}},
                       StopReason::VelocityFromDischarge,
                       FaultKind::DivisionByZero,
                       "the flow area is 0 (the bottom width is 0)",
                       " 0.05000001",
                       "0",
                       1},
        TrialFaultCase{"no_width_for_a_velocity",
                       Shape::Rectangular,
                       Mode::DepthGivenVelocity,
                       {{txtWidth(0), "0"}},
                       StopReason::FroudeNumber,
                       FaultKind::InvalidOperation,
                       "The critical depth cannot be found: the flow area at a trial depth of "
                       "0.05000001 ft is 0 (the bottom width is 0).",
                       " 0.05000001",
                       "0",
                       1},
        // The critical search does not use the slope; the first normal
        // residual does, at the geometry of the last critical trial.
        TrialFaultCase{"flat_channel",
                       Shape::Rectangular,
                       Mode::DepthGivenDischarge,
                       {{Text1(3), "0"}},
                       StopReason::ManningResidual,
                       FaultKind::DivisionByZero,
                       "The channel slope is 0, so the normal depth cannot be found.",
                       " 0.1261719",
                       "4",
                       13},
        TrialFaultCase{"adverse_slope",
                       Shape::Trapezoidal,
                       Mode::DepthGivenVelocity,
                       {{Text1(3), "-0.5"}},
                       StopReason::ManningResidual,
                       FaultKind::InvalidOperation,
                       "The channel slope is below 0, so the normal depth cannot be found.",
                       nullptr,
                       "4",
                       11},
        TrialFaultCase{"triangle_with_banks_leaning_in",
                       Shape::Triangular,
                       Mode::DepthGivenVelocity,
                       {{Text2(1), "-1"}},
                       StopReason::ManningResidual,
                       FaultKind::InvalidOperation,
                       "The normal depth cannot be computed: the hydraulic radius is below 0",
                       nullptr,
                       nullptr,
                       12},
        TrialFaultCase{"parabola_typed_below_zero_depth",
                       Shape::Parabolic,
                       Mode::DepthGivenDischarge,
                       {{txtDepth(4), "-1"}},
                       StopReason::ParabolaTrialWidth,
                       FaultKind::InvalidOperation,
                       "the depth typed was below 0",
                       " 0.05000001",
                       "4",
                       1},
        TrialFaultCase{"parabola_typed_at_zero_depth",
                       Shape::Parabolic,
                       Mode::DepthGivenVelocity,
                       {{txtDepth(4), "0"}},
                       StopReason::ParabolaConstant,
                       FaultKind::DivisionByZero,
                       "its depth is 0",
                       "0",
                       "4",
                       0}),
    [](const testing::TestParamInfo<TrialFaultCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace calc
