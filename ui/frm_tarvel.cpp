#include "ui/frm_tarvel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "ui/accessibility.h"
#include "ui/binding.h"
#include "ui/controls.h"
#include "ui/outer_size.h"
#include "ui/tab_order.h"

namespace ui {

frmTarvel::frmTarvel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmTarvel"));
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setAutoFillBackground(true);
  InstallAccessibility();
  BuildControls(this);
  ApplyTabOrder(this);
  DescribeControls(this);
  binding_ = std::make_unique<SheetBinding>(sheet_, this);
  outer_size_ = new OuterSize(this);

  for (int i = 0; i < calc::kShapeCount; ++i) {
    picShape_[static_cast<std::size_t>(i)] = Find<QWidget>(this, Indexed("picShape", i));
    optShape_[static_cast<std::size_t>(i)] = Find<QRadioButton>(this, Indexed("optShape", i));
  }
  for (int i = 0; i < 5; ++i) {
    fraFormulae_[static_cast<std::size_t>(i)] = Find<QWidget>(this, Indexed("fraFormulae", i));
  }
  for (int i = 0; i < calc::kModeCount; ++i) {
    optCalculate_[static_cast<std::size_t>(i)] =
        Find<QRadioButton>(this, Indexed("optCalculate", i));
  }
  for (int i = 0; i < 7; ++i) {
    cmdPoints_[static_cast<std::size_t>(i)] = Find<QPushButton>(this, Indexed("cmdPoints", i));
  }
  chkFormulae_ = Find<QCheckBox>(this, QStringLiteral("chkFormulae"));
  cmdQuit_ = Find<QPushButton>(this, QStringLiteral("cmdQuit"));
  cmdCalculate_ = Find<QPushButton>(this, QStringLiteral("cmdCalculate"));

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
  for (int i = 0; i < calc::kModeCount; ++i) {
    connect(optCalculate_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { ChooseCalculation(i); });
  }
  for (int i = 0; i < calc::kShapeCount; ++i) {
    connect(optShape_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { ChooseShape(i); });
  }
  // toggled, not clicked: clearing the tick from code must run ShowFormulae
  // again, nested, just as the user's untick does.
  connect(chkFormulae_, &QCheckBox::toggled, this, [this] { ShowFormulae(); });
  for (int i = 0; i < 7; ++i) {
    connect(cmdPoints_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { PointClicked(i); });
  }
  connect(cmdQuit_, &QPushButton::clicked, this, [this] { Exit(); });
  connect(cmdCalculate_, &QPushButton::clicked, this, [this] { CalculateClicked(); });
}

void frmTarvel::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect outer(QPoint(0, 0), WantedOuterSize());
  // A window's position is that of its frame.
  move(screen->availableGeometry().center() - outer.center());
}

}  // namespace ui
