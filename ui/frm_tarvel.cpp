/*
 * Sets up the calculator's window: builds the controls needed at the start, binds them to the
 * sheet, and takes in each later part through AddPart, the callback given to DeferredParts. A part
 * goes through the same steps as the first controls: description, binding, tab order, details and
 * reading ahead. Connect leads the binding's signals to the window's reactions.
 */
#include "ui/frm_tarvel.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/accessibility.h"
#include "ui/binding.h"
#include "ui/deferred_parts.h"
#include "ui/details_controller.h"
#include "ui/formula_view.h"
#include "ui/outer_size.h"
#include "ui/widgets.h"

namespace ui {

frmTarvel::frmTarvel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmTarvel"));
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setAutoFillBackground(true);
  InstallAccessibility();
  // Must come before the binding, the tab order and the details, which all work on controls_.
  BuildControls(this, StartControls(), controls_);
  DescribeControls(controls_.all);
  binding_ = std::make_unique<SheetBinding>(sheet_, controls_);
  tab_order_.Apply(controls_);
  tab_order_.FocusFirst();
  new DeferredParts(this, controls_, [this](std::span<const BuiltControl> part) { AddPart(part); });
  outer_size_ = new OuterSize(this);
  details_ = new DetailsController(this, sheet_, *binding_);
  details_->Watch(controls_.all);
  Connect();
  Load();
  CentreOnScreen();
  ReadAhead(controls_.all);
}

frmTarvel::~frmTarvel() = default;

QSize frmTarvel::WantedOuterSize() const { return outer_size_->Wanted(); }

void frmTarvel::AddPart(std::span<const BuiltControl> part) {
  DescribeControls(part);
  binding_->Bind(part);
  // The order runs across old and new controls alike, so it is applied to the whole set, not to
  // the part.
  tab_order_.Apply(controls_);
  details_->Watch(part);
  ReadAhead(part);
}

void frmTarvel::ReadAhead(std::span<const BuiltControl> controls) const {
  // The pictures and formulas in view are read on other cores while the
  // window is put on the screen and its other controls are drawn: a part
  // comes into view just before it is first drawn.
  for (const BuiltControl& built : controls) {
    // The constructor gets here before the window is shown, when isVisible() would be false for
    // every control; isVisibleTo asks whether the control would show along with the window.
    if (!built.widget->isVisibleTo(this)) continue;
    if (auto* picture = qobject_cast<PictureBox*>(built.widget)) picture->DecodeAhead();
    if (auto* formula = qobject_cast<FormulaView*>(built.widget)) formula->LoadAhead();
  }
}

bool frmTarvel::focusNextPrevChild(bool next) {
  // The stops have to be up to date before Qt picks the next widget.
  tab_order_.RefreshStops();
  return QWidget::focusNextPrevChild(next);
}

void frmTarvel::Connect() {
  connect(binding_.get(), &SheetBinding::calculationChosen, this, &frmTarvel::ChooseCalculation);
  connect(binding_.get(), &SheetBinding::shapeChosen, this, &frmTarvel::ChooseShape);
  connect(binding_.get(), &SheetBinding::formulaBoxToggled, this, &frmTarvel::ShowFormulae);
  connect(binding_.get(), &SheetBinding::pointClicked, this, &frmTarvel::PointClicked);
  connect(binding_.get(), &SheetBinding::calculateClicked, this, &frmTarvel::CalculateClicked);
  connect(binding_.get(), &SheetBinding::exitClicked, this, &frmTarvel::Exit);
}

void frmTarvel::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // On a free area of 1920 by 1080 at the origin, a window of 840 by 600 has the centres (959,
  // 539) and (419, 299), so it moves to (540, 240).
  const QRect outer(QPoint(0, 0), WantedOuterSize());
  // A window's position is that of its frame.
  move(screen->availableGeometry().center() - outer.center());
}

}  // namespace ui
