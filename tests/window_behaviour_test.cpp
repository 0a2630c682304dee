// The window's reactions, driven through its controls: the choice of a
// calculation and of a shape, the formula box and the window's sizes, typing,
// "Calculate" with its results and its stops, the point buttons and "Exit".

#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <clocale>
#include <cstdio>

#include "calc/calculate.h"
#include "window_fixture.h"

using calc::FieldState;
using calc::Text1;
using calc::txtDepth;
using calc::txtX;

// Qt Test calls init and cleanup around each test and each row of its table, so a row starts with
// a newly opened window and its clicks are counted from the starting state: shape 0, calculation 0
// and the formula box ticked. The tests compare the controls with the sheet behind them, because
// either could be right while the other lags.
class WindowBehaviourTest : public QObject {
  Q_OBJECT

  WindowFixture f_;

  // Works back from the colours on screen to a state, without asking the sheet, so that a sheet
  // that is right cannot hide a box that was not repainted. Both colours must match. This needs a
  // different pair for each state: if two shared one, the earlier in the list would be reported
  // for both.
  FieldState StateShown(calc::FieldRef field) const {
    const QLineEdit* box = f_.Box(field);
    for (FieldState s : {FieldState::Input, FieldState::Result, FieldState::Inactive}) {
      const ui::StateColours c = ui::ColoursOf(s);
      if (WindowFixture::Background(box) == c.background &&
          WindowFixture::Foreground(box) == c.text) {
        return s;
      }
    }
    // Colours that belong to no state end the program, as there is no value to return for them.
    qFatal("%s shows colours of no state", calc::FieldName(field).c_str());
  }
  // "I" for Input, "R" for Result, "-" for Inactive, one letter a field.
  QString StatesShown(const QList<calc::FieldRef>& fields) const {
    QString letters;
    for (calc::FieldRef field : fields) {
      const FieldState s = StateShown(field);
      // The dash stands for Inactive alone, since StateShown returns no state beyond the three.
      letters += s == FieldState::Input ? 'I' : s == FieldState::Result ? 'R' : '-';
    }
    return letters;
  }
  // The order here gives the seven-letter strings their meaning: the letter at position k, counted
  // from 0, is the state of Text1(k). In "---II-I" the inputs are Text1(3), Text1(4) and Text1(6).
  static QList<calc::FieldRef> Text1Fields() {
    return {Text1(0), Text1(1), Text1(2), Text1(3), Text1(4), Text1(5), Text1(6)};
  }

 private slots:
  void initTestCase() { WindowFixture::SetUpProgram(); }
  void init() { f_.Open(QTest::currentTestFunction()); }
  void cleanup() {
    // A message box belonging to the window is found as its child, so a test that ends without
    // having answered its message fails here, even if its own checks passed.
    QVERIFY2(f_.window().findChild<QMessageBox*>() == nullptr, "a message box was left open");
    f_.Close();
  }

  // The inputs of a calculation are the values it needs, and what it works out is inactive until
  // then. Depth given velocity takes slope, n and velocity, "---III-", and greys the depth, "-";
  // velocity and discharge takes slope, n and the depth, "---II--" with "I".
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
    // Shape 0 is the one chosen at the start and needs no click. The shape has to come before the
    // calculation, because choosing a calculation sets the depth field of the shape selected at
    // that moment.
    if (shape != 0) f_.Click(ui::Indexed("optShape", shape));
    f_.Click(ui::Indexed("optCalculate", mode));
    QCOMPARE(StatesShown(Text1Fields()), text1);
    QCOMPARE(StatesShown({txtDepth(shape)}), depth);
    // Only the selected shape's depth field is touched.
    for (int other = 0; other < 6; ++other) {
      if (other != shape) QCOMPARE(StateShown(txtDepth(other)), FieldState::Input);
    }
    // The cast relies on the enumerators of CalculationMode having the same values as the indexes
    // of the option buttons, 0 to 6.
    QCOMPARE(f_.sheet().GetSelectedMode(), static_cast<calc::CalculationMode>(mode));
  }

  void aDepthFieldKeepsItsStateAcrossShapes() {
    f_.Click("optShape(2)");
    f_.Click("optCalculate(2)");
    f_.Click("optShape(0)");
    // Calculation 2 is still chosen, but it was applied while shape 2 was selected. Changing the
    // shape does not apply it again, so the depth of shape 0 remains an input and that of shape 2
    // is still inactive on the return.
    QCOMPARE(StateShown(txtDepth(0)), FieldState::Input);
    f_.Click("optShape(2)");
    QCOMPARE(StateShown(txtDepth(2)), FieldState::Inactive);
    QVERIFY(f_.Get("picShape(2)")->isVisible());
  }

  void shapesAndTheFormulaBoxSetTheWindow_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("sketch");
    QTest::addColumn<int>("panel");  // -1: none
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<QSize>("outer");  // twips
    // The sizes are in twips, 1440 to the inch. A formula panel adds 2520 to the height, 1.75
    // inches, and the irregular shape adds 3855 to the width.
    const QSize tall(8745, 9000), low(8745, 6480), wide(12600, 6480);
    for (int s = 0; s < 5; ++s) {
      QTest::addRow("regular shape %d, ticked", s)
          << QStringList{ui::Indexed("optShape", s)} << s << s << true << true << tall;
    }
    QTest::newRow("the shape already chosen")
        << QStringList{"optShape(0)", "optShape(0)"} << 0 << 0 << true << true << tall;
    QTest::newRow("irregular: wide, box greyed and clear")
        << QStringList{"optShape(5)"} << 5 << -1 << false << false << wide;
    // Choosing the irregular shape clears the tick as well as disabling the box. Going on to a
    // regular shape enables the box again but leaves it clear, so the window is low and has no
    // panel until the user ticks it, as in the next row.
    QTest::newRow("irregular, then circular: the tick is not given back")
        << QStringList{"optShape(5)", "optShape(3)"} << 3 << -1 << true << false << low;
    QTest::newRow("irregular, circular, then ticked")
        << QStringList{"optShape(5)", "optShape(3)", "chkFormulae"} << 3 << 3 << true << true
        << tall;
    // The box starts ticked, so a single click clears it and a second one ticks it again.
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
    // There are six sketches but five panels, as the irregular shape has none. A panel of -1
    // equals no index, so those rows require every panel to be hidden.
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
    // The whole frame must lie within the window for contains to hold; a grid that is partly cut
    // off counts as out of view.
    QCOMPARE(f_.window().rect().contains(grid), sketch == 5);
    // No field changes state on a shape or formula click.
    QCOMPARE(StatesShown(Text1Fields()), QStringLiteral("---II--"));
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
      // The window system may change the state some time after the call, hence the wait before the
      // shape is chosen.
      QTRY_VERIFY(f_.window().isMinimized());
      // Chosen from code: a minimised window cannot be clicked.
      f_.Get<QRadioButton>("optShape(5)")->click();
    } else {
      f_.window().showMaximized();
      QTRY_VERIFY(f_.window().isMaximized());
      const QSize maximised = f_.window().size();
      f_.Click("optShape(5)");
      // A new shape must not resize a maximised window or take it out of that state. The size is
      // held back and applies once showNormal restores the window, which the last check measures.
      QCOMPARE(f_.window().size(), maximised);
      QVERIFY(f_.window().isMaximized());
    }
    f_.window().showNormal();
    QCOMPARE_OUTER_SIZE(f_, 12600, 6480);
  }

  void typingChangesTheTextAndNeverTheState_data() {
    // The table can hold a FieldRef as it is because the type is known to Qt's meta-type system;
    // QFETCH reads it back by the same type.
    QTest::addColumn<calc::FieldRef>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("calculateFirst");
    QTest::newRow("an input") << Text1(3) << "0.25" << false;
    QTest::newRow("an inactive field") << Text1(5) << "3" << false;
    // Typing is not limited to numbers, and a result can be typed over like an input. Its colours
    // still say result afterwards, although the text is now the user's.
    QTest::newRow("a result") << Text1(0) << "12 sq ft" << true;
    QTest::newRow("a depth") << txtDepth(0) << "2.5" << false;
    QTest::newRow("emptied") << calc::txtWidth(0) << "" << false;
    QTest::newRow("a grid distance") << txtX(2) << "1,5" << false;
  }
  void typingChangesTheTextAndNeverTheState() {
    QFETCH(calc::FieldRef, field);
    QFETCH(QString, typed);
    QFETCH(bool, calculateFirst);
    // The calculation comes before the colours are noted, so that for the row of a result it is
    // the Result colours that typing must leave alone.
    if (calculateFirst) f_.Click("cmdCalculate");
    QLineEdit* box = f_.Box(field);
    const QColor background = WindowFixture::Background(box);
    const QColor text = WindowFixture::Foreground(box);
    WindowFixture::Type(box, typed);
    QCOMPARE(box->text(), typed);
    // The sheet holds exactly the characters typed: "1,5" keeps its comma and an emptied field
    // becomes an empty text.
    QCOMPARE(QString::fromStdString(f_.sheet().Text(field)), typed);
    QCOMPARE(WindowFixture::Background(box), background);
    QCOMPARE(WindowFixture::Foreground(box), text);
  }

  void gridCaptionsAcceptTypingAndChangeNothingElse() {
    f_.Click("optShape(5)");
    auto* caption = f_.Get<QLineEdit>("txtX(0)");
    WindowFixture::Type(caption, "Offset");
    QCOMPARE(caption->text(), QStringLiteral("Offset"));
    // The heading has index 0 and the first distance index 1. The distance keeping its "0" shows
    // that the typed heading did not end up in the neighbouring cell.
    QCOMPARE(f_.sheet().Text(txtX(1)), std::string("0"));
  }

  // The rows agree with one another. The area is 4, so a velocity of 1.027363 gives a discharge of
  // about 4.109453, a discharge of 8 comes from a velocity of 2, and a velocity of 0.25 from a
  // discharge of 1. With velocity 2, n is 0.035 x 1.027363 / 2 = 0.01797886.
  void calculateShowsResultsInResultColours_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondText");
    QTest::newRow("velocity and discharge") << 0 << "Text1(5)"
                                            << " 1.027363"
                                            << "Text1(6)"
                                            << " 4.109453";
    QTest::newRow("slope given velocity") << 3 << "Text1(3)"
                                          << " 0.3789762"
                                          << "Text1(6)"
                                          << " 8";
    QTest::newRow("slope given discharge") << 4 << "Text1(5)"
                                           << " 0.25"
                                           << "Text1(3)"
                                           << " 0.005921503";
    QTest::newRow("n given velocity") << 5 << "Text1(4)"
                                      << " 0.01797886"
                                      << "Text1(6)"
                                      << " 8";
    QTest::newRow("n given discharge") << 6 << "Text1(5)"
                                       << " 0.25"
                                       << "Text1(4)"
                                       << " 0.1438309";
  }
  void calculateShowsResultsInResultColours() {
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, firstText);
    QFETCH(QString, second);
    QFETCH(QString, secondText);
    f_.Click(ui::Indexed("optCalculate", mode));
    // Each box takes the Result colours before its new text shows.
    QStringList recolouredLate;
    for (QLineEdit* box : f_.window().findChildren<QLineEdit*>()) {
      // The slot runs at the moment a text changes, which is the only time the order can be
      // observed: after the click, both orders look the same. It collects names because a QVERIFY
      // inside it would return from the lambda and not from the test.
      connect(box, &QLineEdit::textChanged, box, [box, &recolouredLate] {
        if (WindowFixture::Background(box) != ui::ColoursOf(FieldState::Result).background) {
          recolouredLate << box->objectName();
        }
      });
    }
    f_.Click("cmdCalculate");
    QVERIFY2(recolouredLate.isEmpty(), qPrintable(recolouredLate.join(' ')));
    // The last three do not depend on the calculation: the same section gives area 4, perimeter 6
    // and radius 4 / 6 = 0.6666667. The leading space is part of each text.
    const QList<QPair<QString, QString>> shown = {{first, firstText},
                                                  {second, secondText},
                                                  {"Text1(0)", " 4"},
                                                  {"Text1(1)", " 6"},
                                                  {"Text1(2)", " 0.6666667"}};
    const ui::StateColours result = ui::ColoursOf(FieldState::Result);
    for (const auto& [name, text] : shown) {
      const auto* box = f_.Get<QLineEdit>(name);
      QCOMPARE(box->text(), text);
      QCOMPARE(WindowFixture::Background(box), result.background);
      QCOMPARE(WindowFixture::Foreground(box), result.text);
      // A written number shows from its beginning.
      QCOMPARE(box->cursorPosition(), 0);
    }
    // Choosing the calculation already chosen recolours the fields again;
    // the results stay as texts.
    f_.Click(ui::Indexed("optCalculate", mode));
    QVERIFY(!StatesShown(Text1Fields()).contains('R'));
    QCOMPARE(f_.Get<QLineEdit>("Text1(0)")->text(), QStringLiteral(" 4"));
  }

  void aStoppedCalculationIsToldAndTheWindowGoesOn_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::newRow("n of zero in velocity and discharge") << 0 << "Text1(4)"
                                                         << "0";
    QTest::newRow("zero slope in n given velocity") << 5 << "Text1(3)"
                                                    << "0";
    // The velocity is within single precision, but times the area of 4 it makes a discharge of
    // 4E+38, above the limit of about 3.4E+38. The stop therefore comes after n has been written.
    QTest::newRow("a discharge beyond single precision after n is shown") << 5 << "Text1(5)"
                                                                          << "1E+38";
    QTest::newRow("a depth of zero in slope given velocity") << 3 << "txtDepth(0)"
                                                             << "0";
  }
  void aStoppedCalculationIsToldAndTheWindowGoesOn() {
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    f_.Click(ui::Indexed("optCalculate", mode));
    auto* box = f_.Get<QLineEdit>(name);
    const QString before = box->text();
    WindowFixture::Type(box, typed);

    // The same calculation on a sheet of its own says what the window must show.
    calc::CalculatorSheet expected;
    // The mode goes first, because selecting it sets field states that the copied ones then
    // replace. The copy is taken before the click, while the window's sheet still holds the
    // inputs. Shape and width are not copied and rest on both sheets having the same defaults, so
    // a row that typed over a width would need it copied too.
    expected.SelectMode(static_cast<calc::CalculationMode>(mode));
    for (calc::FieldRef field : Text1Fields()) {
      expected.SetFieldState(field, f_.sheet().State(field));
      expected.SetText(field, f_.sheet().Text(field));
    }
    expected.SetText(txtDepth(0), f_.sheet().Text(txtDepth(0)));
    const calc::CalculationOutcome outcome = calc::Calculate(expected);
    // The row has to stop the calculation, otherwise there would be no message to compare with.
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.message.empty());

    f_.Click("cmdCalculate");
    QPointer<QMessageBox> message = f_.window().findChild<QMessageBox*>();
    // The box must exist as soon as the click returns. A dialog with an event loop of its own
    // would keep the click from returning until someone answered it.
    QVERIFY(message != nullptr);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->windowTitle(), QStringLiteral(" Manning Equation"));
    QCOMPARE(message->text(), QString::fromStdString(outcome.message));
    QCOMPARE(message->buttons().size(), 1);
    QCOMPARE(message->windowModality(), Qt::WindowModal);
    // What was written before the stop stays written.
    for (calc::FieldRef field : Text1Fields()) {
      // Calculate wrote into the expected sheet up to the point where it stopped, so its texts and
      // states show how far the window must have got, too.
      QCOMPARE(f_.Box(field)->text(), QString::fromStdString(expected.Text(field)));
      QCOMPARE(StateShown(field), expected.State(field));
    }

    QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    // The pointer becomes null only when the box is deleted. Hiding it would not be enough, and
    // cleanup would still find it as a child of the window.
    QTRY_VERIFY(message.isNull());
    QVERIFY(f_.window().isVisible());
    // Putting the old text back and calculating again shows that a stop leaves nothing behind: no
    // message appears, and the area is again a result of 4.
    WindowFixture::Type(box, before);
    f_.Click("cmdCalculate");
    QCOMPARE(f_.window().findChild<QMessageBox*>(), nullptr);
    QCOMPARE(f_.Get<QLineEdit>("Text1(0)")->text(), QStringLiteral(" 4"));
    QCOMPARE(StateShown(Text1(0)), FieldState::Result);
  }

  void aPointButtonSelectsItsDistance_data() {
    QTest::addColumn<int>("index");
    // Null and empty mean different things in this column: QString() leaves the cell as it is,
    // while "" empties it first.
    QTest::addColumn<QString>("cellText");  // typed into the cell first; null: the default
    for (int k = 0; k < 7; ++k) QTest::addRow("point %d", k + 1) << k << QString();
    QTest::newRow("a longer distance") << 2 << "12.75";
    QTest::newRow("an emptied cell: the caret at its start") << 3 << "";
  }
  void aPointButtonSelectsItsDistance() {
    QFETCH(int, index);
    QFETCH(QString, cellText);
    f_.Click("optShape(5)");
    // The button's index counts from 0 and the cell's from 1, since txtX(0) is the heading: button
    // 2 selects txtX(3).
    QLineEdit* cell = f_.Box(txtX(index + 1));
    if (!cellText.isNull()) WindowFixture::Type(cell, cellText);
    f_.Click("optShape(5)");  // the focus away from the cell
    f_.Click(ui::Indexed("cmdPoints", index));
    QTRY_VERIFY(cell->hasFocus());
    QCOMPARE(cell->selectedText(), cell->text());
    // An empty cell can have no selection, and selectionStart then returns -1. Otherwise the
    // selection has to begin at 0 and, by the check before, cover the whole text.
    QCOMPARE(cell->selectionStart(), cell->text().isEmpty() ? -1 : 0);
    if (cell->text().isEmpty()) QCOMPARE(cell->cursorPosition(), 0);
  }

  void numberTextsKeepTheirPointUnderACommaLocale() {
    // The C library and Qt each keep a locale of their own, so both are switched. The system must
    // have this locale installed; without it the test fails here instead of passing without having
    // tested anything.
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    // Confirms that both ways of printing a number now use the comma. Without that, the points
    // found in the results would prove nothing.
    QCOMPARE(QByteArray(printed), QByteArray("1,5"));
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));

    f_.Click("cmdCalculate");
    const QString velocity = f_.Get<QLineEdit>("Text1(5)")->text();
    const QString radius = f_.Get<QLineEdit>("Text1(2)")->text();
    // The locales go back before the results are compared, as a failed comparison returns at once
    // and would leave the later tests under the German locale.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    QCOMPARE(velocity, QStringLiteral(" 1.027363"));
    QCOMPARE(radius, QStringLiteral(" 0.6666667"));
  }

  void enterAndEscapePressNoButton() {
    QLineEdit* slope = f_.Box(Text1(3));
    QTest::mouseClick(slope, Qt::LeftButton);
    QTest::keyClick(slope, Qt::Key_Return);
    QTest::keyClick(slope, Qt::Key_Escape);
    // The velocity still being inactive shows that Return did not start a calculation, and the
    // visible window shows that Escape did not close it.
    QCOMPARE(StateShown(Text1(5)), FieldState::Inactive);
    QVERIFY(f_.window().isVisible());
  }

  void exitClosesTheWindow() {
    f_.Click("cmdQuit");
    QTRY_VERIFY(!f_.window().isVisible());
  }
};

QTEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"
