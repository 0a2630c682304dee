#pragma once

#include <QObject>
#include <functional>
#include <span>
#include <vector>

#include "ui/controls.h"

class QWidget;

namespace ui {

// The controls that a container built when shown holds (the other sketches
// and their fields, the point grid, the other formula panels), built when the
// container first comes into view: shown, and inside the window's client
// area. Until then what is out of view costs nothing, at start-up above all.
class DeferredParts : public QObject {
  Q_OBJECT

 public:
  // Told of each part as soon as it is built, before it is drawn.
  using PartBuilt = std::function<void(std::span<const BuiltControl>)>;

  // Watches the containers that the controls hold already.
  DeferredParts(QWidget* window, Controls& controls, PartBuilt built);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InView(const QWidget* container) const;
  void BuildWhatIsInView();

  QWidget* window_;
  Controls& controls_;
  PartBuilt built_;
  struct Waiting {
    QWidget* container;
    std::span<const ControlRow> rows;
  };
  std::vector<Waiting> waiting_;
};

}  // namespace ui
