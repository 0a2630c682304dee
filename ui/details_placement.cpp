#include "ui/details_placement.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

long long Covered(const QRect& window, const QRect& main) {
  const QRect both = window.intersected(main);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// The top that keeps a window `height` high on the area, as near `top` as
// can be.
int LevelOn(const QRect& available, int height, int top) {
  return std::clamp(top, available.top(), available.bottom() - height + 1);
}

}  // namespace

QRect PlaceBeside(const QRect& main, const QRect& keep_clear, QSize wanted, int least_width,
                  const QRect& available) {
  const QSize size = wanted.boundedTo(available.size());
  least_width = std::min(least_width, size.width());
  const int level = LevelOn(available, size.height(), main.top());

  const int right_room = available.right() - main.right();
  const int left_room = main.left() - available.left();
  if (right_room >= size.width()) return {QPoint(main.right() + 1, level), size};
  if (left_room >= size.width()) return {QPoint(main.left() - size.width(), level), size};
  // Narrower beside it, rather than over its buttons.
  if (std::max(right_room, left_room) >= least_width) {
    if (right_room >= left_room) {
      return {QPoint(main.right() + 1, level), QSize(right_room, size.height())};
    }
    return {QPoint(available.left(), level), QSize(left_room, size.height())};
  }

  // Over the main window, as narrow as it may be but as high as wanted:
  // against an edge or a corner of the area, and level with it where it can
  // be, one of these covers the least of it.
  const QSize narrow(least_width, size.height());
  const std::array<int, 2> xs = {available.left(), available.right() - narrow.width() + 1};
  const std::array<int, 3> ys = {level, available.top(), available.bottom() - narrow.height() + 1};
  QRect best;
  long long least_covered = -1;
  for (int y : ys) {
    for (int x : xs) {
      const QRect candidate(QPoint(x, y), narrow);
      if (candidate.intersects(keep_clear)) continue;
      const long long covered = Covered(candidate, main);
      if (least_covered < 0 || covered < least_covered) {
        least_covered = covered;
        best = candidate;
      }
    }
  }
  if (least_covered >= 0) return best;
  return {QPoint(available.left(), level), narrow};
}

}  // namespace ui
