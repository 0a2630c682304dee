#include "ui/deferred_parts.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <utility>

#include "ui/layout_table.h"

namespace ui {

DeferredParts::DeferredParts(QWidget* window, Controls& controls, PartBuilt built)
    : QObject(window), window_(window), controls_(controls), built_(std::move(built)) {
  for (const auto& [row, widget] : controls_.all) {
    if ((row.flags & kBuiltWhenShown) == 0) continue;
    waiting_.push_back({widget, ControlsHeldBy(row.name)});
    widget->installEventFilter(this);
  }
  // A container comes into view as it is shown, or as the window grows over
  // it: the point grid lies beyond the right edge of the narrow window.
  window_->installEventFilter(this);
}

bool DeferredParts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show || (watched == window_ && event->type() == QEvent::Resize)) {
    BuildWhatIsInView();
  }
  return QObject::eventFilter(watched, event);
}

bool DeferredParts::InView(const QWidget* container) const {
  if (!container->isVisible()) return false;
  const QRect area(container->mapTo(window_, QPoint(0, 0)), container->size());
  return window_->rect().intersects(area);
}

void DeferredParts::BuildWhatIsInView() {
  for (std::size_t i = 0; i < waiting_.size();) {
    const Waiting part = waiting_[i];
    if (!InView(part.container)) {
      ++i;
      continue;
    }
    part.container->removeEventFilter(this);
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    const std::vector<BuiltControl> built = BuildControls(window_, part.rows, controls_);
    built_(built);
  }
  if (waiting_.empty()) window_->removeEventFilter(this);
}

}  // namespace ui
