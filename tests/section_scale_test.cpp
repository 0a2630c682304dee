#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "drawing/section_scale.h"

namespace {

struct ScaleCase {
  const char* name;
  double width, height;  // ft
  bool closed;
  double room_across, room_up;  // pixels
  int scale;
};

TEST(VerticalScale, IsTheLargestRoundFactorThatFitsASectionMoreThanFourTimesAsWide) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const ScaleCase cases[] = {
      // 40 ft by 1: at 20 its view is 43.2 ft across and 23.6 up, at 50
      // 44 across and 57 up.
      {"wide ditch", 40, 1, false, 600, 400, 20},
      {"wide ditch in a flat frame", 40, 1, false, 600, 150, 5},
      {"wide ditch in a tall frame", 40, 1, false, 400, 600, 50},
      {"stream 150 ft wide and 8 ft high", 150, 8, false, 600, 400, 10},
      {"pipe", 2, 2, true, 600, 400, 1},
      {"square", 10, 10, false, 600, 400, 1},
      {"deep", 2, 10, false, 600, 400, 1},
      {"four times as wide", 40, 10, false, 600, 400, 1},
      {"just over four times", 40.1, 10, false, 600, 400, 2},
      // 2 would be 2.36 ft up for 4.43 across: more than the frame's 0.13.
      {"wide, but no factor fits", 4.1, 1, false, 600, 80, 1},
      {"no frame", 40, 1, false, 0, 400, 1},
      {"no height", 40, kNaN, false, 600, 400, 1},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int scale =
        drawing::VerticalScaleOf(c.width, c.height, c.closed, c.room_across, c.room_up);
    EXPECT_EQ(scale, c.scale);
    if (scale == 1 || !std::isfinite(c.height)) continue;
    // It fits, as wide as the frame, and the next round factor would not.
    const drawing::SectionView view = drawing::ViewOf(c.width, c.height, c.closed, scale);
    EXPECT_LE(view.up / view.across, c.room_up / c.room_across);
    const int next = std::to_string(scale)[0] == '2' ? scale / 2 * 5 : scale * 2;
    const drawing::SectionView larger = drawing::ViewOf(c.width, c.height, c.closed, next);
    EXPECT_GT(larger.up / larger.across, c.room_up / c.room_across);
  }
}

TEST(VerticalScale, AVeryFlatSectionStopsAtTheLastFactor) {
  EXPECT_EQ(drawing::VerticalScaleOf(1e6, 1e-9, false, 600, 400), 500'000'000);
}

TEST(VerticalScale, TheHeightCaptionStatesIt) {
  EXPECT_EQ(drawing::HeightCaption(1), "Height above the lowest point (ft)");
  EXPECT_EQ(drawing::HeightCaption(2), "Height (ft), vertical scale \u00d7 2");
  EXPECT_EQ(drawing::HeightCaption(100), "Height (ft), vertical scale \u00d7 100");
}

}  // namespace
