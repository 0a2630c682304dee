#include "calc/stop_messages.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "calc/calculations.h"
#include "calc/depth_search.h"
#include "hydraulics/shape_catalogue.h"
#include "hydraulics/stop_words.h"
#include "hydraulics/word_table.h"
#include "text/number_text.h"

namespace calc {
namespace {

using S = StopReason;
using O = Operand;
using D = Defect;
using Shape = ChannelShape;

// What the words and the field of a row are filled in from.
struct StopContext {
  const CalculationStop& stop;
  const StopAccount& account;
  const CalculatorSheet& sheet;
  const CalculationFields& calculation;
  ChannelShape shape;
};

using word_table::kAnyShape;
using word_table::NumberWords;
using word_table::Only;
using word_table::Shapes;

// The field a row blames, resolved for the shape and the calculation.
enum class Culprit {
  None,
  Depth,  // the shape's fields
  Width,
  SideSlope,
  Slope,
  ManningN,
  Velocity,
  Discharge,
  GivenFlow,  // the velocity or the discharge the calculation is given
  FieldRead,  // the field whose number could not be kept
  OfCause,    // the field that the words of the cause put in for "{why...}" blame
  // The one dimension of the section below 0, where a hydraulic radius below
  // 0 has one input to show for it; none where two are below 0.
  NegativeDimension,
};

// A condition on the working variables that a row needs besides its key;
// none holds always.
using Condition = bool (*)(const StopContext&);

constexpr std::nullopt_t kAny = std::nullopt;

// One stop: its key (the step, the operand the fault names and its defect,
// the shapes), its words and the field it blames. The first row that matches
// describes the stop.
struct StopRow {
  StopReason step;
  std::optional<Operand> operand;
  std::optional<Defect> defect;
  Culprit culprit;
  const char* words;
  Shapes shapes = kAnyShape;
  Condition holds = nullptr;
};

float GivenValue(const StopContext& c) {
  return c.calculation.flow == GivenFlow::Discharge ? c.sheet.Discharge : c.sheet.Velocity;
}

// Words in braces are filled in from the stop: see Fill.
constexpr StopRow kStopRows[] = {
    // Reading the fields.
    {S::ReadPoint, kAny, kAny, Culprit::FieldRead,
     "A distance or elevation of the surveyed points is too large a number to calculate with "
     "(numbers up to about 3.4E+38 can be used)."},
    {S::ReadDepth, kAny, kAny, Culprit::FieldRead,
     "The depth is too large a number to calculate with (numbers up to about 3.4E+38 can be "
     "used)."},
    {S::ReadWidth, kAny, kAny, Culprit::FieldRead,
     "The {width} is too large a number to calculate with (numbers up to about 3.4E+38 can be "
     "used)."},
    {S::ReadSideSlope, kAny, kAny, Culprit::FieldRead,
     "The side slope is too large a number to calculate with (numbers up to about 3.4E+38 can be "
     "used)."},
    {S::ReadSlope, kAny, kAny, Culprit::FieldRead,
     "The channel slope is too large a number to calculate with (numbers up to about 3.4E+38 can "
     "be used)."},
    {S::ReadManningN, kAny, kAny, Culprit::FieldRead,
     "Manning's n is too large a number to calculate with (numbers up to about 3.4E+38 can be "
     "used)."},
    {S::ReadVelocity, kAny, kAny, Culprit::FieldRead,
     "The velocity is too large a number to calculate with (numbers up to about 3.4E+38 can be "
     "used)."},
    {S::ReadDischarge, kAny, kAny, Culprit::FieldRead,
     "The discharge is too large a number to calculate with (numbers up to about 3.4E+38 can be "
     "used)."},

    // The section.
    {S::Area, kAny, D::TooLarge, Culprit::None, stop_words::kAreaTooLarge},
    {S::WettedPerimeter, kAny, D::TooLarge, Culprit::None, stop_words::kPerimeterTooLarge},
    {S::WettedPerimeter, O::Depth, D::Zero, Culprit::Depth,
     stop_words::kParabolaPerimeterAtZeroDepth, Only(Shape::Parabolic)},
    {S::WettedPerimeter, kAny, kAny, Culprit::None, stop_words::kPerimeterNotComputed},
    {S::HydraulicRadius, kAny, D::TooLarge, Culprit::None, stop_words::kRadiusTooLarge},
    {S::HydraulicRadius, O::WettedPerimeter, D::Zero, Culprit::OfCause,
     "The hydraulic radius cannot be computed: the wetted perimeter is 0 ({why_perimeter_is_0})."},
    {S::TopWidth, kAny, D::TooLarge, Culprit::None, stop_words::kTopWidthTooLarge},
    {S::HalfDiameter, kAny, D::TooLarge, Culprit::None, stop_words::kPipeTooLarge},
    {S::CentralAngle, kAny, D::TooLarge, Culprit::None, stop_words::kPipeTooLarge},
    {S::CentralAngle, O::Width, D::BelowZero, Culprit::Width, stop_words::kPipeDiameterBelowZero},
    {S::CentralAngle, O::Depth, D::BelowZero, Culprit::Depth, stop_words::kPipeDepthBelowZero},
    {S::TopWidth, O::Width, D::BelowZero, Culprit::Width, stop_words::kPipeDiameterBelowZero},
    {S::TopWidth, O::Depth, D::BelowZero, Culprit::Depth, stop_words::kPipeDepthBelowZero},
    {S::ParabolaRatio, kAny, D::TooLarge, Culprit::Depth, stop_words::kParabolaTooDeep},
    {S::ParabolaRatio, O::Width, D::Zero, Culprit::Width, stop_words::kParabolaWithoutWidth},
    {S::ParabolaConstant, kAny, D::TooLarge, Culprit::Width,
     "The parabolic section cannot be computed: the top width is too large for its depth."},
    {S::ParabolaConstant, O::Depth, D::Zero, Culprit::Depth,
     "The parabolic section cannot be computed: its depth is 0, and the parabola is fixed by the "
     "top width at the depth typed."},

    // Manning's equation.
    {S::VelocityFromManning, kAny, D::TooLarge, Culprit::None,
     "The velocity is too large to calculate with: check Manning's n and the slope."},
    {S::VelocityFromManning, O::HydraulicRadius, D::BelowZero, Culprit::NegativeDimension,
     "The velocity cannot be computed: the hydraulic radius is below 0 (check for a negative "
     "depth or width)."},
    {S::VelocityFromManning, O::ManningN, D::Zero, Culprit::ManningN,
     "Manning's n is 0, so the velocity cannot be computed."},
    {S::VelocityFromManning, O::Slope, D::BelowZero, Culprit::Slope,
     "The channel slope is below 0, so the velocity cannot be computed."},
    {S::VelocityFromDischarge, kAny, D::TooLarge, Culprit::None,
     "The velocity is too large to calculate with: the flow area is very small for the "
     "discharge."},
    {S::VelocityFromDischarge, O::Area, D::Zero, Culprit::OfCause,
     "The velocity cannot be computed from the discharge: the flow area is 0 ({why_area_is_0})."},
    {S::DischargeFromVelocity, kAny, D::TooLarge, Culprit::None,
     "The discharge is too large to calculate with: check the velocity, {inputs}."},
    {S::SlopeFromManning, kAny, D::TooLarge, Culprit::None,
     "The slope is too large to calculate with: check the {flow} and Manning's n."},
    {S::SlopePercent, kAny, D::TooLarge, Culprit::None,
     "The slope is too large to calculate with: check the {flow} and Manning's n."},
    {S::SlopeFromManning, O::HydraulicRadius, D::BelowZero, Culprit::NegativeDimension,
     "The slope cannot be computed: the hydraulic radius is below 0 (check for a negative depth "
     "or width)."},
    {S::SlopeFromManning, O::HydraulicRadius, D::Zero, Culprit::OfCause,
     "The slope cannot be computed: the hydraulic radius is 0 (the flow area is 0: "
     "{why_area_is_0})."},
    {S::ManningNFromManning, kAny, D::TooLarge, Culprit::None,
     "Manning's n is too large to calculate with: check the slope and the velocity."},
    {S::ManningNFromManning, O::Slope, D::BelowZero, Culprit::Slope,
     "The channel slope is below 0, so Manning's n cannot be computed."},
    {S::ManningNFromManning, O::Slope, D::Zero, Culprit::Slope,
     "The channel slope is 0, so Manning's n cannot be computed."},
    {S::ManningNFromManning, O::HydraulicRadius, D::BelowZero, Culprit::NegativeDimension,
     "Manning's n cannot be computed: the hydraulic radius is below 0 (check for a negative depth "
     "or width)."},
    {S::ManningNFromManning, O::HydraulicRadius, D::Zero, Culprit::OfCause,
     "Manning's n cannot be computed: the hydraulic radius is 0 (the flow area is 0: "
     "{why_area_is_0})."},
    {S::ManningNFromManning, O::Velocity, D::Zero, Culprit::Velocity,
     "The velocity is 0, so Manning's n cannot be computed.", kAnyShape,
     [](const StopContext& c) { return c.calculation.flow == GivenFlow::Velocity; }},
    {S::ManningNFromManning, O::Velocity, D::Zero, Culprit::Discharge,
     "The discharge is 0, so Manning's n cannot be computed.", kAnyShape,
     [](const StopContext& c) { return c.sheet.Discharge == 0; }},
    {S::ManningNFromManning, O::Velocity, D::Zero, Culprit::Discharge,
     "Manning's n cannot be computed: the velocity from the discharge is 0 (the discharge is very "
     "small for the flow area)."},

    // The depth search.
    {S::GivenValueNotPositive, kAny, kAny, Culprit::GivenFlow,
     "The {flow} is 0, so there is no depth to find: enter a {flow} above 0.", kAnyShape,
     [](const StopContext& c) { return GivenValue(c) == 0; }},
    {S::GivenValueNotPositive, kAny, kAny, Culprit::GivenFlow,
     "The {flow} is below 0, so there is no depth to find: enter a {flow} above 0."},
    {S::ParabolaTrialWidth, kAny, kAny, Culprit::Depth,
     "The depth cannot be searched on this parabola: the depth typed was below 0, so the parabola "
     "it fixes with the top width has no width at a depth above 0."},
    {S::FroudeNumber, kAny, D::TooLarge, Culprit::GivenFlow,
     "The Froude number at a trial depth is too large to calculate with: check the {flow}."},
    {S::FroudeNumber, O::Area, D::Zero, Culprit::OfCause,
     "The critical depth cannot be found: the flow area at a trial depth of {trial_depth} ft is 0 "
     "({why_area_is_0})."},
    {S::ManningResidual, O::Slope, D::BelowZero, Culprit::Slope,
     "The channel slope is below 0, so the normal depth cannot be found."},
    {S::ManningResidual, O::Slope, D::Zero, Culprit::Slope,
     "The channel slope is 0, so the normal depth cannot be found."},
    {S::ManningResidual, kAny, D::TooLarge, Culprit::Slope,
     "Manning's equation at a trial depth is too large to calculate with: the channel slope is "
     "very small for the {flow} and Manning's n."},
    {S::ManningResidual, O::HydraulicRadius, D::BelowZero, Culprit::NegativeDimension,
     "The normal depth cannot be computed: the hydraulic radius is below 0 (check for a negative "
     "depth or width)."},
    // The hydraulic radius of these shapes has a ceiling however deep the water.
    {S::NoDepthGivenTooLarge, kAny, kAny, Culprit::None,
     "No depth up to {limit} ft carries {given} in this channel: the {flow} is likely too "
     "{too_much} for the slope and Manning's n of a channel this wide.",
     Only(Shape::Rectangular)},
    {S::NoDepthGivenTooLarge, kAny, kAny, Culprit::None,
     "No depth up to {limit} ft carries {given} in this channel: the {flow} is likely too "
     "{too_much} for the slope and Manning's n of this section.",
     Only(Shape::Irregular)},
    {S::NoDepthGivenTooLarge, kAny, kAny, Culprit::None,
     "No depth up to {limit} ft carries {given} in this channel: the {flow} is likely too "
     "{too_much} for the slope and Manning's n."},
    {S::NoDepthGivenTooSmall, kAny, kAny, Culprit::ManningN,
     "Manning's n is 0, so no depth satisfies Manning's equation.", kAnyShape,
     [](const StopContext& c) { return c.sheet.ManningN == 0; }},
    {S::NoDepthGivenTooSmall, kAny, kAny, Culprit::ManningN,
     "Manning's n is below 0, so no depth satisfies Manning's equation.", kAnyShape,
     [](const StopContext& c) { return c.sheet.ManningN < 0; }},
    {S::NoDepthGivenTooSmall, kAny, kAny, Culprit::Width,
     "The bottom width is below 0, so no depth satisfies Manning's equation.",
     Only(Shape::Rectangular, Shape::Trapezoidal),
     [](const StopContext& c) { return c.sheet.Width < 0; }},
    {S::NoDepthGivenTooSmall, kAny, kAny, Culprit::None,
     "No depth above 0 carries {given} in this channel: the {flow} is likely too small for the "
     "slope and Manning's n (the depth would be below 0.001 ft)."},
    {S::TrialBudgetSpent, kAny, kAny, Culprit::None,
     "The depth search made its {trials} trials without settling on a depth; the last depth "
     "tried was {last_trial} ft."},
};

// The stops that no row above knows.
constexpr StopRow kAnyTooLarge{S::None, kAny, D::TooLarge, Culprit::None, stop_words::kAnyTooLarge};
constexpr StopRow kAnyOther{S::None, kAny, kAny, Culprit::None, stop_words::kAnyOther};

// Why a section quantity that a formula divides by is 0, from the inputs
// that make it so: the words put in for "{why_area_is_0}" or
// "{why_perimeter_is_0}", and the field they blame.
enum class ZeroQuantity { Area, WettedPerimeter };

struct CauseRow {
  ZeroQuantity quantity;
  Culprit culprit;
  const char* words;
  Shapes shapes = kAnyShape;
  Condition holds = nullptr;
};

constexpr CauseRow kCauseRows[] = {
    {ZeroQuantity::Area, Culprit::Depth, "the depth is 0", kAnyShape,
     [](const StopContext& c) { return c.sheet.Depth == 0; }},
    {ZeroQuantity::Area, Culprit::SideSlope, "the side slope is 0", Only(Shape::Triangular),
     [](const StopContext& c) { return c.sheet.SideSlope == 0; }},
    // The surveyed points, not a width, fix the natural section.
    {ZeroQuantity::Area, Culprit::Width, "the {width} is 0",
     Only(Shape::Rectangular, Shape::Trapezoidal, Shape::Circular, Shape::Parabolic),
     [](const StopContext& c) { return c.sheet.Width == 0; }},
    {ZeroQuantity::Area, Culprit::None, "check {inputs}"},

    {ZeroQuantity::WettedPerimeter, Culprit::None, "depth and width are both 0",
     Only(Shape::Rectangular, Shape::Trapezoidal),
     [](const StopContext& c) { return c.sheet.Depth == 0 && c.sheet.Width == 0; }},
    {ZeroQuantity::WettedPerimeter, Culprit::None, "check the depth and the bottom width",
     Only(Shape::Rectangular, Shape::Trapezoidal)},
    // A pipe without diameter has no depth either.
    {ZeroQuantity::WettedPerimeter, Culprit::Width, "the diameter is 0", Only(Shape::Circular),
     [](const StopContext& c) { return c.sheet.Width == 0; }},
    {ZeroQuantity::WettedPerimeter, Culprit::Depth, "the depth is 0",
     Only(Shape::Triangular, Shape::Circular),
     [](const StopContext& c) { return c.sheet.Depth == 0; }},
    {ZeroQuantity::WettedPerimeter, Culprit::Depth,
     "the depth is 0 and the lowest point has no flat bottom beside it", Only(Shape::Irregular),
     [](const StopContext& c) { return c.sheet.Depth == 0; }},
    {ZeroQuantity::WettedPerimeter, Culprit::None, "check {inputs}"},
};

bool HoldsFor(Shapes shapes, Condition holds, const StopContext& c) {
  return word_table::HoldsFor(shapes, c.shape) && (holds == nullptr || holds(c));
}

const StopRow& RowOf(const StopContext& c) {
  const FaultyOperand at_fault = c.stop.operand();
  for (const StopRow& row : kStopRows) {
    if (row.step == c.stop.step() && (!row.operand || row.operand == at_fault.operand) &&
        (!row.defect || row.defect == at_fault.defect) && HoldsFor(row.shapes, row.holds, c)) {
      return row;
    }
  }
  return at_fault.defect == Defect::TooLarge ? kAnyTooLarge : kAnyOther;
}

const CauseRow& CauseOf(ZeroQuantity quantity, const StopContext& c) {
  for (const CauseRow& row : kCauseRows) {
    if (row.quantity == quantity && HoldsFor(row.shapes, row.holds, c)) return row;
  }
  return kCauseRows[0];  // not reached: each quantity ends in a row for every shape
}

// The depth and the shape's dimensions that a negative number turns the
// hydraulic radius below 0 with: the bottom width, diameter or top width and
// the side slope. The surveyed points may lie anywhere.
std::optional<FieldRef> OnlyNegativeDimension(const StopContext& c) {
  std::optional<FieldRef> negative;
  int count = 0;
  const auto check = [&](float value, FieldRef field) {
    if (value < 0) {
      negative = field;
      ++count;
    }
  };
  check(c.sheet.Depth, txtDepth(c.shape));
  for (Dimension dimension : FactsOf(c.shape).dimensions) {
    switch (dimension) {
      case Dimension::BottomWidth:
      case Dimension::Diameter:
      case Dimension::TopWidth:
        check(c.sheet.Width, txtWidth(c.shape));
        break;
      case Dimension::SideSlope:
        check(c.sheet.SideSlope, Text2(c.shape));
        break;
      case Dimension::Points:
        break;
    }
  }
  return count == 1 ? negative : std::nullopt;
}

std::optional<FieldRef> FieldOf(Culprit culprit, const StopContext& c) {
  switch (culprit) {
    case Culprit::NegativeDimension:
      return OnlyNegativeDimension(c);
    case Culprit::None:
    case Culprit::OfCause:
      break;
    case Culprit::Depth:
      return txtDepth(c.shape);
    case Culprit::Width:
      return txtWidth(c.shape);
    case Culprit::SideSlope:
      return Text2(c.shape);
    case Culprit::Slope:
      return kSlope;
    case Culprit::ManningN:
      return kManningN;
    case Culprit::Velocity:
      return kVelocity;
    case Culprit::Discharge:
      return kDischarge;
    case Culprit::GivenFlow:
      return c.calculation.flow == GivenFlow::Discharge ? kDischarge : kVelocity;
    case Culprit::FieldRead:
      return c.account.field_read;
  }
  return std::nullopt;
}

// The names that words may hold in braces.
constexpr std::string_view kBlanks[] = {
    "width",  "inputs",     "flow",          "too_much",           "given", "limit", "trial_depth",
    "trials", "last_trial", "why_area_is_0", "why_perimeter_is_0",
};

constexpr bool EveryRowsBlanksAreKnown() {
  using word_table::BlanksAreKnown;
  for (const StopRow& row : kStopRows) {
    if (!BlanksAreKnown(row.words, kBlanks)) return false;
  }
  for (const CauseRow& row : kCauseRows) {
    if (!BlanksAreKnown(row.words, kBlanks)) return false;
  }
  return BlanksAreKnown(kAnyTooLarge.words, kBlanks) && BlanksAreKnown(kAnyOther.words, kBlanks);
}
static_assert(EveryRowsBlanksAreKnown());

// The words of a row with every "{name}" filled in; a cause put in leaves
// the field it blames in `cause_field`.
std::string Fill(std::string_view words, const StopContext& c,
                 std::optional<FieldRef>& cause_field) {
  const bool by_discharge = c.calculation.flow == GivenFlow::Discharge;
  return word_table::FillBlanks(words, [&](std::string_view name, std::string& text) {
    if (word_table::FillFlowBlank(name, c.shape, by_discharge, GivenValue(c), text)) return;
    if (name == "width") {
      text += FactsOf(c.shape).width_name;
    } else if (name == "limit") {
      text += std::to_string(static_cast<int>(kDepthSearchLimit));
    } else if (name == "trial_depth") {
      text += NumberWords(c.sheet.Depth);
    } else if (name == "trials") {
      text += std::to_string(c.account.search.trials);
    } else if (name == "last_trial") {
      text += NumberWords(c.account.search.last_trial_depth);
    } else {
      const CauseRow& cause =
          CauseOf(name == "why_area_is_0" ? ZeroQuantity::Area : ZeroQuantity::WettedPerimeter, c);
      std::optional<FieldRef> none;
      text += Fill(cause.words, c, none);
      cause_field = FieldOf(cause.culprit, c);
    }
  });
}

}  // namespace

StopDescription DescribeStop(const CalculationStop& stop, const StopAccount& account,
                             const CalculatorSheet& sheet, CalculationMode mode,
                             ChannelShape shape) {
  const StopContext c{stop, account, sheet, FieldsOf(mode), shape};
  const StopRow& row = RowOf(c);
  StopDescription description;
  std::optional<FieldRef> cause_field;
  description.message = Fill(row.words, c, cause_field);
  description.culprit = row.culprit == Culprit::OfCause ? cause_field : FieldOf(row.culprit, c);

  // Every calculation reads all four flow fields; one it is not given is
  // inactive, its text hidden, so the words say that the value is the one
  // typed there.
  if (description.culprit && description.culprit->array == FieldArray::Text1 &&
      !c.calculation.given.Contains(*description.culprit)) {
    description.message +=
        " This calculation does not use that value, but reads what was typed for it all the "
        "same.";
  }
  return description;
}

}  // namespace calc
