// The formula panels: each regular shape's sketch and its four formulas under
// their captions, and which of them the window shows.

#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

#include "ui/formula_view.h"
#include "ui/widgets.h"
#include "window_fixture.h"

namespace {

// One k serves two controls, so a caption and its formula cannot be paired wrongly. The five
// panels use each k from 0 to 19 once, which the last test relies on when it walks all twenty.
struct Formula {
  int k;  // oleEQ(k) under lblFormulae(k)
  const char* caption;
  const char* tex;  // as the formula's file keeps it
};

struct Panel {
  const char* shape;
  // Not the shape's number: the triangle is shape 1 but has sketch 6. Look controls up through
  // this field, not through the panel's index.
  int sketch;  // picEquations(sketch)
  // A resource path without its ending: the size test adds ".jpg" or "@2x.jpg" to it.
  const char* picture;
  Formula formulae[4];  // area, wetted perimeter, hydraulic radius, top width
};

// Panel i belongs to shape i. The triangle counts its formulas backwards.
const Panel kPanels[] = {
    {"rectangular",
     0,
     ":/assets/panel_rectangular",
     {{0, "Area(A)", "A = by"},
      {1, "Wetted Parameter(P)", "P = b + 2y"},
      {2, "Hydraulic Radius(R)", "R = \\frac{by}{b + 2y}"},
      {3, "Top Width(T)", "T = b"}}},
    {"triangular",
     6,
     ":/assets/panel_triangular",
     {{7, "Area(A)", "A = zy^2"},
      {6, "Wetted Parameter(P)", "P = 2y\\sqrt{1 + z^2}"},
      {5, "Hydraulic Radius(R)", "R = \\frac{A}{P}"},
      {4, "Top Width(T)", "T = 2zy"}}},
    {"trapezoidal",
     2,
     ":/assets/panel_trapezoidal",
     {{8, "Area(A)", "A = \\frac{y}{2}(b + T)"},
      {9, "Wetted Parameter(P)", "P = b + y\\bigl(\\sqrt{1 + z_1^2} + \\sqrt{1 + z_2^2}\\bigr)"},
      {10, "Hydraulic Radius(R)", "R = \\frac{A}{P}"},
      {11, "Top Width(T)", "T = b + y(z_1 + z_2)"}}},
    {"circular",
     3,
     ":/assets/panel_circular",
     {{12, "Area(A)", "A = \\frac{1}{8}(\\theta - \\sin\\theta)d^2"},
      {13, "Wetted Parameter(P)", "P = \\frac{1}{2}\\theta d"},
      {14, "Hydraulic Radius(R)", "R = \\frac{A}{P}"},
      {15, "Top Width(T)", "T = \\left(\\sin\\frac{1}{2}\\theta\\right)d"}}},
    {"parabolic",
     4,
     ":/assets/panel_parabolic",
     {{16, "Area(A)", "A = \\frac{2}{3}Ty"},
      {17, "Wetted Parameter(P)", "P = T + \\frac{8}{3}\\frac{y^2}{T}"},
      {18, "Hydraulic Radius(R)", "R = \\frac{A}{P}"},
      {19, "Top Width(T)", "T = \\frac{3}{2}\\frac{A}{y}"}}},
};

// Pixels dark enough to be the formula's ink on the panel's face.
int InkPixels(const QImage& image) {
  // Counts in the grabbed image's own pixels, so a larger scale factor gives more of them for the
  // same formula.
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // qGray weighs the three channels into 0 to 255. Black gives 0 and counts; a grey of 96 or
      // lighter does not.
      if (qGray(image.pixel(x, y)) < 96) ++ink;
    }
  }
  return ink;
}

}  // namespace

// Qt Test runs init and cleanup round every data row, so each row starts from a newly opened
// window and no click carries over from the row before.
class WindowFormulaeTest : public WindowTest {
  Q_OBJECT

  static void AddPanelRows() {
    QTest::addColumn<int>("panel");
    // The row's value is an index into kPanels and also the shape's number, so one int finds both
    // the expectations and the controls.
    for (int i = 0; i < 5; ++i) QTest::newRow(kPanels[i].shape) << i;
  }

 private slots:
  void eachPanelHoldsItsSketchCaptionsAndFormulae_data() { AddPanelRows(); }
  void eachPanelHoldsItsSketchCaptionsAndFormulae() {
    QFETCH(int, panel);
    const Panel& want = kPanels[panel];
    // The click has to come before the lookups below: a panel's controls are built only once it is
    // first in view.
    f_.Click(ui::Indexed("optShape", panel));
    const QWidget* frame = f_.Get(ui::Indexed("fraFormulae", panel));
    QVERIFY(frame->isVisible());

    const auto* sketch = f_.Get<ui::PictureBox>(ui::Indexed("picEquations", want.sketch));
    QVERIFY(sketch != nullptr);
    // isVisible alone would also pass for a sketch placed in another visible frame, so the parent
    // is checked too.
    QCOMPARE(sketch->parentWidget(), frame);
    QVERIFY(sketch->isVisible());
    QCOMPARE(sketch->pictureSize(), QSize(227, 110));

    for (const Formula& formula : want.formulae) {
      const QString index = QString::number(formula.k);
      const auto* caption = f_.Get<QLabel>(ui::Indexed("lblFormulae", formula.k));
      QVERIFY2(caption != nullptr, qPrintable(index));
      QCOMPARE(caption->parentWidget(), frame);
      QCOMPARE(caption->text(), QString::fromUtf8(formula.caption));

      auto* view = f_.Get<ui::FormulaView>(ui::Indexed("oleEQ", formula.k));
      QVERIFY2(view != nullptr, qPrintable(index));
      QCOMPARE(view->parentWidget(), frame);
      QVERIFY(view->isVisible());
      // Compared as exact text, with C++ escapes resolved: "\\frac" in the table stands for \frac
      // in the view.
      QCOMPARE(view->source(), QString::fromUtf8(formula.tex));
      // The whole formula fits its place, and draws there.
      const QSize size = view->formulaSize();
      // An empty size would pass the fit check that follows, so it is ruled out first.
      QVERIFY2(!size.isEmpty(), qPrintable(index));
      QVERIFY2(size.width() <= view->width() && size.height() <= view->height(),
               qPrintable(QStringLiteral("oleEQ(%1): %2 x %3 in %4 x %5")
                              .arg(index)
                              .arg(size.width())
                              .arg(size.height())
                              .arg(view->width())
                              .arg(view->height())));
      // The right source and size do not prove that anything is painted. At least 21 dark pixels
      // must show up in a grab of the view.
      QVERIFY2(InkPixels(view->grab().toImage()) > 20, qPrintable(index + " draws nothing"));
    }
  }

  void panelSketchesHaveTheirPixelSizeAtOneAndTwoPixelsAPixel_data() { AddPanelRows(); }
  void panelSketchesHaveTheirPixelSizeAtOneAndTwoPixelsAPixel() {
    QFETCH(int, panel);
    const QString base = QString::fromUtf8(kPanels[panel].picture);
    // A file that cannot be loaded gives a null image of size 0 x 0, so this also catches a
    // missing resource.
    QCOMPARE(QImage(base + ".jpg").size(), QSize(227, 110));
    QCOMPARE(QImage(base + "@2x.jpg").size(), QSize(454, 220));
  }

  void theFormulaeShownAreThoseOfTheChosenShape_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("panel");  // -1: none
    for (int s = 0; s < 5; ++s) {
      QTest::addRow("%s", kPanels[s].shape) << QStringList{ui::Indexed("optShape", s)} << s;
    }
    // By the second click the circular panel has been built, so its controls must now be hidden,
    // not merely absent.
    QTest::newRow("triangular after circular") << QStringList{"optShape(3)", "optShape(1)"} << 1;
    QTest::newRow("irregular: none") << QStringList{"optShape(5)"} << -1;
    // Choosing the irregular shape clears the formula box, and going back to a regular shape does
    // not tick it again. The next row adds the click that does.
    QTest::newRow("trapezoidal after irregular, box still clear")
        << QStringList{"optShape(5)", "optShape(2)"} << -1;
    QTest::newRow("trapezoidal after irregular, box ticked again")
        << QStringList{"optShape(5)", "optShape(2)", "chkFormulae"} << 2;
    // The box is ticked when the window opens, so a single click clears it.
    QTest::newRow("circular, box unticked") << QStringList{"optShape(3)", "chkFormulae"} << -1;
  }
  void theFormulaeShownAreThoseOfTheChosenShape() {
    QFETCH(QStringList, clicks);
    QFETCH(int, panel);
    for (const QString& name : clicks) f_.Click(name);
    QSet<int> shown;
    // For panel -1 the set stays empty and sketch stays -1, which matches no table entry, so
    // everything must be hidden.
    int sketch = -1;
    if (panel >= 0) {
      for (const Formula& formula : kPanels[panel].formulae) shown.insert(formula.k);
      sketch = kPanels[panel].sketch;
    }
    // Goes through all the indexes, not just the expected ones, so a panel left showing from an
    // earlier click fails as well.
    for (int k = 0; k < 20; ++k) {
      QVERIFY2(f_.IsShown(ui::Indexed("oleEQ", k)) == shown.contains(k),
               qPrintable(QStringLiteral("oleEQ(%1)").arg(k)));
      QCOMPARE(f_.IsShown(ui::Indexed("lblFormulae", k)), shown.contains(k));
    }
    for (const Panel& p : kPanels) {
      QCOMPARE(f_.IsShown(ui::Indexed("picEquations", p.sketch)), p.sketch == sketch);
    }
  }
};

QTEST_MAIN(WindowFormulaeTest)
#include "window_formulae_test.moc"
