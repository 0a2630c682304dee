#pragma once

#include <QRect>
#include <QSize>

namespace ui {

// Where a window of outer size `outer` goes beside the main window's frame
// `main`, wholly inside the screen's `available` area: to its right, else to
// its left, level with its top as far as the screen allows; where neither
// side has room, wherever inside the area it covers the least of the main
// window. A window larger than the area is cut to it. Gives the outer
// rectangle, frame included.
QRect PlaceBeside(const QRect& main, QSize outer, const QRect& available);

}  // namespace ui
