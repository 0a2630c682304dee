#include "ui/details_placement.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

long long Covered(const QRect& window, const QRect& main) {
  const QRect both = window.intersected(main);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QRect PlaceBeside(const QRect& main, QSize outer, const QRect& available) {
  const QSize size = outer.boundedTo(available.size());
  // The lowest and highest top-left corner that keeps the window on the area.
  const QPoint lowest = available.topLeft();
  const QPoint highest(available.right() - size.width() + 1,
                       available.bottom() - size.height() + 1);
  const int level = std::clamp(main.top(), lowest.y(), highest.y());

  const int right = main.right() + 1;
  if (right <= highest.x()) return {QPoint(right, level), size};
  const int left = main.left() - size.width();
  if (left >= lowest.x()) return {QPoint(left, level), size};

  // Against an edge or a corner of the area, and level with the main window
  // where it can be: one of these covers the least of it.
  const std::array<int, 2> xs = {lowest.x(), highest.x()};
  const std::array<int, 3> ys = {level, lowest.y(), highest.y()};
  QRect best;
  long long least = -1;
  for (int y : ys) {
    for (int x : xs) {
      const QRect candidate(QPoint(x, y), size);
      const long long covered = Covered(candidate, main);
      if (least < 0 || covered < least) {
        least = covered;
        best = candidate;
      }
    }
  }
  return best;
}

}  // namespace ui
