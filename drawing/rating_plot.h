#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <string>

#include "drawing/plot_colors.h"
#include "hydraulics/flow_details.h"
#include "hydraulics/rating.h"

class QPainter;

namespace drawing {

// The rating curve: depth up, discharge along the bottom axis and velocity
// along the top, the n band shaded, the critical-flow curve, the current
// point and, where the user points, a readout of depth, discharge and
// velocity.
struct RatingPlot {
  std::optional<calc::RatingBasis> basis;
  std::string reason;  // why there is no rating, where there is no basis
  calc::RatingCurve curve;
  std::optional<calc::RatingPoint> current;  // at the details' depth
  std::optional<calc::RatingPoint> readout;  // at the pointer, or the arrow keys' depth
};
// The rating of a case's basis, worked out once for its details; no curve,
// and the outcome's reason, where it has no basis.
RatingPlot RatingPlotOf(const calc::RatingBasisOutcome& resolved,
                        double band_share = calc::kDefaultBandShare);
// The readout at a depth, clamped to the plot's range.
void SetReadout(RatingPlot& plot, double depth);

// Where the axes of a rating plot fall in a rectangle, so that a widget maps
// the pointer to a depth and the arrow keys move by a pixel's depth.
struct RatingFrame {
  QRectF plot_area;          // inside the axes
  double depth_top = 1;      // ft at the top of the plot area
  double discharge_end = 1;  // cu ft/s at the right
  double velocity_end = 1;   // ft/s at the right, on the top axis
  double DepthAt(double y) const;
  double YOf(double depth) const;
  double XOfDischarge(double discharge) const;
  double XOfVelocity(double velocity) const;
};
RatingFrame RatingFrameOf(const QRectF& area, const RatingPlot& plot, const QFont& font);

// Laid out as RatingFrameOf gives, by the font as the screen measures it
// (see DrawSectionPlot).
void DrawRatingPlot(QPainter& painter, const QRectF& area, const RatingPlot& plot,
                    const PlotColors& colors, const QFont& font);

}  // namespace drawing
