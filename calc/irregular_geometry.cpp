#include "calc/irregular_geometry.h"

#include <cmath>

#include "calc/checked_arithmetic.h"

// The points are moved so that the lowest one is the origin, a vertical wall
// 100 ft high stands above each end point, each bank is walked from its outer
// end to the first point at or below the water surface, and the section is
// summed as a fan of triangles from the water surface above the lowest point.
// Entries 0 and 8 of the point arrays are the tops of the walls.
namespace calc {
namespace {

constexpr float kNoPointYet = 99999.0f;  // where the search for the lowest point starts
constexpr double kWallHeight = 100.0;
constexpr int kFirst = 1;
constexpr int kLast = 7;

constexpr Checked kArea{StopReason::Area};
constexpr Checked kPerimeter{StopReason::WettedPerimeter};
constexpr Checked kRadius{StopReason::HydraulicRadius};
constexpr Checked kTopWidth{StopReason::TopWidth};

// The index of the lowest point, the first of equals.
int LowestPoint(const CalculatorSheet& s) {
  float lowest = kNoPointYet;
  int m = 0;
  for (int k = kFirst; k <= kLast; ++k) {
    if (s.PointY[k] < lowest) {
      lowest = s.PointY[k];
      m = k;
    }
  }
  if (m != 0) return m;
  // Every elevation is 99999 ft or more: the section still has a lowest point.
  m = kFirst;
  for (int k = kFirst + 1; k <= kLast; ++k) {
    if (s.PointY[k] < s.PointY[m]) m = k;
  }
  return m;
}

void ReadPoints(CalculatorSheet& s) {
  for (int k = kFirst; k <= kLast; ++k) {
    s.PointX[k] = s.ReadSingle(txtX(k), StopReason::ReadPoint);
    s.PointY[k] = s.ReadSingle(txtY(k), StopReason::ReadPoint);
  }
}

void MoveOriginAndBuildWalls(CalculatorSheet& s, int m) {
  constexpr Checked move{StopReason::SurveyedPoints};
  const double lowest_x = s.PointX[m];
  const double lowest_y = s.PointY[m];
  for (int k = kFirst; k <= kLast; ++k) {
    s.PointX[k] = move.Store(s.PointX[k] - lowest_x);
    s.PointY[k] = move.Store(s.PointY[k] - lowest_y);
  }
  s.PointX[0] = s.PointX[kFirst];
  s.PointY[0] = move.Store(s.PointY[kFirst] + kWallHeight);
  s.PointX[8] = s.PointX[kLast];
  s.PointY[8] = move.Store(s.PointY[kLast] + kWallHeight);
}

// Point `above` lies above the water and point `below` at or under it: moves
// point `above` down its segment to where the segment meets the surface.
void CutAtWaterline(CalculatorSheet& s, int below, int above, float w) {
  constexpr Checked cut{StopReason::Waterline};
  const double xb = s.PointX[below], yb = s.PointY[below];
  const double t = cut.Div(yb - w, yb - s.PointY[above], Operand::SurveyedPoint);
  s.PointX[above] = cut.Store(xb + cut.Finite(t * (s.PointX[above] - xb)));
  s.PointY[above] = w;
}

// Adds the triangle (0, w), point a, point b to the area and the segment from
// a to b to the wetted perimeter.
void AddSegment(CalculatorSheet& s, int a, int b, float w) {
  const double xa = s.PointX[a], ya = s.PointY[a];
  const double xb = s.PointX[b], yb = s.PointY[b];
  const double triangle = std::fabs((-xa * w + xb * w) + (xa * yb - ya * xb)) / 2.0;
  s.Area = kArea.Store(kArea.Finite(s.Area + triangle));
  const double dx = xa - xb, dy = ya - yb;
  s.WettedPerimeter =
      kPerimeter.Store(kPerimeter.Finite(s.WettedPerimeter + std::sqrt(dx * dx + dy * dy)));
}

}  // namespace

void IrregularGeometry(CalculatorSheet& s) {
  ReadPoints(s);
  const int m = LowestPoint(s);
  MoveOriginAndBuildWalls(s, m);
  const float w = s.Depth;

  int left = kFirst;
  for (int j = kFirst; j <= m; ++j) {
    if (s.PointY[j] == w) {
      left = j;
      break;
    }
    if (s.PointY[j] < w) {
      left = j - 1;
      CutAtWaterline(s, j, j - 1, w);
      break;
    }
  }
  s.PointY[left] = w;
  s.TopWidth = std::fabs(s.PointX[left]);
  s.Area = 0;
  s.WettedPerimeter = 0;
  for (int k = left + 1; k <= m; ++k) AddSegment(s, k - 1, k, w);

  int right = kLast;
  for (int j = kLast; j >= m; --j) {
    if (s.PointY[j] == w) {
      right = j;
      break;
    }
    if (s.PointY[j] < w) {
      right = j + 1;
      CutAtWaterline(s, j, j + 1, w);
      break;
    }
  }
  s.PointY[right] = w;
  s.TopWidth = kTopWidth.Store(std::fabs(s.PointX[right]) + static_cast<double>(s.TopWidth));
  for (int k = right - 1; k >= m; --k) AddSegment(s, k + 1, k, w);

  s.HydraulicRadius =
      kRadius.Store(kRadius.Div(s.Area, s.WettedPerimeter, Operand::WettedPerimeter));
}

}  // namespace calc
