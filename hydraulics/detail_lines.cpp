#include <optional>
#include <string>

#include "hydraulics/flow_details.h"

// The one table of the details' keys, captions and units, in the order every
// output lists them.
namespace calc {
namespace {

struct Row {
  std::string_view key;
  std::string_view caption;
  std::string_view unit;
  Detail FlowDetails::*detail = nullptr;  // a line of every shape
  Detail PipeDetails::*pipe = nullptr;    // a line of the circular section
};

constexpr Row kRows[] = {
    {"depth", "Depth", "ft", &FlowDetails::depth},
    {"area", "Flow area", "ft²", &FlowDetails::area},
    {"wetted_perimeter", "Wetted perimeter", "ft", &FlowDetails::wetted_perimeter},
    {"hydraulic_radius", "Hydraulic radius", "ft", &FlowDetails::hydraulic_radius},
    {"top_width", "Top width", "ft", &FlowDetails::top_width},
    {"hydraulic_depth", "Hydraulic depth", "ft", &FlowDetails::hydraulic_depth},
    {"velocity", "Velocity", "ft/s", &FlowDetails::velocity},
    {"discharge", "Discharge", "cu ft/s", &FlowDetails::discharge},
    {"slope", "Channel slope", "%", &FlowDetails::slope_percent},
    {"n", "Manning's n", "", &FlowDetails::manning_n},
    {"froude_number", "Froude number", "", &FlowDetails::froude_number},
    {"regime", "Regime", ""},
    {"near_critical", "Near critical (Froude number 0.86 to 1.13)", ""},
    {"velocity_head", "Velocity head", "ft", &FlowDetails::velocity_head},
    {"specific_energy", "Specific energy", "ft", &FlowDetails::specific_energy},
    {"critical_depth", "Critical depth", "ft", &FlowDetails::critical_depth},
    {"critical_velocity", "Critical velocity", "ft/s", &FlowDetails::critical_velocity},
    {"critical_slope", "Critical slope", "%", &FlowDetails::critical_slope_percent},
    {"normal_depth", "Normal depth", "ft", &FlowDetails::normal_depth},
    {"slope_class", "Slope class", ""},
    {"shear_stress_average", "Average shear stress", "lb/ft²", &FlowDetails::shear_average},
    {"shear_stress_maximum",
     "Greatest shear stress (on the bed of a wide channel; an upper bound "
     "otherwise)",
     "lb/ft²", &FlowDetails::shear_maximum},
    {"conveyance", "Conveyance", "cu ft/s", &FlowDetails::conveyance},
    {"diameter", "Diameter", "ft", &FlowDetails::diameter},
    {"full_flow_discharge", "Full-flow discharge", "cu ft/s", nullptr,
     &PipeDetails::full_flow_discharge},
    {"full_flow_velocity", "Full-flow velocity", "ft/s", nullptr, &PipeDetails::full_flow_velocity},
    {"depth_ratio", "Depth ratio y/D", "", nullptr, &PipeDetails::depth_ratio},
    {"flow_ratio", "Flow ratio Q/Q full", "", nullptr, &PipeDetails::flow_ratio},
    {"greatest_discharge", "Greatest discharge", "cu ft/s", nullptr,
     &PipeDetails::greatest_discharge},
    {"greatest_discharge_depth", "Depth of greatest discharge", "ft", nullptr,
     &PipeDetails::greatest_discharge_depth},
    {"greatest_velocity", "Greatest velocity", "ft/s", nullptr, &PipeDetails::greatest_velocity},
    {"greatest_velocity_depth", "Depth of greatest velocity", "ft", nullptr,
     &PipeDetails::greatest_velocity_depth},
    {"second_depth", "Second depth of the same flow", "ft", nullptr, &PipeDetails::second_depth},
};

const char* RegimeWord(Regime regime) {
  return regime == Regime::Subcritical ? "subcritical" : "supercritical";
}

const char* SlopeClassWord(SlopeClass slope_class) {
  switch (slope_class) {
    case SlopeClass::Mild:
      return "mild";
    case SlopeClass::Critical:
      return "critical";
    case SlopeClass::Steep:
      return "steep";
    case SlopeClass::Horizontal:
      return "horizontal";
    case SlopeClass::Adverse:
      return "adverse";
  }
  return "";
}

void Fill(DetailLine& line, const Detail& detail) {
  line.number = detail.value;
  line.reason = detail.reason;
}

// The word lines, which have no Detail of their own.
void FillWord(DetailLine& line, const FlowDetails& details) {
  if (line.key == "regime") {
    if (details.regime) line.text = RegimeWord(*details.regime);
    line.reason = line.text ? "" : details.regime_reason;
  } else if (line.key == "near_critical") {
    if (details.near_critical) line.text = *details.near_critical ? "true" : "false";
    line.reason = line.text ? "" : details.froude_number.reason;
  } else if (line.key == "slope_class") {
    if (details.slope_class) line.text = SlopeClassWord(*details.slope_class);
    line.reason = line.text ? "" : details.slope_class_reason;
  }
}

}  // namespace

std::vector<DetailLine> DetailLines(const FlowDetails& details) {
  std::vector<DetailLine> lines;
  lines.reserve(std::size(kRows));
  for (const Row& row : kRows) {
    DetailLine line;
    line.key = row.key;
    line.caption = row.caption;
    line.unit = row.unit;
    if (row.pipe != nullptr) {
      line.applies = details.pipe.has_value();
      if (line.applies) Fill(line, (*details.pipe).*row.pipe);
    } else if (row.detail != nullptr) {
      const Detail& detail = details.*row.detail;
      // The diameter is a line of the circular section alone.
      line.applies = row.key != "diameter" || details.pipe.has_value();
      if (line.applies) Fill(line, detail);
    } else {
      FillWord(line, details);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace calc
