// What the window tells a screen reader: names, descriptions and visibility
// as assistive technology reads them.

#include <QAccessible>
#include <QMessageBox>
#include <QTest>

#include "ui/accessibility.h"
#include "ui/picture_descriptions.h"
#include "window_fixture.h"

using calc::FieldState;

namespace {

// A control with no interface ends the program through qFatal, so the pointer returned is never
// null and the tests use it unchecked. Qt keeps the interface in its own cache and owns it:
// callers must not delete it.
QAccessibleInterface* Accessible(QWidget* control) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
  if (a == nullptr) qFatal("%s has no accessible interface", qPrintable(control->objectName()));
  return a;
}
// Reads the name through the interface, not from the widget's accessibleName property, so a name
// that Qt derives from a label or a caption counts just as one set by hand does.
QString Name(QWidget* control) { return Accessible(control)->text(QAccessible::Name); }
QString Description(QWidget* control) {
  return Accessible(control)->text(QAccessible::Description);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase, and that
// order matters here: the first test depends on the first window of the program. A slot ending in
// _data fills the table for the test of the same name, which then runs once a row. The window is
// reached through f_, which the base class supplies.
class WindowAccessibilityTest : public WindowTest {
  Q_OBJECT

  // "I" input, "R" result, "-" inactive, as each field's description reads.
  QString StatesDescribed(const QList<calc::FieldRef>& fields) const {
    QString letters;
    for (calc::FieldRef field : fields) {
      // The words are compared exactly. A description that is empty or worded otherwise becomes
      // "?", which none of the expected strings contains, so the comparison fails and shows at
      // which position the field stands.
      const QString d = Description(f_.Box(field));
      letters += d == QLatin1String("input")      ? QLatin1Char('I')
                 : d == QLatin1String("result")   ? QLatin1Char('R')
                 : d == QLatin1String("inactive") ? QLatin1Char('-')
                                                  : QLatin1Char('?');
    }
    return letters;
  }

 private slots:
  // In place of the fixture's own, which it does as well.
  void initTestCase() {
    WindowFixture::SetUpProgram();
    // As under a screen reader: each control's interface is made as soon as
    // the control tells of itself, while the window is being built.
    QAccessible::setActive(true);
  }

  // Runs first: only the program's first window has its options' interfaces
  // made while it is being built, as they are under a screen reader.
  void anOptionSelectedByAssistiveTechnologyRunsItsChoice_data() {
    // The option is the object name to toggle, text1 holds the expected letters for Text1(0) to
    // Text1(6), and sketch is the index of the one picShape left visible. Choosing calculation 2
    // makes Text1(6) an input, "---II-I", and leaves sketch 0; choosing shape 3 leaves the letters
    // of the start, "---II--", and shows sketch 3.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<int>("sketch");
    QTest::newRow("a calculation") << "optCalculate(2)"
                                   << "---II-I" << 0;
    QTest::newRow("a shape") << "optShape(3)"
                             << "---II--" << 3;
    QTest::newRow("the irregular shape") << "optShape(5)"
                                         << "---II--" << 5;
  }
  void anOptionSelectedByAssistiveTechnologyRunsItsChoice() {
    QFETCH(QString, option);
    QFETCH(QString, text1);
    QFETCH(int, sketch);
    QAccessibleInterface* a = Accessible(f_.Require(option));
    QCOMPARE(a->role(), QAccessible::RadioButton);
    // The option must start unchecked. If it were already the chosen one, toggling it would change
    // nothing and the checks below could pass without its handler ever running.
    QVERIFY(a->state().checkable && !a->state().checked);
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QVERIFY(a->actionInterface()->actionNames().contains(toggle));
    // Toggling changes the checked state without a click: the button emits toggled but not
    // clicked. A choice wired to clicked alone would leave the option checked here and the fields
    // and sketches as they were.
    a->actionInterface()->doAction(toggle);
    QVERIFY(a->state().checked);
    // The same letters are expected from what a screen reader is told and from what the window
    // shows, so an update that reaches only one of the two fails.
    QCOMPARE(StatesDescribed(WindowFixture::Text1Fields()), text1);
    QCOMPARE(f_.StatesShown(WindowFixture::Text1Fields()), text1);
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(f_.Require(ui::Indexed("picShape", i))->isVisible(), i == sketch);
    }
    // The irregular shape is the one row that changes the outer size. The numbers are twips, 1440
    // to the inch: 12600 by 6480 is 8.75 by 4.5 inches.
    if (sketch == 5) QCOMPARE_OUTER_SIZE(f_, 12600, 6480);
  }

  // Assistive technology toggles a check box without clicking it.
  void theFormulaBoxToggledByAssistiveTechnologyShowsOrHidesThePanel() {
    QAccessibleActionInterface* box = Accessible(f_.Require("chkFormulae"))->actionInterface();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QVERIFY(box->actionNames().contains(toggle));
    // The box starts ticked, so the first toggle hides panel 0 and lowers the window from 9000 to
    // 6480 twips, and the second brings both back. The width stays 8745 throughout. The sheet's
    // own tick is checked as well, since the panel and the later calculations of the size must
    // agree with it.
    box->doAction(toggle);
    QVERIFY(!f_.sheet().FormulaBoxTicked());
    QVERIFY(!f_.Require("fraFormulae(0)")->isVisible());
    QCOMPARE_OUTER_SIZE(f_, 8745, 6480);
    box->doAction(toggle);
    QVERIFY(f_.sheet().FormulaBoxTicked());
    QVERIFY(f_.Require("fraFormulae(0)")->isVisible());
    QCOMPARE_OUTER_SIZE(f_, 8745, 9000);
  }

  void textBoxesAreNamedAfterTheirCaptions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");  // the label that captions it; empty in the grid
    QTest::newRow("area") << "Text1(0)"
                          << "Area (sq. ft)"
                          << "Label1(0)";
    QTest::newRow("wetted perimeter") << "Text1(1)"
                                      << "Wetted Perimeter (ft)"
                                      << "Label1(1)";
    QTest::newRow("hydraulic radius") << "Text1(2)"
                                      << "Hydraulic Radius (ft)"
                                      << "Label1(2)";
    QTest::newRow("slope") << "Text1(3)"
                           << "Channel Slope (%)"
                           << "Label1(3)";
    QTest::newRow("n") << "Text1(4)"
                       << "Manning's n"
                       << "Label1(4)";
    QTest::newRow("velocity") << "Text1(5)"
                              << "Velocity (ft/s)"
                              << "Label1(5)";
    QTest::newRow("discharge") << "Text1(6)"
                               << "Discharge (cu. ft/s)"
                               << "Label1(6)";
    // On the sketches a box's caption is the label beside it on the same
    // drawing, whatever its index.
    QTest::newRow("rectangle depth") << "txtDepth(0)"
                                     << "Depth (ft)"
                                     << "Label2(2)";
    QTest::newRow("rectangle width") << "txtWidth(0)"
                                     << "Width (ft)"
                                     << "lblWidth(2)";
    QTest::newRow("triangle depth") << "txtDepth(1)"
                                    << "Depth (ft)"
                                    << "Label2(1)";
    QTest::newRow("triangle side slope") << "Text2(1)"
                                         << "Side Slope"
                                         << "Label3(1)";
    QTest::newRow("trapezoid depth") << "txtDepth(2)"
                                     << "Depth (ft)"
                                     << "Label2(0)";
    QTest::newRow("trapezoid width") << "txtWidth(2)"
                                     << "Width (ft)"
                                     << "lblWidth(0)";
    QTest::newRow("trapezoid side slope") << "Text2(2)"
                                          << "Side Slope"
                                          << "Label3(0)";
    QTest::newRow("circle depth") << "txtDepth(3)"
                                  << "Depth (ft)"
                                  << "Label2(3)";
    QTest::newRow("diameter") << "txtWidth(3)"
                              << "Diameter (ft)"
                              << "lblWidth(3)";
    QTest::newRow("parabola depth") << "txtDepth(4)"
                                    << "Depth (ft)"
                                    << "Label2(4)";
    QTest::newRow("top width") << "txtWidth(4)"
                               << "Top Width (ft)"
                               << "lblWidth(4)";
    QTest::newRow("irregular depth") << "txtDepth(5)"
                                     << "Depth (ft)"
                                     << "Label2(5)";
    // This box and its label stay hidden with every shape, yet the name and the link between the
    // two are still expected. Having a name does not depend on being visible.
    QTest::newRow("hidden, with a hidden caption") << "Text2(0)"
                                                   << "Side Slope"
                                                   << "Label3(2)";
    QTest::newRow("first distance") << "txtX(1)"
                                    << "Point 1 distance (ft)"
                                    << "";
    QTest::newRow("a distance") << "txtX(3)"
                                << "Point 3 distance (ft)"
                                << "";
    QTest::newRow("an elevation") << "txtY(3)"
                                  << "Point 3 elevation (ft)"
                                  << "";
    QTest::newRow("last elevation") << "txtY(7)"
                                    << "Point 7 elevation (ft)"
                                    << "";
    // Index 0 of the grid columns is the heading and not a point. The points therefore count from
    // 1, and the number in a cell's name equals its index: txtX(3) is "Point 3 distance (ft)".
    QTest::newRow("a column heading") << "txtX(0)"
                                      << "Grid column heading"
                                      << "";
    QTest::newRow("a point number") << "txtPoint(4)"
                                    << "Grid point number"
                                    << "";
  }
  void textBoxesAreNamedAfterTheirCaptions() {
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, label);
    f_.ShowEveryPart();
    QCOMPARE(Name(f_.Require(box)), name);
    // Asks for the objects that act as labels of this box. The name alone would not show where it
    // came from: "Depth (ft)" is the caption of six boxes, and a box tied to the label of another
    // sketch would still read correctly.
    const auto labels = Accessible(f_.Require(box))->relations(QAccessible::Label);
    // Grid boxes have a name but no label, so a relation found here would mean that some label had
    // been attached to a cell by mistake.
    if (label.isEmpty()) {
      QVERIFY(labels.isEmpty());
      return;
    }
    // A failed comparison returns from the test, so first() below is not reached with an empty
    // list. A second label fails too, as the box would then have two captions.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object()->objectName(), label);
  }

  void everyTextBoxAUserCanReachHasAName() {
    f_.ShowEveryPart();
    for (const ui::ControlRow& row : ui::AllControls()) {
      // Walks the table of controls instead of a list kept here, so a text box added to the table
      // is checked without a change to this test. Rows flagged as hidden are passed over, since no
      // user gets to them.
      if (row.kind != ui::ControlKind::TextBox || (row.flags & ui::kHidden) != 0) continue;
      QVERIFY2(!Name(f_.Require(QString::fromUtf8(row.name))).isEmpty(), row.name);
    }
  }

  void descriptionsFollowTheFieldStates_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("text1");  // Text1(0..6)
    QTest::addColumn<QString>("depth");  // the shape's depth field
    QTest::newRow("at the start") << QStringList{} << 0 << "---II--"
                                  << "I";
    // The calculation turns what it works out into results and leaves the two given values,
    // Text1(3) and Text1(4), as inputs: "---II--" becomes "RRRIIRR". The depth was given, so it
    // stays an input.
    QTest::newRow("velocity and discharge calculated")
        << QStringList{"cmdCalculate"} << 0 << "RRRIIRR"
        << "I";
    QTest::newRow("depth given discharge on the trapezoid")
        << QStringList{"optShape(2)", "optCalculate(2)"} << 2 << "---II-I"
        << "-";
    // Here the depth is the unknown. It goes from inactive to result, while the discharge in
    // Text1(6) was given and remains an input, hence the final "I" in "RRRIIRI".
    QTest::newRow("... calculated")
        << QStringList{"optShape(2)", "optCalculate(2)", "cmdCalculate"} << 2 << "RRRIIRI"
        << "R";
    QTest::newRow("n given velocity calculated")
        << QStringList{"optCalculate(5)", "cmdCalculate"} << 0 << "RRRIRIR"
        << "I";
    // Choosing a calculation sets the states afresh, so no "R" survives from the previous one. The
    // last row shows the same for the depth: first a result, then an input again.
    QTest::newRow("results, then another calculation chosen")
        << QStringList{"cmdCalculate", "optCalculate(3)"} << 0 << "----II-"
        << "I";
    QTest::newRow("a depth found, then the depth given again")
        << QStringList{"optCalculate(1)", "cmdCalculate", "optCalculate(6)"} << 0 << "---I--I"
        << "I";
  }
  void descriptionsFollowTheFieldStates() {
    QFETCH(QStringList, clicks);
    QFETCH(int, shape);
    QFETCH(QString, text1);
    QFETCH(QString, depth);
    f_.ShowEveryPart();
    for (const QString& name : clicks) f_.Click(name);
    QCOMPARE(StatesDescribed(WindowFixture::Text1Fields()), text1);
    QCOMPARE(StatesDescribed({calc::txtDepth(shape)}), depth);
    // Every field says the state it has in the sheet, which its colours show
    // (the point grid keeps the colours of the layout).
    for (calc::FieldRef field : WindowFixture::AllFields()) {
      const FieldState state = f_.sheet().State(field);
      // The letters above pin the actual words for a few fields. This comparison takes its words
      // from StateDescription and so covers agreement with the sheet for the rest; neither check
      // replaces the other.
      QCOMPARE(Description(f_.Box(field)), ui::StateDescription(state));
      if (field.array != calc::FieldArray::txtX && field.array != calc::FieldArray::txtY) {
        QCOMPARE(f_.StateShown(field), state);
      }
    }
  }

  void everyPictureSaysWhatItShows() {
    f_.ShowEveryPart();
    QStringList pictures;
    for (const ui::ControlRow& row : ui::AllControls()) {
      if (row.kind != ui::ControlKind::PictureBox) continue;
      QWidget* picture = f_.Require(QString::fromUtf8(row.name));
      QVERIFY2(!Name(picture).isEmpty(), row.name);
      // A description must be longer than the name, so one that merely repeats the name, or is
      // empty, does not pass.
      QVERIFY2(Description(picture).size() > Name(picture).size(), row.name);
      QCOMPARE(Accessible(picture)->role(), QAccessible::Graphic);
      pictures << picture->objectName();
    }
    // And the words describe no picture the window does not have.
    for (const ui::PictureDescription& p : ui::PictureDescriptions()) {
      // The loop above finds a picture without words; this one finds words whose picture name
      // matches no control, as after a picture is renamed in just one of the two tables.
      QVERIFY2(pictures.contains(QString::fromUtf8(p.picture)), p.picture);
    }
  }

  void captionedControlsAreNamedByTheirCaptions() {
    f_.ShowEveryPart();
    for (const ui::ControlRow& row : ui::AllControls()) {
      if (row.kind != ui::ControlKind::OptionButton && row.kind != ui::ControlKind::CheckBox &&
          row.kind != ui::ControlKind::CommandButton) {
        continue;
      }
      QCOMPARE(Name(f_.Require(QString::fromUtf8(row.name))), QString::fromUtf8(row.caption));
    }
    // The space at the front belongs to the title and is compared as it stands.
    QCOMPARE(Name(&f_.window()), QStringLiteral(" Manning Equation"));
    // The option groups are named groups, as group boxes are.
    QCOMPARE(Name(f_.Require("Frame1")), QStringLiteral("Channel Shape"));
    QCOMPARE(Name(f_.Require("Frame2")), QStringLiteral("Required Calculation"));
    QCOMPARE(Accessible(f_.Require("Frame2"))->role(), QAccessible::Grouping);
    // A point button, captioned with its number alone, says where it goes.
    QCOMPARE(Description(f_.Require("cmdPoints(3)")),
             QStringLiteral("selects Point 4 distance (ft) in the grid"));
  }

  void onlyWhatIsShownIsExposedAsVisible_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("invisible");
    // Boxes and labels that stay invisible with each of the shapes tried below. The list is added
    // to every row's own, so choosing a shape must not bring one of them to light.
    const QStringList neverShown{"Text2(0)",    "txtWidth(1)", "Text2(3)",  "Text2(4)",
                                 "txtWidth(5)", "Text2(5)",    "Label3(2)", "lblWidth(1)"};
    QTest::newRow("at the start") << QStringList{}
                                  << QStringList{"Text1(0)", "txtDepth(0)", "txtWidth(0)",
                                                 "picShape(0)"}
                                  << neverShown + QStringList{"txtDepth(1)", "Text2(2)",
                                                              "txtDepth(5)", "picShape(3)"};
    // The box txtDepth(0), visible at the start, must become invisible once the trapezoid's sketch
    // replaces the rectangle's.
    QTest::newRow("trapezoid") << QStringList{"optShape(2)"}
                               << QStringList{"txtDepth(2)", "Text2(2)", "Label3(0)"}
                               << neverShown + QStringList{"txtDepth(0)", "picShape(0)"};
    QTest::newRow("irregular") << QStringList{"optShape(5)"}
                               << QStringList{"txtDepth(5)", "cmdPoints(0)", "txtX(1)", "Picture2"}
                               << neverShown;
  }
  void onlyWhatIsShownIsExposedAsVisible() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, invisible);
    f_.ShowEveryPart();
    for (const QString& name : clicks) f_.Click(name);
    for (const QString& name : visible) {
      QVERIFY2(!Accessible(f_.Require(name))->state().invisible, qPrintable(name));
    }
    for (const QString& name : invisible) {
      // A hidden control must still have an interface, as Accessible would end the program without
      // one. What is tested is that the interface reports the control as invisible.
      QVERIFY2(Accessible(f_.Require(name))->state().invisible, qPrintable(name));
    }
  }

  // A screen reader or a voice-control tool sets a field's whole text and
  // presses buttons through their actions; the window must follow as it
  // follows the keyboard.
  void aTextSetByAssistiveTechnologyReachesTheCalculation() {
    QLineEdit* slope = f_.Box(calc::Text1(3));
    QAccessibleEditableTextInterface* editable = Accessible(slope)->editableTextInterface();
    QVERIFY(editable != nullptr);
    // Replaces the range from 0 to the length, which is the whole text, in one step and without a
    // key press. QLineEdit's textEdited signal stays silent for such a change, so the sheet must
    // follow textChanged for the check on its text to hold.
    editable->replaceText(0, static_cast<int>(slope->text().size()), QStringLiteral("0.2"));
    QCOMPARE(slope->text(), QStringLiteral("0.2"));
    QCOMPARE(QString::fromStdString(f_.sheet().Text(calc::Text1(3))), QStringLiteral("0.2"));

    QAccessibleActionInterface* calculate =
        Accessible(f_.Require("cmdCalculate"))->actionInterface();
    QVERIFY(calculate->actionNames().contains(QAccessibleActionInterface::pressAction()));
    calculate->doAction(QAccessibleActionInterface::pressAction());
    QLineEdit* velocity = f_.Box(calc::Text1(5));
    // A press made through the action can take effect after doAction has returned, so this waits
    // for the description before the text is read. The slope is a percentage: 0.2 counts as 0.002,
    // double the starting 0.001, and the velocity grows by the square root of 2, from 1.027363 to
    // 1.452911.
    QTRY_COMPARE(Description(velocity), QStringLiteral("result"));
    // 1.49 / 0.035 x (4 / 6)^(2/3) x 0.002^(1/2); the start's slope gives 1.027363.
    QCOMPARE(velocity->text(), QStringLiteral(" 1.452911"));
  }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
