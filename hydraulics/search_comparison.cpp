#include "hydraulics/search_comparison.h"

#include <cmath>

#include "text/number_text.h"

namespace calc {
namespace {

// The march's last step halves past a change of sign, so the root it closed
// in on lies within two of its steps of the depth it shows.
constexpr double kStepsToRoot = 2;

double RootNearest(float window_depth, float last_step, std::span<const double> roots,
                   bool& in_bracket) {
  const double reach = kStepsToRoot * last_step;
  double nearest = roots.front();
  for (double root : roots) {
    if (std::fabs(root - window_depth) < std::fabs(nearest - window_depth)) nearest = root;
  }
  // A single root is the one the march looked for, however far it stopped.
  in_bracket = roots.size() == 1 || std::fabs(nearest - window_depth) <= reach;
  return in_bracket ? nearest : roots.front();
}

}  // namespace

std::string DetailNumber(double value) {
  std::string text = FormatNumber(value, kSingleDigits);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

SearchComparison CompareWithWindow(const WindowSearch& window, std::span<const double> roots,
                                   const std::string& why_none,
                                   std::optional<double> exact_diameter) {
  SearchComparison comparison;
  if (!window.ok) {
    comparison.words = window.stop_message;
    return comparison;
  }
  comparison.window_depth = window.depth;
  if (roots.empty()) {
    comparison.words = "The window shows a depth of " + DetailNumber(window.depth) +
                       " ft, but there is no exact normal depth to compare: " + why_none;
    return comparison;
  }
  bool in_bracket = true;
  const double exact = RootNearest(window.depth, window.last_step, roots, in_bracket);
  comparison.exact_depth = exact;
  comparison.difference = static_cast<double>(window.depth) - exact;

  std::string words;
  if (exact_diameter) {
    comparison.window_diameter = window.diameter;
    comparison.exact_diameter = *exact_diameter;
    words = "The window sizes a pipe of " + DetailNumber(window.diameter) +
            " ft diameter; the exact pipe is " + DetailNumber(*exact_diameter) + " ft. ";
  }
  const std::string both =
      DetailNumber(window.depth) + " ft against the exact " + DetailNumber(exact) + " ft";
  if (std::fabs(*comparison.difference) > kComparisonTolerance) {
    words += "The window's depth differs from the exact normal depth: " + both + ", " +
             DetailNumber(std::fabs(*comparison.difference)) + " ft apart.";
  } else {
    words +=
        "The window's depth agrees with the exact normal depth to within 0.002 ft: " + both + ".";
  }
  if (!in_bracket) {
    words += " No exact depth lies where the window's search closed in, so the lowest is shown.";
  }
  comparison.words = std::move(words);
  return comparison;
}

}  // namespace calc
