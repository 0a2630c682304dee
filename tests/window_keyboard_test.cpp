// The window from the keyboard: the Tab order, option groups entered at their
// selected option and moved through with the arrow keys, and Enter and Esc,
// which press no button. Every key goes to the control that has the focus.

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "window_fixture.h"

namespace {

QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  // A name no control has, so a lost focus shows up in a failed comparison as itself and not as an
  // empty string.
  return focus != nullptr ? focus->objectName() : QStringLiteral("<no focus>");
}

// Presses Tab, or Shift+Tab, on whatever has the focus until the focus is back
// where it began: the names of the controls it went through, the first first.
QStringList TabCycle(Qt::KeyboardModifiers modifiers) {
  // Kept as a pointer, so the end of the round is recognised by the widget itself and not by its
  // name.
  QWidget* start = QApplication::focusWidget();
  if (start == nullptr) return {FocusName()};
  QStringList names{start->objectName()};
  // Further than any cycle of the window: a cycle that never comes back shows
  // as a list that runs on.
  for (int press = 0; press < 200; ++press) {
    // Asked for again on each press, because the last Tab moved the focus and the key must go to
    // its new holder.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) break;
    QTest::keyClick(focus, Qt::Key_Tab, modifiers);
    // Returns before adding the start a second time: a cycle of 14 controls takes 14 presses and
    // gives 14 names.
    if (QApplication::focusWidget() == start) return names;
    names << FocusName();
  }
  // Reached when the focus was lost, with "<no focus>" as the last name, or after 200 presses,
  // with 201 names. Neither can equal an expected cycle.
  return names;
}

// The order Shift+Tab should give from the same start: the first name stays in front and the rest
// turn round, so A B C D becomes A D C B. The list must not be empty.
QStringList Reversed(const QStringList& cycle) {
  QStringList backwards{cycle.first()};
  for (auto i = cycle.size() - 1; i > 0; --i) backwards << cycle[i];
  return backwards;
}

void GiveFocus(QWidget* control) {
  control->setFocus(Qt::OtherFocusReason);
  // Focus takes effect only in an active window, so this waits for it instead of reading it at
  // once.
  QTRY_VERIFY2(control->hasFocus(), qPrintable(control->objectName()));
}

}  // namespace

class WindowKeyboardTest : public WindowTest {
  Q_OBJECT

 private slots:
  void tabGoesRoundTheVisibleControlsInTheTablesOrder_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QSize>("outer");  // twips
    QTest::addColumn<QStringList>("cycle");
    // Tall has the formula panel, low is without it, and wide has the point grid. Each row names
    // its size, so clicks that lead to the wrong layout fail before any Tab is pressed.
    const QSize tall(8745, 9000), low(8745, 6480), wide(12600, 6480);
    // The hydraulic fields from the bottom up, then the selected calculation
    // and the two command buttons; each window goes on from there.
    const QStringList common{"Text1(6)", "Text1(5)", "Text1(4)",        "Text1(3)",     "Text1(2)",
                             "Text1(1)", "Text1(0)", "optCalculate(0)", "cmdCalculate", "cmdQuit"};
    // An option group adds a single stop, its selected option. That is why optCalculate(0) is the
    // only calculation in the common part, and each row lists just the shape it has chosen.
    QTest::newRow("at the start: rectangle with its formulae")
        << QStringList{} << tall
        << common + QStringList{"txtWidth(0)", "txtDepth(0)", "optShape(0)", "chkFormulae"};
    QTest::newRow("rectangle, main area only")
        << QStringList{"chkFormulae"} << low
        << common + QStringList{"txtWidth(0)", "txtDepth(0)", "optShape(0)", "chkFormulae"};
    QTest::newRow("triangle: no width")
        << QStringList{"optShape(1)"} << tall
        << common + QStringList{"txtDepth(1)", "Text2(1)", "optShape(1)", "chkFormulae"};
    QTest::newRow("trapezoid: width, depth, side slope")
        << QStringList{"optShape(2)"} << tall
        << common +
               QStringList{"txtWidth(2)", "txtDepth(2)", "Text2(2)", "optShape(2)", "chkFormulae"};
    QTest::newRow("circle, main area only: depth before diameter")
        << QStringList{"optShape(3)", "chkFormulae"} << low
        << common + QStringList{"txtDepth(3)", "txtWidth(3)", "optShape(3)", "chkFormulae"};
    QTest::newRow("parabola") << QStringList{"optShape(4)"} << tall
                              << common + QStringList{"txtDepth(4)", "txtWidth(4)", "optShape(4)",
                                                      "chkFormulae"};

    // Wide: the point buttons, the depth, the shapes, then the grid row by row
    // with its captions last; the greyed formula box is passed over.
    QStringList irregular = common;
    for (int k = 0; k < 7; ++k) irregular << ui::Indexed("cmdPoints", k);
    irregular << "txtDepth(5)"
              << "optShape(5)";
    // Row 0 holds the captions and comes last. Eight rows of three boxes make 24 stops, so this
    // cycle has 10 + 7 + 2 + 24 = 43 names.
    for (int row : {1, 2, 3, 4, 5, 6, 7, 0}) {
      irregular << ui::Indexed("txtPoint", row) << ui::Indexed("txtX", row)
                << ui::Indexed("txtY", row);
    }
    QTest::newRow("irregular: the wide window with the point grid")
        << QStringList{"optShape(5)"} << wide << irregular;
  }
  void tabGoesRoundTheVisibleControlsInTheTablesOrder() {
    QFETCH(QStringList, clicks);
    QFETCH(QSize, outer);
    QFETCH(QStringList, cycle);
    // The window opens with the focus on the first control of the order.
    QCOMPARE(FocusName(), cycle.first());
    for (const QString& name : clicks) f_.Click(name);
    // Waits until the window has taken its new size, so the Tab round does not start in the old
    // layout.
    QCOMPARE_OUTER_SIZE(f_, outer.width(), outer.height());
    // The clicks have moved the focus to what they clicked; the round has to start at the first
    // name for the lists to line up.
    GiveFocus(f_.Require(cycle.first()));
    QCOMPARE(TabCycle(Qt::NoModifier), cycle);
    // Needs no new focus: the forward round has ended where it began.
    QCOMPARE(TabCycle(Qt::ShiftModifier), Reversed(cycle));
  }

  void tabEntersAnOptionGroupAtItsSelectedOption_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("pressedOff");  // an option pressed, the mouse let go off it
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("expected");
    // Each "from" is the control just before the group in the Tab order, or just after it when
    // going backwards, so a single press must land in the group.
    QTest::newRow("calculations, forwards at the start")
        << QStringList{} << ""
        << "Text1(0)" << false << "optCalculate(0)";
    QTest::newRow("calculations, backwards at the start")
        << QStringList{} << ""
        << "cmdCalculate" << true << "optCalculate(0)";
    QTest::newRow("shapes, forwards at the start") << QStringList{} << ""
                                                   << "txtDepth(0)" << false << "optShape(0)";
    QTest::newRow("shapes, backwards at the start") << QStringList{} << ""
                                                    << "chkFormulae" << true << "optShape(0)";
    QTest::newRow("another calculation, forwards") << QStringList{"optCalculate(4)"} << ""
                                                   << "Text1(0)" << false << "optCalculate(4)";
    QTest::newRow("another calculation, backwards") << QStringList{"optCalculate(4)"} << ""
                                                    << "cmdCalculate" << true << "optCalculate(4)";
    QTest::newRow("another shape, backwards") << QStringList{"optShape(2)"} << ""
                                              << "chkFormulae" << true << "optShape(2)";
    // Pressing an option gives it the focus without selecting it. Tab must then still enter at the
    // checked option, not at the one that had the focus last.
    QTest::newRow("after a press let go off another calculation")
        << QStringList{"optCalculate(1)"} << "optCalculate(5)"
        << "Text1(0)" << false << "optCalculate(1)";
    QTest::newRow("after a press let go off another shape")
        << QStringList{} << "optShape(4)"
        << "chkFormulae" << true << "optShape(0)";
  }
  void tabEntersAnOptionGroupAtItsSelectedOption() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, pressedOff);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, expected);
    for (const QString& name : clicks) f_.Click(name);
    if (!pressedOff.isEmpty()) {
      QWidget* option = f_.Require(pressedOff);
      // Pressed on the mark, as Click does, but let go 20 pixels outside the option's top left
      // corner, which cancels the click.
      QTest::mousePress(option, Qt::LeftButton, Qt::NoModifier, QPoint(7, option->height() / 2));
      QTest::mouseRelease(option, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
      // Proves the set-up: the focus is on an option that is not the selected one. Without this
      // split the row would test nothing beyond the plain ones.
      QCOMPARE(FocusName(), pressedOff);
      QVERIFY(!qobject_cast<QRadioButton*>(option)->isChecked());
    }
    GiveFocus(f_.Require(from));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(FocusName(), expected);
    // Landing on the right name is not enough: the option must also be the checked one.
    QVERIFY(qobject_cast<QRadioButton*>(f_.Require(expected))->isChecked());
  }

  void arrowKeysMoveAndSelectWithinAGroup_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("text1");  // states of Text1(0..6) after the move
    // Each letter is a box from Text1(0) to Text1(6): calculation 1 takes boxes 3, 4 and 5 as
    // inputs, where calculation 0 takes 3 and 4.
    QTest::newRow("down to the next calculation")
        << "optCalculate(0)" << int(Qt::Key_Down) << "optCalculate(1)"
        << "---III-";
    QTest::newRow("up to the one before")
        << "optCalculate(6)" << int(Qt::Key_Up) << "optCalculate(5)"
        << "---I-I-";
    // The group does not wrap round: option and field states stay those of calculation 0.
    QTest::newRow("up from the first calculation stays")
        << "optCalculate(0)" << int(Qt::Key_Up) << "optCalculate(0)"
        << "---II--";
    // The shapes stand in two columns, 0 to 2 on the left and 3 to 5 on the right, so Right goes
    // from 0 to 3 and Left from 5 to 2. Calculation 0 stays chosen, so the letters do not change.
    QTest::newRow("right into the shapes' second column")
        << "optShape(0)" << int(Qt::Key_Right) << "optShape(3)"
        << "---II--";
    QTest::newRow("down a column of shapes") << "optShape(3)" << int(Qt::Key_Down) << "optShape(4)"
                                             << "---II--";
    QTest::newRow("left back to the first column")
        << "optShape(5)" << int(Qt::Key_Left) << "optShape(2)"
        << "---II--";
  }
  void arrowKeysMoveAndSelectWithinAGroup() {
    QFETCH(QString, option);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(QString, text1);
    // Selects the starting option and gives it the focus, both of which the arrow key needs.
    f_.Click(option);
    QCOMPARE(FocusName(), option);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(FocusName(), expected);
    auto* chosen = qobject_cast<QRadioButton*>(f_.Require(expected));
    QVERIFY(chosen->isChecked());
    // The choice ran as a click does: the fields and the sketch follow it.
    QCOMPARE(f_.StatesShown(WindowFixture::Text1Fields()), text1);
    if (expected.startsWith(QLatin1String("optShape"))) {
      // The sheet's value is turned back into a control name, so a sheet that did not follow the
      // move fails with both names in the message: shape 3 must give optShape(3).
      const int shape = static_cast<int>(f_.sheet().GetSelectedShape());
      QCOMPARE(ui::Indexed("optShape", shape), expected);
      QVERIFY(f_.Require(ui::Indexed("picShape", shape))->isVisible());
    } else {
      QCOMPARE(ui::Indexed("optCalculate", static_cast<int>(f_.sheet().GetSelectedMode())),
               expected);
    }
  }

  void enterAndEscapeInAFieldChangeNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the slope") << "Text1(3)" << int(Qt::Key_Return);
    QTest::newRow("Enter in the velocity") << "Text1(5)" << int(Qt::Key_Enter);
    QTest::newRow("Esc in the discharge") << "Text1(6)" << int(Qt::Key_Escape);
    QTest::newRow("Return in the depth") << "txtDepth(0)" << int(Qt::Key_Return);
    QTest::newRow("Esc in the width") << "txtWidth(0)" << int(Qt::Key_Escape);
  }
  void enterAndEscapeInAFieldChangeNothing() {
    QFETCH(QString, field);
    QFETCH(int, key);
    // In a Qt dialog, Return presses a default or auto-default button even while a field has the
    // focus, so no button may be either.
    for (const QPushButton* button : f_.window().findChildren<QPushButton*>()) {
      QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
    // Maps each box's name to its text and two colours, such as "1.5|#ffffff#000000". Comparing
    // two snapshots covers every line edit in the window, whatever order they are found in.
    auto snapshot = [this] {
      QHash<QString, QString> seen;
      for (const QLineEdit* box : f_.window().findChildren<QLineEdit*>()) {
        seen.insert(box->objectName(), box->text() + QLatin1Char('|') +
                                           WindowFixture::Background(box).name() +
                                           WindowFixture::Foreground(box).name());
      }
      return seen;
    };
    const QHash<QString, QString> before = snapshot();
    // Reached as a keyboard user reaches it.
    GiveFocus(f_.Require("Text1(6)"));
    // Goes no round for Text1(6) itself; txtWidth(0) takes ten presses. Coming back to Text1(6)
    // means a whole cycle went by without the field, and the check ends what would otherwise be an
    // endless loop.
    while (FocusName() != field) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(FocusName() != QLatin1String("Text1(6)"), "the field is not in the tab order");
    }
    // Key_Enter is the key on the number pad and comes with the keypad modifier; Key_Return is the
    // one on the main keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(FocusName(), field);
    // No calculation ran: no text and no colour changed anywhere.
    QCOMPARE(snapshot(), before);
    // The snapshots only show that nothing changed; this also pins the state to that of the first
    // calculation, with the slope and the next box as inputs.
    QCOMPARE(f_.StatesShown(WindowFixture::Text1Fields()), QStringLiteral("---II--"));
    // Esc closes a Qt dialog by default, so the window must still be there after it.
    QVERIFY(f_.window().isVisible());
  }

  void labelsFramesAndPicturesNeverTakeTheFocus() {
    // Require ends the whole run when a control does not exist, so every part has to be built
    // before the loop asks for each row.
    f_.ShowEveryPart();
    for (const ui::ControlRow& row : ui::AllControls()) {
      // The four kinds a user types into or presses. Any other kind in the table, including one
      // added later, must refuse the focus.
      const bool used =
          row.kind == ui::ControlKind::TextBox || row.kind == ui::ControlKind::CommandButton ||
          row.kind == ui::ControlKind::OptionButton || row.kind == ui::ControlKind::CheckBox;
      if (used) continue;
      const QWidget* control = f_.Require(QString::fromUtf8(row.name));
      QVERIFY2(control->focusPolicy() == Qt::NoFocus, row.name);
    }
    // A click on a caption leaves the focus where it was.
    GiveFocus(f_.Require("Text1(3)"));
    QTest::mouseClick(f_.Require("Label1(5)"), Qt::LeftButton);
    // In view because ShowEveryPart ends on the first shape. A click that a widget ignores goes on
    // to its parent, so the result is checked as well as the policy.
    QTest::mouseClick(f_.Require("picShape(0)"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(f_.Require("Frame2"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(FocusName(), QStringLiteral("Text1(3)"));
  }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
