#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/calculator_sheet.h"
#include "hydraulics/flow_details.h"
#include "hydraulics/typed_inputs.h"

// The flow details of what the window holds: the case its fields give, how
// each of those fields was read, and the window's last Calculate to compare
// with.
namespace calc {

// How the window names an input field: its label's caption, "Manning's n",
// "Channel Slope (%)", and for the copy the quantity and its unit apart.
struct InputCaption {
  std::string label;
  std::string quantity;
  std::string_view unit;
};
InputCaption CaptionOf(FieldRef field);

// The fields the details of this shape and calculation read, shape's
// dimensions first: the depth where it is given, the width, diameter or top
// width and the side slope the shape uses (the parabola's typed depth in
// every calculation, as it fixes the parabola), the surveyed points, then the
// Given fields of the calculation. Never a field the calculation finds: the
// pipe sized by a depth search is the search's, not the diameter typed.
std::vector<FieldRef> FieldsRead(ChannelShape shape, CalculationMode mode);

// The case of the selected shape and calculation, each field of FieldsRead
// through ReadNumber; every other number is 0.
FlowCase CaseFromSheet(const CalculatorSheet& sheet);

// The texts of the case's fields, blanks around them dropped, where each
// reads whole as its number (IsPlainNumber); empty for the others.
TypedInputs TypedInputsOf(const CalculatorSheet& sheet);

// Whether a field's text reads as what it says: the whole text is one number
// by the window's rule, finite and not a tiny one that reads as 0. Blanks
// around it are allowed, since they change nothing.
bool IsPlainNumber(std::string_view text);

// For each field read whose text is no plain number, how the window reads it:
// `Manning's n: "2,5" read as 2`, the text quoted short on one line as every
// message quotes one (QuotedText). Empty when every text is plain.
std::vector<std::string> ReadingLines(const CalculatorSheet& sheet);

// Keeps what the last Calculate found, for as long as the case it found it
// for is what the window holds.
class DetailsTracker {
 public:
  // Right after Calculate returns, with the sheet as it left it.
  void Calculated(const CalculatorSheet& sheet, const CalculationOutcome& outcome);
  // The details of what the sheet holds now, compared with the last
  // Calculate while its case is unchanged; a depth search's comparison reads
  // "Calculate to compare" otherwise. The inputs they repeat keep the texts
  // they were typed as.
  FlowDetails Details(const CalculatorSheet& sheet) const;
  // Whether a Calculate has run and the Given fields are still those it
  // read: the window's result fields then show what the sheet holds.
  bool Current(const CalculatorSheet& sheet) const;
  // The search to compare with, while the sheet holds the case it was for.
  std::optional<WindowSearch> SearchFor(const FlowCase& flow_case) const;

 private:
  std::optional<FlowCase> case_;
  WindowSearch search_;
};

}  // namespace calc
