#pragma once

#include <QRect>
#include <QSize>

namespace ui {

// Where a window goes beside the main window's frame `main`, wholly inside
// the screen's `available` area, level with the main window's top as far as
// the area allows; all outer rectangles, frames included. In turn:
// - at its `wanted` size, to the main window's right, else to its left;
// - narrower, no narrower than `least_width`, on the side with the more room;
// - that narrow over the main window, wherever it covers the least
//   of it and nothing of `keep_clear` (the main window's Calculate and Exit);
// - where even that cannot be, at the left of the area, over the side of the
//   main window away from its buttons.
// Its height is cut only to the area's.
QRect PlaceBeside(const QRect& main, const QRect& keep_clear, QSize wanted, int least_width,
                  const QRect& available);

}  // namespace ui
