#include "report/report_content.h"

#include <utility>

#include "calc/calculate.h"
#include "calc/calculations.h"
#include "hydraulics/detail_text.h"
#include "hydraulics/shape_catalogue.h"

namespace calc {
namespace {

constexpr std::string_view kCalculationNames[] = {
    "Velocity and discharge, given the depth",
    "Depth, given the velocity",
    "Depth, given the discharge",
    "Slope, given the velocity",
    "Slope, given the discharge",
    "Manning's n, given the velocity",
    "Manning's n, given the discharge",
};
static_assert(std::size(kCalculationNames) == kModeCount);

constexpr std::string_view kTitle = "Uniform Flow by Manning's Equation";

std::string WithoutSurroundingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The fields a Calculate shows as results, in the order the window shows
// them: the depth a search finds (and the pipe it sizes), the flow fields,
// then the section's.
std::vector<FieldRef> ResultFields(ChannelShape shape, CalculationMode mode) {
  const CalculationFields& calculation = FieldsOf(mode);
  std::vector<FieldRef> fields;
  if (calculation.FindsDepth()) {
    fields.push_back(txtDepth(shape));
    if (shape == ChannelShape::Circular) fields.push_back(txtWidth(shape));
  }
  for (FieldRef field : calculation.shown) fields.push_back(field);
  fields.push_back(kAreaField);
  fields.push_back(kWettedPerimeterField);
  fields.push_back(kHydraulicRadiusField);
  return fields;
}

CurrentResults ResultsOfSheet(const CalculatorSheet& sheet, bool ok, std::string stop_message) {
  CurrentResults results;
  results.stop_message = std::move(stop_message);
  if (!ok) return results;
  for (FieldRef field : ResultFields(sheet.GetSelectedShape(), sheet.GetSelectedMode())) {
    const InputCaption caption = CaptionOf(field);
    results.rows.push_back(
        {caption.quantity, WithoutSurroundingBlanks(sheet.Text(field)), std::string(caption.unit)});
  }
  return results;
}

std::string DetailValue(const Detail& detail) {
  return detail.value ? NumberText(*detail.value, NumberStyle::Shown) : detail.reason;
}

// The detail that answers for a result field of the case's calculation.
const Detail* DetailOfField(const FlowDetails& details, ChannelShape shape, FieldRef field) {
  if (field == txtDepth(shape)) return &details.depth;
  if (field == txtWidth(shape)) return &details.diameter;
  if (field == kSlope) return &details.slope_percent;
  if (field == kManningN) return &details.manning_n;
  if (field == kVelocity) return &details.velocity;
  if (field == kDischarge) return &details.discharge;
  if (field == kAreaField) return &details.area;
  if (field == kWettedPerimeterField) return &details.wetted_perimeter;
  if (field == kHydraulicRadiusField) return &details.hydraulic_radius;
  return nullptr;
}

// The number of the case a field of the window gives.
double CaseValue(const FlowCase& c, FieldRef field) {
  if (field.array == FieldArray::txtDepth)
    return CalculationOf(c.mode).depth_given ? c.depth : c.parabola_depth;
  if (field == kSlope) return c.slope_percent;
  if (field == kManningN) return c.manning_n;
  if (field == kVelocity) return c.velocity;
  if (field == kDischarge) return c.discharge;
  if (field.array == FieldArray::txtWidth) return c.width;
  if (field.array == FieldArray::Text2) return c.side_slope;
  constexpr int kFirstPoint = IndexRangeOf(FieldArray::txtX).first;
  if (field.array == FieldArray::txtX) return c.point_x[field.index - kFirstPoint];
  if (field.array == FieldArray::txtY) return c.point_y[field.index - kFirstPoint];
  return 0;
}

std::string RoundTrip(double value) { return NumberText(value, NumberStyle::RoundTrip); }

ReportPart InputsOfCase(const FlowCase& c) {
  ReportPart part{"Section and inputs", {}, {}};
  const bool finds_depth = CalculationOf(c.mode).FindsDepth();
  for (FieldRef field : FieldsRead(c.shape, c.mode)) {
    const InputCaption caption = CaptionOf(field);
    // The parabola's depth in a depth search only fixes its shape.
    const std::string quantity = field.array == FieldArray::txtDepth && finds_depth
                                     ? std::string("Depth at the top width")
                                     : caption.quantity;
    part.rows.push_back({quantity, RoundTrip(CaseValue(c, field)), std::string(caption.unit)});
  }
  if (c.shape == ChannelShape::Circular && finds_depth &&
      c.pipe_sizing == PipeSizing::DiameterGiven)
    part.rows.push_back({"Diameter", RoundTrip(c.width), "ft"});
  return part;
}

ReportPart DetailsPart(const FlowDetails& details) {
  ReportPart part{"Flow details", DetailRows(details, NumberStyle::Shown), {}};
  part.lines = details.notes;
  return part;
}

ReportPart FormulasPart(ChannelShape shape, CalculationMode mode) {
  return {"Formulas", {}, FormulaLines(shape, mode)};
}

ReportContent Heading(ChannelShape shape, CalculationMode mode, std::string date) {
  ReportContent content;
  content.title = kTitle;
  content.date = std::move(date);
  content.shape = FactsOf(shape).title;
  content.calculation = CalculationName(mode);
  return content;
}

}  // namespace

std::string_view CalculationName(CalculationMode mode) {
  return kCalculationNames[static_cast<int>(mode)];
}

CurrentResults CurrentResultsOf(const CalculatorSheet& sheet, const DetailsTracker& tracker) {
  if (tracker.Current(sheet)) {
    const std::optional<WindowSearch> last = tracker.SearchFor(CaseFromSheet(sheet));
    CurrentResults results =
        last ? ResultsOfSheet(sheet, last->ok, last->ok ? std::string() : last->stop_message)
             : ResultsOfSheet(sheet, true, {});
    results.from_window = true;
    return results;
  }
  // The copy's observers would reach the window's widgets.
  CalculatorSheet copy = sheet;
  copy.SetFieldObserver(nullptr);
  copy.SetChoiceObserver(nullptr);
  const CalculationOutcome outcome = Calculate(copy);
  return ResultsOfSheet(copy, outcome.ok, outcome.message);
}

ReportContent ReportFromSheet(const CalculatorSheet& sheet, const DetailsTracker& tracker,
                              std::string date) {
  const ChannelShape shape = sheet.GetSelectedShape();
  const CalculationMode mode = sheet.GetSelectedMode();
  ReportContent content = Heading(shape, mode, std::move(date));

  ReportPart inputs{"Section and inputs", {}, ReadingLines(sheet)};
  for (FieldRef field : FieldsRead(shape, mode)) {
    const InputCaption caption = CaptionOf(field);
    inputs.rows.push_back(
        {caption.quantity, RoundTrip(sheet.ReadNumber(field)), std::string(caption.unit)});
  }
  content.parts.push_back(std::move(inputs));

  CurrentResults current = CurrentResultsOf(sheet, tracker);
  ReportPart results;
  results.heading = "Calculation and results";
  results.rows = std::move(current.rows);
  results.intro.emplace_back(CalculationName(mode));
  if (!current.stop_message.empty()) results.lines.push_back(current.stop_message);
  content.parts.push_back(std::move(results));

  content.parts.push_back(DetailsPart(tracker.Details(sheet)));
  content.parts.push_back(FormulasPart(shape, mode));
  return content;
}

ReportContent ReportFromCase(const FlowCase& flow_case, const FlowDetails& details,
                             std::string date) {
  ReportContent content = Heading(flow_case.shape, flow_case.mode, std::move(date));
  content.parts.push_back(InputsOfCase(flow_case));

  ReportPart results;
  results.heading = "Calculation and results";
  results.intro.emplace_back(CalculationName(flow_case.mode));
  const bool sized_pipe = flow_case.pipe_sizing == PipeSizing::DepthOfGreatestDischarge;
  for (FieldRef field : ResultFields(flow_case.shape, flow_case.mode)) {
    if (field == txtWidth(flow_case.shape) && !sized_pipe) continue;
    const Detail* detail = DetailOfField(details, flow_case.shape, field);
    if (detail == nullptr) continue;
    const InputCaption caption = CaptionOf(field);
    results.rows.push_back({caption.quantity, DetailValue(*detail),
                            detail->value ? std::string(caption.unit) : std::string()});
  }
  content.parts.push_back(std::move(results));

  content.parts.push_back(DetailsPart(details));
  content.parts.push_back(FormulasPart(flow_case.shape, flow_case.mode));
  return content;
}

}  // namespace calc
