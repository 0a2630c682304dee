#pragma once

#include <QFont>
#include <QRectF>
#include <optional>
#include <string>

#include "drawing/plot_colors.h"
#include "hydraulics/flow_details.h"
#include "hydraulics/rating.h"
#include "hydraulics/section_outline.h"

class QPainter;

namespace drawing {

// The section drawn to scale, equal scales on both axes, with the water at
// the details' depth, the normal and critical depths as labelled lines and
// the top width marked.
struct SectionPlot {
  calc::SectionOutline outline;
  calc::WaterSurface water;  // at `depth`
  std::optional<double> depth;
  std::optional<double> normal_depth;
  std::optional<double> critical_depth;
  std::optional<double> top_width;
  std::string reason;  // why nothing is drawn, where the section has no outline
};
// The section the details use, from its rating basis or, without one, from
// the outcome's section, at the details' depth: the pipe sized by a depth
// search is drawn at the diameter the details found.
SectionPlot SectionPlotOf(const calc::RatingBasisOutcome& resolved,
                          const calc::FlowDetails& details);

// Lays the plot out by QFontMetricsF(font), the font as the screen measures
// it, in the painter's logical pixels; on a device of another resolution (a
// PDF page) scale the painter to screen pixels and the plot keeps its look.
void DrawSectionPlot(QPainter& painter, const QRectF& area, const SectionPlot& plot,
                     const PlotColors& colors, const QFont& font);

}  // namespace drawing
