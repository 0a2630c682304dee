// The choice of a calculation and of a shape, the formula box and the
// window's sizes, driven through the window's controls.

#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include "window_fixture.h"

using calc::FieldState;
using calc::Text1;
using calc::txtDepth;

namespace {

// The states of Text1(0..6) that each calculation shows once chosen.
const QString kGivenShown[] = {"---II--", "---III-", "---II-I", "----II-",
                               "----I-I", "---I-I-", "---I--I"};

}  // namespace

class WindowChoicesTest : public WindowTest {
  Q_OBJECT

 private slots:
  void choosingACalculationColoursItsInputs_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text1");  // Text1(0..6)
    QTest::addColumn<QString>("depth");  // the depth field of the shape
    QTest::newRow("velocity and discharge") << 0 << 0 << "---II--"
                                            << "I";
    QTest::newRow("depth given velocity") << 0 << 1 << "---III-"
                                          << "-";
    QTest::newRow("depth given discharge") << 0 << 2 << "---II-I"
                                           << "-";
    QTest::newRow("slope given velocity") << 0 << 3 << "----II-"
                                          << "I";
    QTest::newRow("slope given discharge") << 0 << 4 << "----I-I"
                                           << "I";
    QTest::newRow("n given velocity") << 0 << 5 << "---I-I-"
                                      << "I";
    QTest::newRow("n given discharge") << 0 << 6 << "---I--I"
                                       << "I";
    QTest::newRow("depth given discharge on the trapezoid") << 2 << 2 << "---II-I"
                                                            << "-";
    QTest::newRow("depth given velocity on the irregular section") << 5 << 1 << "---III-"
                                                                   << "-";
  }
  void choosingACalculationColoursItsInputs() {
    QFETCH(int, shape);
    QFETCH(int, mode);
    QFETCH(QString, text1);
    QFETCH(QString, depth);
    if (shape != 0) f_.Click(ui::Indexed("optShape", shape));
    f_.Click(ui::Indexed("optCalculate", mode));
    QCOMPARE(f_.StatesShown(WindowFixture::Text1Fields()), text1);
    QCOMPARE(f_.StatesShown({txtDepth(shape)}), depth);
    QCOMPARE(f_.sheet().GetSelectedMode(), static_cast<calc::CalculationMode>(mode));
    // Only the selected shape's depth field is touched, as each of the others
    // shows once its sketch is.
    for (int other = 0; other < 6; ++other) {
      if (other == shape) continue;
      f_.Click(ui::Indexed("optShape", other));
      QCOMPARE(f_.StateShown(txtDepth(other)), FieldState::Input);
    }
  }

  // An option or the check box takes a click anywhere on its rectangle, not
  // only on its mark and caption: here a pixel in from each corner.
  void everyOptionAndTheFormulaBoxTakeAClickAnywhereOnThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");  // an option of the same group
    QTest::addColumn<int>("index");      // the shape or calculation it chooses
    for (int i = 0; i < 6; ++i) {
      QTest::newRow(qPrintable(ui::Indexed("optShape", i)))
          << ui::Indexed("optShape", i) << ui::Indexed("optShape", i == 0 ? 1 : 0) << i;
    }
    for (int i = 0; i < 7; ++i) {
      QTest::newRow(qPrintable(ui::Indexed("optCalculate", i)))
          << ui::Indexed("optCalculate", i) << ui::Indexed("optCalculate", i == 0 ? 1 : 0) << i;
    }
    QTest::newRow("chkFormulae") << "chkFormulae" << QString() << -1;
  }
  void everyOptionAndTheFormulaBoxTakeAClickAnywhereOnThem() {
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(int, index);
    auto* button = f_.Get<QAbstractButton>(name);
    const QRect r = button->rect().adjusted(1, 1, -1, -1);
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
      const QString at = QStringLiteral("%1 at %2, %3 of %4 x %5")
                             .arg(name)
                             .arg(corner.x())
                             .arg(corner.y())
                             .arg(button->width())
                             .arg(button->height());
      if (other.isEmpty()) {
        const bool ticked = button->isChecked();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, corner);
        QVERIFY2(button->isChecked() != ticked, qPrintable(at));
        // The reaction ran: the panel follows the tick.
        QCOMPARE(f_.Get("fraFormulae(0)")->isVisible(), !ticked);
        continue;
      }
      f_.Click(other);
      QVERIFY(!button->isChecked());
      QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, corner);
      QVERIFY2(button->isChecked(), qPrintable(at));
      // The choice ran as on a click on the mark.
      if (name.startsWith(QLatin1String("optShape"))) {
        QCOMPARE(static_cast<int>(f_.sheet().GetSelectedShape()), index);
        QVERIFY2(f_.Get(ui::Indexed("picShape", index))->isVisible(), qPrintable(at));
      } else {
        QCOMPARE(static_cast<int>(f_.sheet().GetSelectedMode()), index);
        QCOMPARE(f_.StatesShown(WindowFixture::Text1Fields()), kGivenShown[index]);
      }
    }
  }

  void aDepthFieldKeepsItsStateAcrossShapes() {
    f_.Click("optShape(2)");
    f_.Click("optCalculate(2)");
    f_.Click("optShape(0)");
    QCOMPARE(f_.StateShown(txtDepth(0)), FieldState::Input);
    f_.Click("optShape(2)");
    QCOMPARE(f_.StateShown(txtDepth(2)), FieldState::Inactive);
    QVERIFY(f_.Get("picShape(2)")->isVisible());
  }

  void shapesAndTheFormulaBoxSetTheWindow_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("sketch");
    QTest::addColumn<int>("panel");  // -1: none
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<QSize>("outer");  // twips
    const QSize tall(8745, 9000), low(8745, 6480), wide(12600, 6480);
    for (int s = 0; s < 5; ++s) {
      QTest::addRow("regular shape %d, ticked", s)
          << QStringList{ui::Indexed("optShape", s)} << s << s << true << true << tall;
    }
    QTest::newRow("the shape already chosen")
        << QStringList{"optShape(0)", "optShape(0)"} << 0 << 0 << true << true << tall;
    QTest::newRow("irregular: wide, box greyed and clear")
        << QStringList{"optShape(5)"} << 5 << -1 << false << false << wide;
    QTest::newRow("irregular, then circular: the tick is not given back")
        << QStringList{"optShape(5)", "optShape(3)"} << 3 << -1 << true << false << low;
    QTest::newRow("irregular, circular, then ticked")
        << QStringList{"optShape(5)", "optShape(3)", "chkFormulae"} << 3 << 3 << true << true
        << tall;
    QTest::newRow("parabolic, unticked")
        << QStringList{"optShape(4)", "chkFormulae"} << 4 << -1 << true << false << low;
    QTest::newRow("parabolic, unticked and ticked again")
        << QStringList{"optShape(4)", "chkFormulae", "chkFormulae"} << 4 << 4 << true << true
        << tall;
    QTest::newRow("unticked, then irregular")
        << QStringList{"chkFormulae", "optShape(5)"} << 5 << -1 << false << false << wide;
  }
  void shapesAndTheFormulaBoxSetTheWindow() {
    QFETCH(QStringList, clicks);
    QFETCH(int, sketch);
    QFETCH(int, panel);
    QFETCH(bool, boxEnabled);
    QFETCH(bool, boxTicked);
    QFETCH(QSize, outer);
    for (const QString& name : clicks) f_.Click(name);
    for (int i = 0; i < 6; ++i)
      QCOMPARE(f_.Get(ui::Indexed("picShape", i))->isVisible(), i == sketch);
    for (int i = 0; i < 5; ++i)
      QCOMPARE(f_.Get(ui::Indexed("fraFormulae", i))->isVisible(), i == panel);
    const auto* box = f_.Get<QCheckBox>("chkFormulae");
    QCOMPARE(box->isEnabled(), boxEnabled);
    QCOMPARE(box->isChecked(), boxTicked);
    QCOMPARE(f_.sheet().FormulaBoxTicked(), boxTicked);
    QCOMPARE(f_.sheet().FormulaBoxEnabled(), boxEnabled);
    QCOMPARE_OUTER_SIZE(f_, outer.width(), outer.height());
    // The point grid is in view exactly when the window is wide.
    const QRect grid = f_.Get("fraShape(5)")->geometry();
    QCOMPARE(f_.window().rect().contains(grid), sketch == 5);
    // No field changes state on a shape or formula click.
    QCOMPARE(f_.StatesShown(WindowFixture::Text1Fields()), QStringLiteral("---II--"));
  }

  // The controls show the sheet's choices as they change. A choice that is no
  // user's runs none of the reactions to one: the sketch, the panel and the
  // fields' states stay as they were.
  void choicesTheSheetMakesShowInTheControlsAndNothingElse() {
    f_.sheet().SelectShape(calc::ChannelShape::Circular);
    f_.sheet().SelectMode(calc::CalculationMode::SlopeGivenDischarge);
    f_.sheet().SetFormulaBoxTicked(false);
    f_.sheet().SetFormulaBoxEnabled(false);
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(f_.Get<QRadioButton>(ui::Indexed("optShape", i))->isChecked(), i == 3);
    }
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(f_.Get<QRadioButton>(ui::Indexed("optCalculate", i))->isChecked(), i == 4);
    }
    const auto* box = f_.Get<QCheckBox>("chkFormulae");
    QVERIFY(!box->isChecked());
    QVERIFY(!box->isEnabled());
    QVERIFY(f_.Get("picShape(0)")->isVisible());
    QVERIFY(f_.Get("fraFormulae(0)")->isVisible());
    QCOMPARE(f_.StatesShown(WindowFixture::Text1Fields()), QStringLiteral("---II--"));

    // Nor do the controls tell the sheet anything back.
    QCOMPARE(f_.sheet().GetSelectedShape(), calc::ChannelShape::Circular);
    QVERIFY(!f_.sheet().IsShapeOptionSelected(calc::ChannelShape::Rectangular));
    QCOMPARE(f_.sheet().GetSelectedMode(), calc::CalculationMode::SlopeGivenDischarge);
    QVERIFY(!f_.sheet().FormulaBoxTicked());
  }

  void aMaximisedWindowTakesItsSizeWhenRestored_data() {
    QTest::addColumn<bool>("minimise");
    QTest::newRow("maximised") << false;
    QTest::newRow("minimised") << true;
  }
  void aMaximisedWindowTakesItsSizeWhenRestored() {
    QFETCH(bool, minimise);
    if (minimise) {
      f_.window().showMinimized();
      QTRY_VERIFY(f_.window().isMinimized());
      // Chosen from code: a minimised window cannot be clicked.
      f_.Get<QRadioButton>("optShape(5)")->click();
    } else {
      f_.window().showMaximized();
      QTRY_VERIFY(f_.window().isMaximized());
      const QSize maximised = f_.window().size();
      f_.Click("optShape(5)");
      QCOMPARE(f_.window().size(), maximised);
      QVERIFY(f_.window().isMaximized());
    }
    f_.window().showNormal();
    QCOMPARE_OUTER_SIZE(f_, 12600, 6480);
  }
};

QTEST_MAIN(WindowChoicesTest)
#include "window_choices_test.moc"
