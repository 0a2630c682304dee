#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include "ui/details_placement.h"

// Where the details window goes beside the main window, on screens of many
// sizes: beside it where there is room, narrower beside it where there is
// less, and over the side of it away from its Calculate and Exit where there
// is none.
namespace {

// The main window as it opens, 575 x 573, and its Calculate and Exit.
constexpr QSize kMain(575, 573);
QRect MainAt(int x, int y) { return {QPoint(x, y), kMain}; }
QRect ButtonsOf(const QRect& main) { return {main.topLeft() + QPoint(482, 300), QSize(87, 89)}; }

// A plot's tab: 640 wide and as high as the main window, 520 wide at least.
constexpr QSize kWanted(640, 573);
constexpr int kLeastWidth = 520;

struct ScreenCase {
  const char* name;
  QRect available;
  QRect main;
  QRect placed;
};

TEST(DetailsPlacement, KeepsClearOfTheButtonsOnEveryScreen) {
  const ScreenCase cases[] = {
      {"1920 x 1080, the main window centred: beside it", QRect(0, 0, 1920, 1080), MainAt(672, 253),
       QRect(1247, 253, 640, 573)},
      {"1600 x 1200, the main window against the right edge: on its left", QRect(0, 0, 1600, 1200),
       MainAt(1025, 100), QRect(385, 100, 640, 573)},
      {"1180 x 900, the main window at the left: narrower beside it", QRect(0, 0, 1180, 900),
       MainAt(0, 0), QRect(575, 0, 605, 573)},
      {"1600 x 1200 under a panel, the main window centred: over 7 px of its edge, above its "
       "buttons",
       QRect(0, 30, 1600, 1170), MainAt(512, 313), QRect(1080, 30, 520, 573)},
      {"1280 x 1024, the main window centred: low over its sketch", QRect(0, 0, 1280, 1024),
       MainAt(352, 225), QRect(0, 451, 520, 573)},
      {"1366 x 600, the main window centred: over its sketch, at the top", QRect(0, 0, 1366, 600),
       MainAt(395, 20), QRect(0, 0, 520, 573)},
      {"1080 x 1920 on end, the main window at the top: beneath it", QRect(0, 0, 1080, 1920),
       MainAt(252, 0), QRect(0, 1347, 520, 573)},
      {"800 x 600, no room but over the buttons: over the sketch side", QRect(0, 0, 800, 600),
       MainAt(0, 0), QRect(0, 0, 520, 573)},
      {"600 x 400, smaller than the window: cut to the screen", QRect(0, 0, 600, 400), MainAt(0, 0),
       QRect(0, 0, 520, 400)},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect buttons = ButtonsOf(c.main);
    const QRect placed = ui::PlaceBeside(c.main, buttons, kWanted, kLeastWidth, c.available);
    EXPECT_EQ(placed, c.placed) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                << placed.height();
    EXPECT_TRUE(c.available.contains(placed));
    EXPECT_GE(placed.width(), std::min(kLeastWidth, c.available.width()));
    // The buttons stay clear wherever a window of the least width beside
    // them leaves them so.
    const bool room_beside_them = buttons.left() - c.available.left() >= kLeastWidth ||
                                  c.available.right() - buttons.right() >= kLeastWidth;
    EXPECT_EQ(placed.intersects(buttons), !room_beside_them);
  }
}

TEST(DetailsPlacement, ANarrowWindowIsNotWidened) {
  // The details' own tab, 350 wide, opens beside the main window at its own
  // size where it fits, and over the sketch at its own size where it does not.
  const QSize details(350, 573);
  const QRect main = MainAt(352, 225);
  EXPECT_EQ(ui::PlaceBeside(main, ButtonsOf(main), details, 350, QRect(0, 0, 1280, 1024)),
            QRect(927, 225, 350, 573));
  const QRect wide_main = MainAt(200, 0);
  EXPECT_EQ(ui::PlaceBeside(wide_main, ButtonsOf(wide_main), details, 350, QRect(0, 0, 1000, 700)),
            QRect(0, 127, 350, 573));
}

}  // namespace
