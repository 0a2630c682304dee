#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "drawing/plot_axis.h"
#include "drawing/plot_colors.h"
#include "drawing/plot_export.h"

namespace {

using drawing::AxisSide;
using drawing::PlotAxis;

const QRectF kArea(0, 0, 800, 500);
const QRectF kBox(100, 100, 600, 300);

// Values from `low` at one end of the box to `high` at the other.
std::function<qreal(double)> Along(double from, double to, double low, double high) {
  return [=](double value) { return from + (value - low) / (high - low) * (to - from); };
}

// Ticks that reach past the ends of their axes, as round ticks do; the top
// axis a second quantity with no grid of its own.
std::vector<PlotAxis> Axes(const drawing::PlotColors& colors) {
  return {
      {AxisSide::kBottom, "Across", colors.text, drawing::RoundTicks(10, 17.3, 8), 10, 17.3, true,
       Along(kBox.left(), kBox.right(), 10, 17.3)},
      {AxisSide::kTop, "Along the top", colors.velocity, drawing::RoundTicks(0, 1, 3), 0, 1, false,
       Along(kBox.left(), kBox.right(), 0, 1)},
      {AxisSide::kLeft, "Up", colors.text, drawing::RoundTicks(100, 350, 4), 100, 350, true,
       Along(kBox.bottom(), kBox.top(), 100, 350)},
  };
}

QFont Font() {
  QFont font;
  font.setPointSizeF(9);
  return font;
}

// Where each text of the drawn axes starts.
std::map<QString, QPointF> TextsOf(const QByteArray& svg) {
  std::map<QString, QPointF> texts;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"text") continue;
    const QPointF at(reader.attributes().value("x").toDouble(),
                     reader.attributes().value("y").toDouble());
    texts[reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed()] = at;
  }
  return texts;
}

TEST(PlotAxis, LabelsTheTicksWithinItsEndsOutsideTheFrameOnItsSide) {
  const drawing::PlotColors colors = drawing::PlotColors::ForPaper();
  const std::vector<PlotAxis> axes = Axes(colors);
  const auto texts = TextsOf(drawing::PlotSvg(
      [&](QPainter& painter, const QRectF& area) {
        painter.setFont(Font());
        drawing::DrawAxes(painter, area, kBox, axes, QFontMetricsF(Font()), colors);
      },
      kArea.size().toSize(), "Axes"));
  // 18 and 400 are ticks beyond the ends.
  for (const char* beyond : {"18", "400"}) EXPECT_EQ(texts.count(beyond), 0u) << beyond;
  for (const char* label : {"10", "12", "14", "16"}) {
    ASSERT_EQ(texts.count(label), 1u) << label;
    EXPECT_GT(texts.at(label).y(), kBox.bottom()) << label;
  }
  for (const char* label : {"0.0", "0.5", "1.0"}) {
    ASSERT_EQ(texts.count(label), 1u) << label;
    EXPECT_LT(texts.at(label).y(), kBox.top()) << label;
  }
  for (const char* label : {"100", "200", "300"}) {
    ASSERT_EQ(texts.count(label), 1u) << label;
    EXPECT_LT(texts.at(label).x(), kBox.left()) << label;
  }
  // Each title beyond its labels: below, above, and turned at the left.
  ASSERT_EQ(texts.count("Across"), 1u);
  EXPECT_GT(texts.at("Across").y(), texts.at("10").y());
  ASSERT_EQ(texts.count("Along the top"), 1u);
  EXPECT_LT(texts.at("Along the top").y(), texts.at("0.5").y());
  EXPECT_EQ(texts.count("Up"), 1u);
}

TEST(PlotAxis, GridsTheTicksWithinItsEndsOfTheGriddedAxesOnly) {
  drawing::PlotColors colors = drawing::PlotColors::ForPaper();
  colors.grid = Qt::red;
  const std::vector<PlotAxis> axes = Axes(colors);
  QImage image(kArea.size().toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    drawing::DrawGrid(painter, kBox, axes, colors);
  }
  // Runs of grid along a line: across the frame's middle height, and up its
  // left quarter, between the lines the other way.
  const auto runs = [&](bool across) {
    int count = 0;
    bool in_run = false;
    const int length = across ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
      const QColor pixel = across ? image.pixelColor(i, 230) : image.pixelColor(130, i);
      const bool grid = pixel == QColor(Qt::red);
      count += grid && !in_run;
      in_run = grid;
    }
    return count;
  };
  // 10, 12, 14 and 16 across, not 18 nor the top axis' ticks; 100, 200 and
  // 300 up, not 400.
  EXPECT_EQ(runs(true), 4);
  EXPECT_EQ(runs(false), 3);
}

}  // namespace
