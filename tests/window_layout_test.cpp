// The window as it opens: controls, captions, faces, colours, pictures and
// the start size.

#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <utility>

#include "ui/widgets.h"
#include "window_fixture.h"

using calc::Text1;
using calc::txtDepth;
using calc::txtWidth;

// Opens the program's main window through the fixture's f_ and compares what it shows with fixed
// numbers and with the calculation sheet behind it. Tests look controls up by object name, or by
// field reference through Box(), and change the window by clicking an option or by writing to the
// sheet. Each slot whose name ends in _data fills a table of rows, and the slot of the same name
// without that ending runs once for each row. The numbers are exact pixels and colours, so a
// change to the layout has to change them too.
class WindowLayoutTest : public WindowTest {
  Q_OBJECT

 private slots:
  void opensInTheStateOfTheFirstCalculationOnTheRectangle() {
    QCOMPARE(f_.window().windowTitle(), QStringLiteral(" Manning Equation"));
    QCOMPARE(f_.window().objectName(), QStringLiteral("frmTarvel"));
    QVERIFY(f_.Get<QRadioButton>("optShape(0)")->isChecked());
    QVERIFY(f_.Get<QRadioButton>("optCalculate(0)")->isChecked());
    QVERIFY(f_.Get<QCheckBox>("chkFormulae")->isChecked());
    QVERIFY(f_.Get<QCheckBox>("chkFormulae")->isEnabled());
    // There are six sketches but five formula frames, so the two loops have different bounds. In
    // both, index 0 belongs to the rectangle and is the one in view.
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(f_.Get(ui::Indexed("picShape", i))->isVisible(), i == 0);
    }
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(f_.Get(ui::Indexed("fraFormulae", i))->isVisible(), i == 0);
    }
    QCOMPARE_OUTER_SIZE(f_, 8745, 9000);

    // Slope and n are the given quantities; the texts of the others are
    // there but cannot be read.
    const ui::StateColours input = ui::ColoursOf(calc::FieldState::Input);
    const ui::StateColours inactive = ui::ColoursOf(calc::FieldState::Inactive);
    // Indexed as Text1(i). Entries 3 and 4, "0.1" and "0.035", are the two givens and must have
    // input colours. The other five must have inactive colours.
    const char* texts[] = {"Text1", "Text1", "Text1", "0.1", "0.035", "2.0", "1.0"};
    for (int i = 0; i <= 6; ++i) {
      const QLineEdit* box = f_.Box(Text1(i));
      QCOMPARE(box->text(), QString::fromUtf8(texts[i]));
      const ui::StateColours& want = (i == 3 || i == 4) ? input : inactive;
      QCOMPARE(WindowFixture::Background(box), want.background);
      QCOMPARE(WindowFixture::Foreground(box), want.text);
    }
    QCOMPARE(input.background, QColor(255, 255, 255));
    QCOMPARE(input.text, QColor(0, 0, 255));
    // Equal text and background colours are what makes an inactive text unreadable. The loop above
    // compares with whatever ColoursOf returns, so the values themselves are pinned down here.
    QCOMPARE(inactive.background, inactive.text);
    for (calc::FieldRef field : {txtDepth(0), txtWidth(0)}) {
      QCOMPARE(WindowFixture::Background(f_.Box(field)), QColor(255, 255, 255));
      QCOMPARE(WindowFixture::Foreground(f_.Box(field)), QColor(0, 0, 255));
    }
    // The point grid and the picture under it lie outside the client area.
    QVERIFY(!f_.window().rect().intersects(f_.Get("fraShape(5)")->geometry()));
    QVERIFY(!f_.window().rect().intersects(f_.Get("Picture2")->geometry()));

    // Where the irregular section shows it: the grid's captions on button
    // face, its coordinates on the title-bar text colour, white here.
    f_.Click("optShape(5)");
    // One caption from each of two control arrays stands for the grid. The click has to come
    // first, because the window opens on the rectangle.
    for (const char* caption : {"txtX(0)", "txtPoint(1)"}) {
      QCOMPARE(WindowFixture::Background(f_.Get(caption)), ui::scheme::kButtonFace);
    }
    QCOMPARE(WindowFixture::Background(f_.Box(calc::txtY(7))), QColor(255, 255, 255));
    QCOMPARE(WindowFixture::Foreground(f_.Box(calc::txtY(7))), QColor(0, 0, 255));
  }

  void opensCentredOnTheScreen() {
    const QRect screen = f_.window().screen()->availableGeometry();
    // Retried, since a window system may place the frame some time after the window is shown. The
    // tolerance is for centres rounded to whole pixels: one pixel off in both directions adds up
    // to 2 and passes, while 2 and 1 add up to 3 and fail.
    QTRY_VERIFY((f_.window().frameGeometry().center() - screen.center()).manhattanLength() <= 2);
  }

  void showsStateColoursExactly_data() {
    // The column names and types must match the QFETCH lines of the test, which look the values up
    // by name.
    QTest::addColumn<calc::FieldState>("state");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("input: white behind blue")
        << calc::FieldState::Input << QColor(255, 255, 255) << QColor(0, 0, 255);
    QTest::newRow("result: lavender behind blue")
        << calc::FieldState::Result << QColor(204, 204, 255) << QColor(0, 0, 255);
    QTest::newRow("inactive: button face on button face")
        << calc::FieldState::Inactive << ui::scheme::kButtonFace << ui::scheme::kButtonFace;
  }
  void showsStateColoursExactly() {
    QFETCH(calc::FieldState, state);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    // Only the window shows the state: it follows the sheet at once.
    f_.sheet().SetFieldState(txtWidth(0), state);
    QCOMPARE(WindowFixture::Background(f_.Box(txtWidth(0))), background);
    QCOMPARE(WindowFixture::Foreground(f_.Box(txtWidth(0))), text);
  }

  void usesTheWindowFaceAndTheLongestCaptionsFit() {
    // Comes first so that the searches below also find the controls of the other shapes, some of
    // which may not exist until their part is shown.
    f_.ShowEveryPart();
    // QFontInfo tells which font is really used, not which was asked for. If neither accepted
    // family is installed, the fallback's name fails the next check and is printed.
    const QFontInfo face(f_.Get("optCalculate(6)")->font());
    const QString family = face.family();
    QVERIFY2(family == "MS Sans Serif" || family == "Liberation Sans", qPrintable(family));
    QCOMPARE(face.pixelSize(), 11);
    QVERIFY(QFontInfo(f_.Box(Text1(0))->font()).bold());

    // Every option and check box shows its whole caption on its one line.
    const auto buttons = f_.window().findChildren<QAbstractButton*>();
    for (const QAbstractButton* b : buttons) {
      if (!b->inherits("QRadioButton") && !b->inherits("QCheckBox")) continue;
      // Asks the style itself how much room is left beside the indicator, so the check holds for
      // whatever style is running. initFrom() copies the general widget state but not the caption,
      // so the text is set by hand.
      QStyleOptionButton option;
      option.initFrom(b);
      option.text = b->text();
      const QStyle::SubElement contents = b->inherits("QRadioButton")
                                              ? QStyle::SE_RadioButtonContents
                                              : QStyle::SE_CheckBoxContents;
      const QRect room = b->style()->subElementRect(contents, &option, b);
      // Measures the raw caption. An "&" that marks an Alt key counts as a character here although
      // it isn't drawn, which makes the check slightly stricter.
      const int needed = b->fontMetrics().horizontalAdvance(b->text());
      QVERIFY2(needed <= room.width(), qPrintable(QStringLiteral("%1: %2 pixels in %3")
                                                      .arg(b->objectName())
                                                      .arg(needed)
                                                      .arg(room.width())));
    }
    // Every label's caption, broken into lines, fits its box. The face's lines
    // end in one row of pixels below its deepest descender, which a label may
    // cut off: "Diameter (ft)" takes two lines of 13 pixels in 25.
    for (const QLabel* label : f_.window().findChildren<QLabel*>()) {
      // The label's own width decides where the words wrap. The height of 1000 is only ample room,
      // so that the result tells how tall the text wants to be. Two lines of 13 need 26, which
      // passes in a box of 25 because of the one pixel allowed below.
      const QRect needed = label->fontMetrics().boundingRect(
          QRect(0, 0, label->width(), 1000), Qt::TextWordWrap | label->alignment(), label->text());
      QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height() + 1,
               qPrintable(QStringLiteral("%1: %2 x %3 in %4 x %5")
                              .arg(label->objectName())
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(label->width())
                              .arg(label->height())));
    }
  }

  void placesControlsInTwipsFromTheirContainersInnerArea_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shape");       // chosen first, to bring the control into view
    QTest::addColumn<QRect>("inWindow");  // pixels, from the client area's corner
    // Positions are absolute in the window, so an error in a container's place shows up in its
    // contents too. Frame2 covers x 8 to 193 and y 198 to 389, and optCalculate(6), at 16 to 175
    // and 360 to 381, lies within it.
    QTest::newRow("a frame on the window") << "Frame2" << 0 << QRect(8, 198, 185, 191);
    QTest::newRow("an option in its frame") << "optCalculate(6)" << 0 << QRect(16, 360, 159, 21);
    QTest::newRow("a field in its frame") << "Text1(6)" << 0 << QRect(340, 358, 127, 19);
    QTest::newRow("a field inside a sunken sketch")
        << "txtDepth(3)" << 3 << QRect(478, 114, 67, 19);
    QTest::newRow("a point button on the irregular sketch")
        << "cmdPoints(6)" << 5 << QRect(524, 18, 21, 23);
    QTest::newRow("a grid cell in its frame") << "txtY(7)" << 5 << QRect(742, 164, 67, 19);
    QTest::newRow("the borderless picture") << "Picture1" << 0 << QRect(482, 198, 87, 87);
  }
  void placesControlsInTwipsFromTheirContainersInnerArea() {
    QFETCH(QString, name);
    QFETCH(int, shape);
    QFETCH(QRect, inWindow);
    // Shape 0 is already chosen when the window opens, so those rows need no click.
    if (shape != 0) f_.Click(ui::Indexed("optShape", shape));
    const QWidget* control = f_.Get(name);
    QVERIFY(control != nullptr);
    // mapTo() adds up the offsets of all the parents between the control and the window, which is
    // why one table can hold controls at different depths of nesting.
    const QRect seen(control->mapTo(&f_.window(), QPoint(0, 0)), control->size());
    QCOMPARE(seen, inWindow);
  }

  void drawsEachPictureAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    // "size" is the whole drawing and "shown" the part its box has room for. They differ in two
    // rows: the irregular sketch loses 4 of 355 pixels on the right, and Picture1 shows 87 x 87 of
    // 609 x 389.
    QTest::newRow("rectangular sketch") << "picShape(0)" << QSize(355, 175) << QSize(355, 175);
    QTest::newRow("triangular sketch") << "picShape(1)" << QSize(355, 175) << QSize(355, 175);
    QTest::newRow("trapezoidal sketch") << "picShape(2)" << QSize(355, 175) << QSize(355, 175);
    QTest::newRow("circular sketch") << "picShape(3)" << QSize(355, 159) << QSize(355, 159);
    QTest::newRow("parabolic sketch") << "picShape(4)" << QSize(355, 171) << QSize(355, 171);
    QTest::newRow("irregular sketch, cut off at the right")
        << "picShape(5)" << QSize(355, 174) << QSize(351, 174);
    QTest::newRow("rain over the drains, of which a corner shows")
        << "Picture1" << QSize(609, 389) << QSize(87, 87);
    QTest::newRow("stream and drop structure") << "Picture2" << QSize(233, 178) << QSize(233, 178);
  }
  // Only the part of a picture that its box shows is decoded; the file keeps
  // the whole drawing.
  void drawsEachPictureAtItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    const auto* box = f_.Get<ui::PictureBox>(name);
    QVERIFY(box != nullptr);
    QCOMPARE(box->pictureSize(), size);
    QVERIFY(!box->picture().isNull());
    // Compared in device-independent pixels, so the row also holds on a dense screen. At a ratio
    // of 2, a pixmap of 710 x 350 still counts as 355 x 175.
    QCOMPARE(box->picture().deviceIndependentSize().toSize(), shown);
  }

  // Every picture is built into the program twice: at its size, and at twice
  // its size for screens at 200 %.
  void carriesEachPictureAtOnceAndTwiceItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The names are the resource files' base names, to which the test adds the folder, the "@2x"
    // mark and the suffix.
    QTest::newRow("rectangular sketch") << "rectangular" << QSize(355, 175);
    QTest::newRow("triangular sketch") << "triangular" << QSize(355, 175);
    QTest::newRow("trapezoidal sketch") << "trapezoidal" << QSize(355, 175);
    QTest::newRow("circular sketch") << "circular" << QSize(355, 159);
    QTest::newRow("parabolic sketch") << "parabolic" << QSize(355, 171);
    QTest::newRow("irregular sketch") << "irregular" << QSize(355, 174);
    QTest::newRow("rain over the drains") << "rain" << QSize(609, 389);
    QTest::newRow("stream and drop structure") << "stream" << QSize(233, 178);
  }
  void carriesEachPictureAtOnceAndTwiceItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    for (const auto& [suffix, scale] : {std::pair{"", 1}, std::pair{"@2x", 2}}) {
      const QString file = QStringLiteral(":/assets/%1%2.jpg").arg(name, suffix);
      // Checked apart from the decoding below, so that a picture left out of the resources and one
      // that cannot be read give different messages.
      QVERIFY2(QFile::exists(file), qPrintable(file + " is not in the program"));
      QImageReader reader(file);
      const QImage image = reader.read();
      QVERIFY2(!image.isNull(), qPrintable(file + ": " + reader.errorString()));
      QCOMPARE(image.size(), size * scale);
    }
  }

  // A field's box has no text of its own: it shows the sheet's, from the
  // start on, and each box that of its own field, also a box built once the
  // sheet has changed.
  void everyFieldsBoxShowsTheSheetsText() {
    for (calc::FieldRef field : WindowFixture::AllFields()) {
      // Box() may give null here, for a field whose box isn't built yet. After ShowEveryPart()
      // below, every field must have one, so the second loop doesn't ask.
      if (const QLineEdit* box = f_.Box(field)) {
        QCOMPARE(box->text(), QString::fromStdString(f_.sheet().Text(field)));
      }
      // Each field gets its own name as its text, so a box tied to the wrong field shows another
      // field's name and fails below.
      f_.sheet().SetText(field, calc::FieldName(field));
    }
    f_.ShowEveryPart();
    for (calc::FieldRef field : WindowFixture::AllFields()) {
      QCOMPARE(f_.Box(field)->text(), QString::fromStdString(calc::FieldName(field)));
    }
  }

  void hiddenFieldsKeepTheirTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("rectangle's side slope") << "Text2(0)"
                                            << "0";
    QTest::newRow("circle's side slope") << "Text2(3)"
                                         << "0";
    QTest::newRow("triangle's width") << "txtWidth(1)"
                                      << "4";
    QTest::newRow("irregular section's width") << "txtWidth(5)"
                                               << "4";
  }
  void hiddenFieldsKeepTheirTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Visits the other shapes that the rows name, starting from the rectangle, and ends on the
    // triangle. A text that a change of shape cleared or copied over would show up afterwards.
    f_.Click("optShape(5)");
    f_.Click("optShape(3)");
    f_.Click("optShape(1)");
    const auto* box = f_.Get<QLineEdit>(name);
    // isHidden() asks whether the box itself was hidden. A box that is out of view only because
    // its container is hidden would not pass.
    QVERIFY(box->isHidden());
    QCOMPARE(box->text(), text);
  }
};

// Makes a main() that creates the application object and runs the private slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
