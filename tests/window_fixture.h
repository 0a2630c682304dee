#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <memory>

#include "calc/field.h"
#include "test_platform.h"
#include "ui/controls.h"
#include "ui/frm_tarvel.h"
#include "ui/layout_table.h"
#include "ui/look.h"
#include "ui/outer_size.h"
#include "watchdog.h"

// The window's outer size, in twips, as WindowFixture::SizeProblem compares it.
#define QCOMPARE_OUTER_SIZE(fixture, w, h) \
  QTRY_VERIFY2((fixture).SizeProblem(w, h).isEmpty(), qPrintable((fixture).SizeProblem(w, h)))

// One window per test, opened and shown as the program opens it, driven
// through its controls by objectName.
class WindowFixture {
 public:
  // Before any widget exists, as the program does it.
  static void SetUpProgram() { ui::ApplyLook(*qApp); }

  void Open(const char* test) {
    watchdog_.Arm(test, std::chrono::seconds(30));
    window_ = std::make_unique<ui::frmTarvel>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void Close() {
    window_.reset();
    watchdog_.Disarm();
  }

  ui::frmTarvel& window() { return *window_; }
  calc::CalculatorSheet& sheet() { return window_->sheet(); }

  template <class Control>
  Control* Get(const QString& name) const {
    return window_->findChild<Control*>(name);
  }
  QWidget* Get(const QString& name) const { return Get<QWidget>(name); }
  // A control the test cannot go on without.
  QWidget* Require(const QString& name) const {
    QWidget* control = Get(name);
    if (control == nullptr) qFatal("The window has no control %s", qPrintable(name));
    return control;
  }
  QLineEdit* Box(calc::FieldRef field) const {
    return Get<QLineEdit>(QString::fromStdString(calc::FieldName(field)));
  }
  // Whether the control is on the screen. The window builds what a sketch, a
  // formula panel or the point grid holds only once that is first in view:
  // until then the control does not exist, and is not shown.
  bool IsShown(const QString& name) const {
    const QWidget* control = Get(name);
    return control != nullptr && control->isVisible();
  }
  // Brings every sketch, formula panel and the point grid into view once, as
  // a user who chooses each shape in turn does, and leaves the window as it
  // opened: so that every control exists.
  void ShowEveryPart() const {
    for (int shape = 1; shape < 6; ++shape) Click(ui::Indexed("optShape", shape));
    Click("optShape(0)");
    Click("chkFormulae");
    QCOMPARE_OUTER_SIZE(*this, 8745, 9000);
  }

  // A click where the user would make it: on the mark of an option or check
  // box, in the middle of a command button.
  void Click(const QString& name) const {
    auto* button = Get<QAbstractButton>(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(name + " cannot be clicked"));
    const bool mark = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    const QPoint at = mark ? QPoint(7, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
  }

  // Replaces the box's text by typing, as a user does: click, select all, type.
  static void Type(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Delete);
    } else {
      QTest::keyClicks(box, text);
    }
  }

  // Where the platform reports a frame, the window's outer size must be the
  // one asked for; where it reports none, the client area must be what the
  // assumed frame leaves of it. Empty when it is so.
  QString SizeProblem(int widthTwips, int heightTwips) const {
    const QSize outer(ui::Pixels(widthTwips), ui::Pixels(heightTwips));
    const QMargins frame = window_->windowHandle()->frameMargins();
    QSize seen = window_->frameGeometry().size();
    QSize expected = outer;
    if (frame.isNull()) {
      const QMargins f = ui::OuterSize::kAssumedFrame;
      seen = window_->size();
      expected = outer - QSize(f.left() + f.right(), f.top() + f.bottom());
    }
    if (seen == expected) return {};
    return QStringLiteral("size %1 x %2, expected %3 x %4")
        .arg(seen.width())
        .arg(seen.height())
        .arg(expected.width())
        .arg(expected.height());
  }

  static QColor Background(const QWidget* box) { return box->palette().color(QPalette::Base); }
  static QColor Foreground(const QWidget* box) { return box->palette().color(QPalette::Text); }

  calc::FieldState StateShown(calc::FieldRef field) const {
    const QLineEdit* box = Box(field);
    for (calc::FieldState s :
         {calc::FieldState::Input, calc::FieldState::Result, calc::FieldState::Inactive}) {
      const ui::StateColours c = ui::ColoursOf(s);
      if (WindowFixture::Background(box) == c.background &&
          WindowFixture::Foreground(box) == c.text) {
        return s;
      }
    }
    qFatal("%s shows colours of no state", calc::FieldName(field).c_str());
  }
  // "I" for Input, "R" for Result, "-" for Inactive, one letter a field.
  QString StatesShown(const QList<calc::FieldRef>& fields) const {
    QString letters;
    for (calc::FieldRef field : fields) {
      const calc::FieldState s = StateShown(field);
      letters += s == calc::FieldState::Input ? 'I' : s == calc::FieldState::Result ? 'R' : '-';
    }
    return letters;
  }
  // Every field of the sheet, array by array.
  static QList<calc::FieldRef> AllFields() {
    QList<calc::FieldRef> fields;
    for (calc::FieldArray array : calc::kFieldArrays) {
      const calc::IndexRange range = calc::IndexRangeOf(array);
      for (int i = range.first; i <= range.last; ++i) fields.push_back({array, i});
    }
    return fields;
  }
  static QList<calc::FieldRef> Text1Fields() {
    using calc::Text1;
    return {Text1(0), Text1(1), Text1(2), Text1(3), Text1(4), Text1(5), Text1(6)};
  }

 private:
  Watchdog watchdog_;
  std::unique_ptr<ui::frmTarvel> window_;
};

// The base of every window test: the program's look set up before any widget,
// a window of its own for each test function, and no message box left open
// after one. QTEST_MAIN calls initMain before it makes the application.
class WindowTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseTheTestPlatform(); }

 protected:
  WindowFixture f_;

 private slots:
  void initTestCase() { WindowFixture::SetUpProgram(); }
  void init() { f_.Open(QTest::currentTestFunction()); }
  void cleanup() {
    QVERIFY2(f_.window().findChild<QMessageBox*>() == nullptr, "a message box was left open");
    f_.Close();
  }
};
