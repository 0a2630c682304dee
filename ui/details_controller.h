#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <span>

#include "calc/calculate.h"
#include "calc/calculator_sheet.h"
#include "calc/sheet_details.h"
#include "ui/controls.h"

class QAction;
class QLineEdit;
class QMenu;

namespace ui {

class FlowDetailsWindow;
class SheetBinding;

// The flow details of the main window: the shortcuts and the context-menu
// entry that open them, the window that shows them, built when first opened,
// and the copy. It keeps the window to what the sheet holds, once per turn of
// the event loop, so that the trial writes of a depth search refresh it once,
// after Calculate returns.
class DetailsController : public QObject {
  Q_OBJECT

 public:
  DetailsController(QWidget* main, calc::CalculatorSheet& sheet, SheetBinding& binding);
  ~DetailsController() override;

  // Adds the entry to the edit menu of these text boxes.
  void Watch(std::span<const BuiltControl> controls);
  // Right after each Calculate, with what it found.
  void Calculated(const calc::CalculationOutcome& outcome);

  void Open();
  void Copy() const;
  // The report of what the window holds, saved as a PDF or printed.
  void SaveReport();
  void PrintReport();
  // The window once it has been opened; nullptr before.
  FlowDetailsWindow* window() const { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SheetChanged();
  void Refresh();
  // Beside the main window at `wanted`, or where the screen is short of
  // room no smaller than `least` (inner sizes).
  void Place(QSize wanted, QSize least);
  QAction* OpenAction(QMenu* menu);

  QWidget* main_;
  calc::CalculatorSheet& sheet_;
  calc::DetailsTracker tracker_;
  FlowDetailsWindow* window_ = nullptr;  // a child of the main window
  QTimer refresh_;
};

}  // namespace ui
