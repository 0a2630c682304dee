#pragma once

#include <array>
#include <cmath>

#include "hydraulics/section_geometry.h"

// The natural section of seven surveyed points, over the rounding policies of
// section_geometry.h. The points are moved so that the lowest one is the
// origin, a vertical wall 100 ft high stands above each end point, each bank
// is walked from its outer end to the first point at or below the water
// surface, and the section is summed as a fan of triangles from the water
// surface above the lowest point.
namespace calc {

// Entries 1 to 7 are the surveyed points, left bank to right bank; entries 0
// and 8 are the tops of the walls.
template <class Value>
using SectionPoints = std::array<Value, 9>;

inline constexpr int kFirstSurveyedPoint = 1;
inline constexpr int kLastSurveyedPoint = 7;
inline constexpr double kBankWallHeight = 100.0;  // ft above each end point

// The index of the lowest point, the first of equals.
template <class Value>
int LowestSurveyedPoint(const SectionPoints<Value>& elevations) {
  constexpr Value kNoPointYet = 99999;  // where the search for the lowest point starts
  Value lowest = kNoPointYet;
  int m = 0;
  for (int k = kFirstSurveyedPoint; k <= kLastSurveyedPoint; ++k) {
    if (elevations[k] < lowest) {
      lowest = elevations[k];
      m = k;
    }
  }
  if (m != 0) return m;
  // Every elevation is 99999 ft or more: the section still has a lowest point.
  m = kFirstSurveyedPoint;
  for (int k = kFirstSurveyedPoint + 1; k <= kLastSurveyedPoint; ++k) {
    if (elevations[k] < elevations[m]) m = k;
  }
  return m;
}

namespace section_detail {

template <class Policy, class Value>
void MoveOriginAndBuildWalls(const Policy& policy, SectionPoints<Value>& x, SectionPoints<Value>& y,
                             int m) {
  constexpr Checked move{StopReason::SurveyedPoints};
  const double lowest_x = x[m];
  const double lowest_y = y[m];
  for (int k = kFirstSurveyedPoint; k <= kLastSurveyedPoint; ++k) {
    x[k] = policy.Keep(move, x[k] - lowest_x);
    y[k] = policy.Keep(move, y[k] - lowest_y);
  }
  x[0] = x[kFirstSurveyedPoint];
  y[0] = policy.Keep(move, y[kFirstSurveyedPoint] + kBankWallHeight);
  x[8] = x[kLastSurveyedPoint];
  y[8] = policy.Keep(move, y[kLastSurveyedPoint] + kBankWallHeight);
}

// Point `above` lies above the water and point `below` at or under it: moves
// point `above` down its segment to where the segment meets the surface.
template <class Policy, class Value>
void CutAtWaterline(const Policy& policy, SectionPoints<Value>& x, SectionPoints<Value>& y,
                    int below, int above, Value w) {
  constexpr Checked cut{StopReason::Waterline};
  const double xb = x[below], yb = y[below];
  const double t = cut.Div(yb - w, yb - y[above], Operand::SurveyedPoint);
  x[above] = policy.Keep(cut, xb + cut.Finite(t * (x[above] - xb)));
  y[above] = w;
}

// Adds the triangle (0, w), point a, point b to the area and the segment from
// a to b to the wetted perimeter.
template <class Policy, class Value>
void AddSegment(const Policy& policy, const SectionPoints<Value>& x, const SectionPoints<Value>& y,
                int a, int b, Value w, Section<Value>& out) {
  const double xa = x[a], ya = y[a];
  const double xb = x[b], yb = y[b];
  const double triangle = std::fabs((-xa * w + xb * w) + (xa * yb - ya * xb)) / 2.0;
  out.area = policy.Keep(kArea, kArea.Finite(out.area + triangle));
  const double dx = xa - xb, dy = ya - yb;
  out.wetted_perimeter = policy.Keep(
      kPerimeter, kPerimeter.Finite(out.wetted_perimeter + std::sqrt(dx * dx + dy * dy)));
}

}  // namespace section_detail

// The section of the surveyed points (entries 1 to 7 of `x` and `y`) filled
// to `depth` above the lowest one. Leaves the moved points in `x` and `y`,
// with the walls in entries 0 and 8 and the waterline points written in.
template <class Policy, class Value = typename Policy::Value>
void IrregularSection(const Policy& policy, SectionPoints<Value>& x, SectionPoints<Value>& y,
                      Value depth, Section<Value>& out) {
  using namespace section_detail;
  const int m = LowestSurveyedPoint(y);
  MoveOriginAndBuildWalls(policy, x, y, m);
  const Value w = depth;

  int left = kFirstSurveyedPoint;
  for (int j = kFirstSurveyedPoint; j <= m; ++j) {
    if (y[j] == w) {
      left = j;
      break;
    }
    if (y[j] < w) {
      left = j - 1;
      CutAtWaterline(policy, x, y, j, j - 1, w);
      break;
    }
  }
  y[left] = w;
  out.top_width = std::fabs(x[left]);
  out.area = 0;
  out.wetted_perimeter = 0;
  for (int k = left + 1; k <= m; ++k) AddSegment(policy, x, y, k - 1, k, w, out);

  int right = kLastSurveyedPoint;
  for (int j = kLastSurveyedPoint; j >= m; --j) {
    if (y[j] == w) {
      right = j;
      break;
    }
    if (y[j] < w) {
      right = j + 1;
      CutAtWaterline(policy, x, y, j, j + 1, w);
      break;
    }
  }
  y[right] = w;
  out.top_width = policy.Keep(kTopWidth, std::fabs(x[right]) + static_cast<double>(out.top_width));
  for (int k = right - 1; k >= m; --k) AddSegment(policy, x, y, k + 1, k, w, out);

  KeepHydraulicRadius(policy, out);
}

}  // namespace calc
