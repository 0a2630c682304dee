#include "ui/frm_tarvel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "ui/accessibility.h"
#include "ui/binding.h"
#include "ui/outer_size.h"
#include "ui/tab_order.h"

namespace ui {

frmTarvel::frmTarvel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmTarvel"));
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setAutoFillBackground(true);
  InstallAccessibility();
  controls_ = BuildControls(this);
  ApplyTabOrder(this, controls_);
  DescribeControls(controls_.all);
  binding_ = std::make_unique<SheetBinding>(sheet_, controls_);
  outer_size_ = new OuterSize(this);
  Connect();
  Load();
  CentreOnScreen();
}

frmTarvel::~frmTarvel() = default;

QSize frmTarvel::WantedOuterSize() const { return outer_size_->Wanted(); }

void frmTarvel::Connect() {
  // Option buttons react to clicked, which a click on the option already
  // chosen raises too: choosing the same calculation again recolours the
  // fields. Their toggled signal has already told the sheet by then.
  for (std::size_t i = 0; i < controls_.optCalculate.size(); ++i) {
    connect(controls_.optCalculate[i], &QRadioButton::clicked, this,
            [this, i] { ChooseCalculation(static_cast<int>(i)); });
  }
  for (std::size_t i = 0; i < controls_.optShape.size(); ++i) {
    connect(controls_.optShape[i], &QRadioButton::clicked, this,
            [this, i] { ChooseShape(static_cast<int>(i)); });
  }
  // toggled, not clicked: clearing the tick from code must run ShowFormulae
  // again, nested, just as the user's untick does.
  connect(controls_.chkFormulae, &QCheckBox::toggled, this, [this] { ShowFormulae(); });
  for (std::size_t i = 0; i < controls_.cmdPoints.size(); ++i) {
    connect(controls_.cmdPoints[i], &QPushButton::clicked, this,
            [this, i] { PointClicked(static_cast<int>(i)); });
  }
  connect(controls_.cmdQuit, &QPushButton::clicked, this, [this] { Exit(); });
  connect(controls_.cmdCalculate, &QPushButton::clicked, this, [this] { CalculateClicked(); });
}

void frmTarvel::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect outer(QPoint(0, 0), WantedOuterSize());
  // A window's position is that of its frame.
  move(screen->availableGeometry().center() - outer.center());
}

}  // namespace ui
