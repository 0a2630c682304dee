#include "drawing/label_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace drawing {

QString ShortNumber(double value) {
  if (!std::isfinite(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-");
  char text[64];
  std::to_chars_result written{};
  if (std::abs(value) >= 1e4 && std::abs(value) < 1e15) {
    written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0);
  } else {
    // "general" drops trailing zeros and switches to an exponent only for
    // values too small or large for a plot's labels to reach in practice.
    written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
  }
  std::string label(text, written.ptr);
  if (label.front() == '-' && label.find_first_not_of("0.", 1) == std::string::npos) {
    label.erase(0, 1);
  }
  return QString::fromStdString(label);
}

}  // namespace drawing
