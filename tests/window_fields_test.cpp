// Typing into the fields, "Calculate" with its results and its stops, the
// point buttons, the keys that press no button, and "Exit".

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <clocale>
#include <cstdio>

#include "calc/calculate.h"
#include "window_fixture.h"

using calc::FieldState;
using calc::Text1;
using calc::txtDepth;
using calc::txtX;

// Drives the main window as a user would, by typing, clicking and pressing keys, and then checks
// both what the boxes show and what the sheet behind them holds. Table-driven tests take their
// rows from the function of the same name ending in _data, which Qt Test runs first. The expected
// numbers follow from the inputs of a window in its starting state, so a test needs that state
// before its first click. For calculations that stop, the expected message, texts and states come
// from running calc::Calculate on a separate sheet, not from literals.
class WindowFieldsTest : public WindowTest {
  Q_OBJECT

 private slots:
  // Typed texts include ones that are no plain number, such as "12 sq ft", "1,5" and the empty
  // text, because the box and the sheet must both keep them exactly as typed. Shape 0 is already
  // chosen in a fresh window, so only the grid row asks for another.
  void typingChangesTheTextAndNeverTheState_data() {
    QTest::addColumn<calc::FieldRef>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("calculateFirst");
    QTest::addColumn<int>("shape");  // chosen first, to bring the field into view
    QTest::newRow("an input") << Text1(3) << "0.25" << false << 0;
    QTest::newRow("an inactive field") << Text1(5) << "3" << false << 0;
    QTest::newRow("a result") << Text1(0) << "12 sq ft" << true << 0;
    QTest::newRow("a depth") << txtDepth(0) << "2.5" << false << 0;
    QTest::newRow("emptied") << calc::txtWidth(0) << "" << false << 0;
    QTest::newRow("a grid distance") << txtX(2) << "1,5" << false << 5;
  }
  // The state is judged by the colours the box really shows, compared before and after typing, so
  // the test needs no list of which colours belong to which state.
  void typingChangesTheTextAndNeverTheState() {
    QFETCH(calc::FieldRef, field);
    QFETCH(QString, typed);
    QFETCH(bool, calculateFirst);
    QFETCH(int, shape);
    if (shape != 0) f_.Click(ui::Indexed("optShape", shape));
    if (calculateFirst) f_.Click("cmdCalculate");
    QLineEdit* box = f_.Box(field);
    // Read after the shape and Calculate clicks. Sampled earlier, the "a result" row would compare
    // against the colours from before the calculation.
    const QColor background = WindowFixture::Background(box);
    const QColor text = WindowFixture::Foreground(box);
    WindowFixture::Type(box, typed);
    QCOMPARE(box->text(), typed);
    QCOMPARE(QString::fromStdString(f_.sheet().Text(field)), typed);
    QCOMPARE(WindowFixture::Background(box), background);
    QCOMPARE(WindowFixture::Foreground(box), text);
  }

  // txtX(0) is the caption cell above the distances, which begin at txtX(1). The neighbouring
  // distance must still read "0" after the caption is typed over.
  void gridCaptionsAcceptTypingAndChangeNothingElse() {
    f_.Click("optShape(5)");
    auto* caption = f_.Get<QLineEdit>("txtX(0)");
    WindowFixture::Type(caption, "Offset");
    QCOMPARE(caption->text(), QStringLiteral("Offset"));
    QCOMPARE(f_.sheet().Text(txtX(1)), std::string("0"));
  }

  // The rows agree with one another through the area of 4: 1.027363 times 4 gives the discharge
  // 4.109453, a velocity of 2 gives 8, and a discharge of 1 gives the velocity 0.25. The two modes
  // that search for a depth are absent, because the area, perimeter and radius expected below
  // belong to the depth typed in, not to one that was found. Written numbers begin with a space,
  // which is part of the text compared.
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
  // Checks the order of writing as well as the outcome: a listener on the boxes records the
  // background at the moment a text changes, and the final texts and colours are compared
  // afterwards.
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
      // textChanged is emitted while the text is being set, so the background read here is the one
      // in force at that moment. Names are collected rather than checked on the spot, since a
      // failing QVERIFY would only leave the lambda and not the test.
      connect(box, &QLineEdit::textChanged, box, [box, &recolouredLate] {
        if (WindowFixture::Background(box) != ui::ColoursOf(FieldState::Result).background) {
          recolouredLate << box->objectName();
        }
      });
    }
    f_.Click("cmdCalculate");
    QVERIFY2(recolouredLate.isEmpty(), qPrintable(recolouredLate.join(' ')));
    // The last three are common to all the rows: area 4 over wetted perimeter 6 gives the
    // hydraulic radius 0.6666667.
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
    // Choosing a calculation puts its own input and inactive states back, so no field may still be
    // in the Result state.
    QVERIFY(!f_.StatesShown(WindowFixture::Text1Fields()).contains('R'));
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
    // The velocity 1E+38 still fits a single, but times the area of 4 it gives 4E+38, above the
    // largest single of about 3.4E+38. The stop therefore comes after n has been written, which
    // exercises the check that earlier results stay.
    QTest::newRow("a discharge beyond single precision after n is shown") << 5 << "Text1(5)"
                                                                          << "1E+38";
    QTest::newRow("a depth of zero in slope given velocity") << 3 << "txtDepth(0)"
                                                             << "0";
  }
  // Goes through a full round: a bad input, the message, its closing, then the old input back and
  // a calculation that succeeds.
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
    // Selecting a mode on the sheet leaves the field states alone, so the states are copied from
    // the window along with the texts. Of the depths only txtDepth(0) is copied, and the widths
    // not at all; a new row that types into any other field must have that field copied too.
    expected.SelectMode(static_cast<calc::CalculationMode>(mode));
    for (calc::FieldRef field : WindowFixture::Text1Fields()) {
      expected.SetFieldState(field, f_.sheet().State(field));
      expected.SetText(field, f_.sheet().Text(field));
    }
    expected.SetText(txtDepth(0), f_.sheet().Text(txtDepth(0)));
    // Calculate writes into the sheet it is given, so afterwards expected also holds whatever was
    // written before the stop, and the loop below compares the window with it.
    const calc::CalculationOutcome outcome = calc::Calculate(expected);
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.message.empty());

    f_.Click("cmdCalculate");
    // The click returns while the message is still open, so it can be looked up here. The QPointer
    // turns null when the message is deleted, which is how the test later knows it is gone.
    QPointer<QMessageBox> message = f_.window().findChild<QMessageBox*>();
    QVERIFY(message != nullptr);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->windowTitle(), QStringLiteral(" Manning Equation"));
    QCOMPARE(message->text(), QString::fromStdString(outcome.message));
    QCOMPARE(message->buttons().size(), 1);
    QCOMPARE(message->windowModality(), Qt::WindowModal);
    // What was written before the stop stays written.
    for (calc::FieldRef field : WindowFixture::Text1Fields()) {
      QCOMPARE(f_.Box(field)->text(), QString::fromStdString(expected.Text(field)));
      QCOMPARE(f_.StateShown(field), expected.State(field));
    }

    QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(message.isNull());
    QVERIFY(f_.window().isVisible());
    // The saved text makes the calculation possible again. With the old message deleted, finding
    // no message box now proves that this run raised none.
    WindowFixture::Type(box, before);
    f_.Click("cmdCalculate");
    QCOMPARE(f_.window().findChild<QMessageBox*>(), nullptr);
    QCOMPARE(f_.Get<QLineEdit>("Text1(0)")->text(), QStringLiteral(" 4"));
    QCOMPARE(f_.StateShown(Text1(0)), FieldState::Result);
  }

  // Once the message is closed, the one field at fault has the focus with its
  // whole text selected, ready to be typed over, also where its state hides
  // the text; where no one field is at fault, nothing is selected.
  void theFieldAtFaultIsSelectedOnceTheMessageIsClosed_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");  // typed into before the calculation is chosen
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("culprit");  // empty: none
    QTest::newRow("n of zero: Manning's n") << 0 << 0 << "Text1(4)"
                                            << "0"
                                            << "Text1(4)";
    // The depth is typed before mode 2 is chosen, while its field is still an input. Choosing the
    // mode makes the field inactive, yet its zero still stops the calculation and the field must
    // still be selected.
    QTest::newRow("the parabola's depth of zero, inactive where the depth is found")
        << 4 << 2 << "txtDepth(4)"
        << "0"
        << "txtDepth(4)";
    QTest::newRow("no depth carries the velocity: nothing") << 0 << 1 << "Text1(5)"
                                                            << "3"
                                                            << "";
  }
  void theFieldAtFaultIsSelectedOnceTheMessageIsClosed() {
    QFETCH(int, shape);
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, culprit);
    if (shape != 0) f_.Click(ui::Indexed("optShape", shape));
    WindowFixture::Type(f_.Get<QLineEdit>(name), typed);
    f_.Click(ui::Indexed("optCalculate", mode));

    // The core names the field at fault; the window only selects it.
    calc::CalculatorSheet expected = f_.sheet();
    // Runs on a copy taken after the typing and the choices, so it has the same shape, mode and
    // texts as the window. An outcome without a culprit becomes an empty name, matching the empty
    // column of the last row.
    const calc::CalculationOutcome outcome = calc::Calculate(expected);
    QVERIFY(!outcome.ok);
    QCOMPARE(
        outcome.culprit ? QString::fromStdString(calc::FieldName(*outcome.culprit)) : QString(),
        culprit);

    f_.Click("cmdCalculate");
    QPointer<QMessageBox> message = f_.window().findChild<QMessageBox*>();
    QVERIFY(message != nullptr);
    QTRY_VERIFY(message->isVisible());
    // Nothing is selected while the message is up.
    QVERIFY(!f_.Get<QLineEdit>(name)->hasSelectedText());
    QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(message.isNull());
    // The desktop makes the window active again once its message is gone; the
    // screen that draws nowhere leaves that to the test.
    f_.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f_.window()));

    if (culprit.isEmpty()) {
      // Focus goes back to the button that was clicked. Waiting for that first means the selection
      // check runs after the closing has been dealt with.
      QTRY_COMPARE(QApplication::focusWidget(), f_.Get("cmdCalculate"));
      for (const QLineEdit* box : f_.window().findChildren<QLineEdit*>()) {
        QVERIFY2(!box->hasSelectedText(), qPrintable(box->objectName()));
      }
      return;
    }
    const auto* box = f_.Get<QLineEdit>(culprit);
    QTRY_VERIFY(box->hasFocus());
    // Without this, an empty box would pass the next comparison, as no selection also reads as an
    // empty text.
    QVERIFY(!box->text().isEmpty());
    QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(box->selectionStart(), 0);
  }

  void aPointButtonSelectsItsDistance_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("cellText");  // typed into the cell first; null: the default
    // Buttons count from 0 and distances from 1, so cmdPoints(2) selects txtX(3). A null QString
    // leaves the cell's default, while the "" in the last row is empty but not null and so really
    // clears the cell.
    for (int k = 0; k < 7; ++k) QTest::addRow("point %d", k + 1) << k << QString();
    QTest::newRow("a longer distance") << 2 << "12.75";
    QTest::newRow("an emptied cell: the caret at its start") << 3 << "";
  }
  void aPointButtonSelectsItsDistance() {
    QFETCH(int, index);
    QFETCH(QString, cellText);
    f_.Click("optShape(5)");
    QLineEdit* cell = f_.Box(txtX(index + 1));
    if (!cellText.isNull()) WindowFixture::Type(cell, cellText);
    f_.Click("optShape(5)");  // the focus away from the cell
    f_.Click(ui::Indexed("cmdPoints", index));
    QTRY_VERIFY(cell->hasFocus());
    QCOMPARE(cell->selectedText(), cell->text());
    // QLineEdit reports -1 as the start when nothing is selected, which is all an empty cell can
    // give.
    QCOMPARE(cell->selectionStart(), cell->text().isEmpty() ? -1 : 0);
    if (cell->text().isEmpty()) QCOMPARE(cell->cursorPosition(), 0);
  }

  // Needs the de_DE.UTF-8 locale installed. The C library and Qt keep separate default locales, so
  // both are switched, and the two "1,5" checks prove that the switch took effect before the
  // window's texts are read.
  void numberTextsKeepTheirPointUnderACommaLocale() {
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    QCOMPARE(QByteArray(printed), QByteArray("1,5"));
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));

    f_.Click("cmdCalculate");
    const QString velocity = f_.Get<QLineEdit>("Text1(5)")->text();
    const QString radius = f_.Get<QLineEdit>("Text1(2)")->text();
    // Both locales apply to the whole process. They are put back before the comparisons, because a
    // failing QCOMPARE returns at once and would leave the German ones to later tests.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    QCOMPARE(velocity, QStringLiteral(" 1.027363"));
    QCOMPARE(radius, QStringLiteral(" 0.6666667"));
  }

  // Had Return pressed Calculate, the velocity field would now show the Result state instead of
  // Inactive; had Escape pressed Exit, the window would be hidden.
  void enterAndEscapePressNoButton() {
    QLineEdit* slope = f_.Box(Text1(3));
    QTest::mouseClick(slope, Qt::LeftButton);
    QTest::keyClick(slope, Qt::Key_Return);
    QTest::keyClick(slope, Qt::Key_Escape);
    QCOMPARE(f_.StateShown(Text1(5)), FieldState::Inactive);
    QVERIFY(f_.window().isVisible());
  }

  void exitClosesTheWindow() {
    f_.Click("cmdQuit");
    QTRY_VERIFY(!f_.window().isVisible());
  }
};

QTEST_MAIN(WindowFieldsTest)
#include "window_fields_test.moc"
