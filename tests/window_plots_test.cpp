// The details window's plots, rating table, report, print and saves: the
// tabs, how the plots follow the inputs, the readout by mouse and keys, the
// table's range and its faults, and every save through a path chooser the
// tests answer.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <optional>

#include "calc/sheet_details.h"
#include "hydraulics/detail_text.h"
#include "hydraulics/rating.h"
#include "hydraulics/rating_table_text.h"
#include "ui/details_controller.h"
#include "ui/flow_details_window.h"
#include "ui/rating_curve_tab.h"
#include "ui/rating_plot_widget.h"
#include "ui/rating_table_model.h"
#include "ui/rating_table_tab.h"
#include "ui/report_printer.h"
#include "ui/section_plot_widget.h"
#include "window_fixture.h"

namespace {

// The values are tab positions passed straight to setCurrentIndex, so their order must match the
// order of the tabs; the caption test pins that order.
enum Tab { kDetailsTab, kSectionTab, kRatingCurveTab, kRatingTableTab };

// A file that cannot be opened reads as empty, so a check such as startsWith("%PDF") fails for a
// missing file as it does for a wrong one.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The base opens a new main window before each test function and each data row. A test then calls
// OpenAt for the details window, whose dialogs are replaced by lambdas: they answer from
// chosen_path_ and replace_ and record what they were asked in the lists below.
class WindowPlotsTest : public WindowTest {
  Q_OBJECT

 private:
  // The answers the tests give the save and print dialogs, and what they
  // were asked; a window of each test sets them anew.
  std::optional<QString> chosen_path_;
  // The answer to the question whether an existing file may be replaced; false keeps the file.
  bool replace_ = false;
  // The texts of the replace questions, in the order asked.
  QStringList questions_;
  // What the user would have been told, by the saver and the printer alike; tests of a good save
  // expect it to stay empty.
  QStringList messages_;
  // One entry for each time a path was asked for, cancelled or not, so an index into it counts
  // dialogs and not files written.
  QList<ui::SaveRequest> requests_;
  QStringList folders_;  // where each save dialog opened

  // Returns null when the window is missing or never gets exposed, and each caller checks for
  // that, since QVERIFY cannot be used in a function that returns a value. It also clears the
  // answers, so a test sets chosen_path_ and replace_ after this call, not before.
  ui::FlowDetailsWindow* OpenAt(Tab tab) {
    // One test object serves all the test functions, so these members would otherwise carry over
    // from the test before.
    chosen_path_.reset();
    replace_ = false;
    questions_.clear();
    messages_.clear();
    requests_.clear();
    folders_.clear();
    f_.window().details().Open();
    ui::FlowDetailsWindow* details = f_.window().details().window();
    if (details == nullptr || !QTest::qWaitForWindowExposed(details)) return nullptr;
    details->tabs()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    ui::SaveDialogs& dialogs = details->saver().dialogs();
    // The lambda reads chosen_path_ when the dialog is asked for, not now, so a test can give
    // another answer before each save. An empty optional stands for a cancelled dialog.
    dialogs.choose_path = [this](QWidget*, const ui::SaveRequest& request, const QString& folder) {
      requests_ << request;
      folders_ << folder;
      return chosen_path_;
    };
    dialogs.confirm_replace = [this](QWidget*, const QString& question) {
      questions_ << question;
      return replace_;
    };
    dialogs.tell = [this](QWidget*, const QString& message) { messages_ << message; };
    // The printer keeps a tell step of its own; giving it the same function puts print messages
    // into messages_ too.
    details->printer().steps().tell = dialogs.tell;
    return details;
  }
  // Types over a Given field of the main window and lets the details follow.
  void TypeInMain(calc::FieldRef field, const QString& text) {
    // This works with or without the details window open: it types into the main window's box and
    // then lets queued work run.
    WindowFixture::Type(f_.Box(field), text);
    QCoreApplication::processEvents();
    // A second pass gives a turn to whatever the first one left queued, before the caller
    // compares.
    QCoreApplication::processEvents();
  }
  // The boxes are filled one after another, so the tab passes through mixed ranges on the way,
  // such as a new From with the old To. Only the state after the last box is worth checking. An
  // empty text clears its box.
  static void TypeRange(ui::RatingTableTab* tab, const QString& from, const QString& to,
                        const QString& step) {
    for (auto [name, text] : {std::pair{"txtRatingFrom", from}, std::pair{"txtRatingTo", to},
                              std::pair{"txtRatingStep", step}}) {
      WindowFixture::Type(tab->findChild<QLineEdit*>(QLatin1String(name)), text);
    }
  }
  // Finds the column by its key, so a test does not depend on the order of the columns. An unknown
  // key yields a text that names it, which then shows up in the failed comparison.
  static QString Cell(const QAbstractItemModel* model, int row, const char* key) {
    const auto columns = calc::RatingColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].key == key) {
        return model->data(model->index(row, static_cast<int>(c))).toString();
      }
    }
    return QStringLiteral("no column %1").arg(QLatin1String(key));
  }

 private slots:
  void theTabsHaveTheirCaptionsAndThePlotTabsWidenTheWindow() {
    ui::FlowDetailsWindow* details = OpenAt(kDetailsTab);
    QVERIFY(details != nullptr);
    QStringList captions;
    for (int i = 0; i < details->tabs()->count(); ++i) captions << details->tabs()->tabText(i);
    QCOMPARE(captions, (QStringList{"Details", "Section", "Rating Curve", "Rating Table"}));
    // Looked up once and kept: the same button is hidden or shown as the tabs change, so the
    // checks below ask the one object again.
    auto* save_plot = details->findChild<QPushButton*>(QStringLiteral("cmdSavePlot"));
    QVERIFY(!save_plot->isVisible());
    QVERIFY(details->findChild<QPushButton*>(QStringLiteral("cmdSaveReport"))->isVisible());
    QVERIFY(details->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->isVisible());
    QVERIFY(details->findChild<QPushButton*>(QStringLiteral("cmdCopy"))->isVisible());

    // On this small screen, with no room beside the main window, each plot
    // is drawn at its least size at least.
    for (Tab tab : {kSectionTab, kRatingCurveTab}) {
      details->tabs()->setCurrentIndex(tab);
      QVERIFY(save_plot->isVisible());
      // The two plots are of different widget classes; the cast gives both arms of the conditional
      // the common type QWidget*.
      QWidget* plot = tab == kSectionTab ? static_cast<QWidget*>(details->section_plot())
                                         : details->rating_curve()->plot();
      // Layout and resizing take place as events are handled, so the size is polled for and not
      // read once.
      QTRY_VERIFY(plot->width() >= 480 && plot->height() >= 400);
    }
    details->tabs()->setCurrentIndex(kRatingTableTab);
    QVERIFY(!save_plot->isVisible());
  }

  // An Alt key shared by two controls in view only moves the focus between
  // them, and the button among them is never pressed.
  void everyAltKeyInViewIsOneControls() {
    ui::FlowDetailsWindow* details = OpenAt(kDetailsTab);
    QVERIFY(details != nullptr);
    // Gives the character after the first ampersand, in lower case, so "&Save" and "re&set" both
    // yield 's' and count as a clash. A text with no ampersand, or with one at its very end,
    // yields a null QChar and is passed over.
    const auto key_of = [](const QString& text) {
      const qsizetype at = text.indexOf(QLatin1Char('&'));
      return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toLower();
    };
    // Each tab is checked with a fresh map, because only controls in view together can clash; two
    // tabs may use the same key.
    for (int tab = 0; tab < details->tabs()->count(); ++tab) {
      details->tabs()->setCurrentIndex(tab);
      QCoreApplication::processEvents();
      QMap<QChar, QString> owners;
      QStringList texts;
      for (const auto* button : details->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) texts << button->text();
      }
      for (const auto* label : details->findChildren<QLabel*>()) {
        // A label passes its Alt key on to its buddy. Without a buddy it has no key to claim, so
        // it is left out.
        if (label->isVisible() && label->buddy() != nullptr) texts << label->text();
      }
      for (const QString& text : texts) {
        const QChar key = key_of(text);
        if (key.isNull()) continue;
        // The message names the key and both texts, so a failure says which two controls to tell
        // apart.
        QVERIFY2(
            !owners.contains(key),
            qPrintable(
                QStringLiteral("Alt+%1: \"%2\" and \"%3\"").arg(key, owners.value(key), text)));
        owners.insert(key, text);
      }
    }
  }

  void thePlotsFollowATypedDepth() {
    ui::FlowDetailsWindow* details = OpenAt(kSectionTab);
    QVERIFY(details != nullptr);
    ui::SectionPlotWidget* section = details->section_plot();
    // The first paint has to be over before the count is taken below, or it could pass for the
    // repaint that the typed depth should cause.
    QTRY_VERIFY(section->paints() > 0);
    QCOMPARE(section->plot().depth, std::optional<double>(1.0));
    const int painted = section->paints();
    TypeInMain(calc::txtDepth(0), QStringLiteral("2.5"));
    // The plot's data must have changed by the time TypeInMain returns and is compared at once;
    // the paint may come later and is waited for.
    QCOMPARE(section->plot().depth, std::optional<double>(2.5));
    QCOMPARE(section->plot().water.depth, 2.5);
    // The description is what a screen reader gets in place of the drawing, so it has to follow
    // the typed depth as well.
    QVERIFY2(section->accessibleDescription().startsWith(QStringLiteral("Water at 2.5 ft, ")),
             qPrintable(section->accessibleDescription()));
    QTRY_VERIFY(section->paints() > painted);

    details->tabs()->setCurrentIndex(kRatingCurveTab);
    ui::RatingPlotWidget* rating = details->rating_curve()->plot();
    QTRY_VERIFY(rating->paints() > 0);
    QVERIFY(rating->plot().current.has_value());
    QCOMPARE(rating->plot().current->depth, 2.5);
    // As above, the count before the change is the mark that a later repaint must pass.
    const int rated = rating->paints();
    TypeInMain(calc::txtDepth(0), QStringLiteral("2"));
    QCOMPARE(rating->plot().current->depth, 2.0);
    QTRY_VERIFY(rating->paints() > rated);
  }

  void theReadoutFollowsThePointerAndTheKeys() {
    ui::FlowDetailsWindow* details = OpenAt(kRatingCurveTab);
    QVERIFY(details != nullptr);
    ui::RatingPlotWidget* rating = details->rating_curve()->plot();
    auto* label = details->findChild<QLabel*>(QStringLiteral("lblReadout"));
    QVERIFY(rating->plot().basis.has_value());
    // Copied out with the band's share, so that the expected points can be worked out here, apart
    // from the widget.
    const calc::RatingBasis basis = *rating->plot().basis;
    const double share = details->band_share();
    // Works out the point afresh at the given depth and compares it with the widget's readout and
    // with the label, both as seen and as a screen reader gets it. A failed check leaves only this
    // lambda; the test is marked as failed but runs on.
    const auto expect_readout_at = [&](double depth) {
      QVERIFY(rating->plot().readout.has_value());
      const calc::RatingPoint& seen = *rating->plot().readout;
      const calc::RatingPoint expected = calc::RatingPointAt(basis, depth, share);
      QCOMPARE(seen.depth, expected.depth);
      QCOMPARE(seen.discharge, expected.discharge);
      QCOMPARE(seen.velocity, expected.velocity);
      QCOMPARE(label->text(), ui::ReadoutText(expected));
      QCOMPARE(label->accessibleName(), label->text());
      QVERIFY(label->text().startsWith(QStringLiteral("Depth ")));
    };

    const drawing::RatingFrame frame = rating->frame();
    // Rounded to a whole pixel before use, so that the event and the expected depth speak of the
    // same pixel row.
    const QPoint at = frame.plot_area.center().toPoint();
    // The event is built here and sent straight to the widget, so the test does not depend on
    // where the real pointer is. sendEvent does not take ownership, which is why events on the
    // stack will do.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), rating->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rating, &move);
    expect_readout_at(frame.DepthAt(at.y()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rating, &leave);
    // Leaving takes the readout away, so the first key below has to start from the current point
    // and not from where the pointer was.
    QVERIFY(!rating->plot().readout.has_value());
    QVERIFY(!label->text().startsWith(QStringLiteral("Depth ")));

    // By the keys: from the current point, a pixel's depth, ten, then the ends.
    rating->setFocus();
    QVERIFY(rating->focusPolicy() & Qt::TabFocus);
    // Depth grows upwards while y grows downwards: the row at y + 1 is the shallower one, which
    // makes this difference positive.
    const double pixel = frame.DepthAt(at.y()) - frame.DepthAt(at.y() + 1);
    const double current = rating->plot().current->depth;
    QTest::keyClick(rating, Qt::Key_Up);
    expect_readout_at(current + pixel);
    QTest::keyClick(rating, Qt::Key_Down, Qt::ShiftModifier);
    // Shift makes the step ten pixels. After one pixel up, the readout now stands nine pixels'
    // depth below the current point.
    expect_readout_at(current + pixel - 10 * pixel);
    QTest::keyClick(rating, Qt::Key_PageUp);
    // A page is a tenth of the range: with a range_top of 5, Page Up would add 0.5.
    expect_readout_at(current + pixel - 10 * pixel + basis.range_top / 10);
    QTest::keyClick(rating, Qt::Key_End);
    expect_readout_at(basis.range_top);
    QTest::keyClick(rating, Qt::Key_Up);
    // Already at the top, Up must stay there and not step beyond the range.
    expect_readout_at(basis.range_top);
    QTest::keyClick(rating, Qt::Key_Home);
    expect_readout_at(0);
    QTest::keyClick(rating, Qt::Key_Escape);
    // Escape is pressed while the plot has the focus, so the key must get through the plot to
    // close the window.
    QTRY_VERIFY(!details->isVisible());
  }

  void theBandFollowsItsSpinBox() {
    ui::FlowDetailsWindow* details = OpenAt(kRatingCurveTab);
    QVERIFY(details != nullptr);
    auto* band = details->findChild<QSpinBox*>(QStringLiteral("spnBand"));
    QCOMPARE(band->value(), 20);
    QCOMPARE(band->minimum(), 1);
    QCOMPARE(band->maximum(), 50);
    QCOMPARE(band->suffix(), QStringLiteral(" %"));
    QCOMPARE(details->findChild<QLabel*>(QStringLiteral("lblBandDefault"))->text(),
             QStringLiteral("(default ±20 %)"));
    ui::RatingPlotWidget* rating = details->rating_curve()->plot();
    // The box holds whole per cent and the curve a share: 20 in the box is 0.2 here.
    QCOMPARE(rating->plot().curve.band_share, 0.2);
    const int painted = rating->paints();
    band->setFocus();
    // QSpinBox selects the number without its suffix, so the typed digits replace 20 and " %"
    // stays. The value may pass through 3 on its way to 35; only the end is compared.
    band->selectAll();
    QTest::keyClicks(band, QStringLiteral("35"));
    QCOMPARE(rating->plot().curve.band_share, 0.35);
    QCOMPARE(details->band_share(), 0.35);
    // The last point of the new curve is checked against one worked out at a share of 0.35. That
    // shows the points were computed again, and not only the share stored.
    const calc::RatingPoint& top = rating->plot().curve.points.back();
    const calc::RatingPoint wider = calc::RatingPointAt(*rating->plot().basis, top.depth, 0.35);
    QCOMPARE(top.discharge_low_n, wider.discharge_low_n);
    QTRY_VERIFY(rating->paints() > painted);
  }

  void theTableShowsTheDefaultRangeThenATypedOne() {
    ui::FlowDetailsWindow* details = OpenAt(kRatingTableTab);
    QVERIFY(details != nullptr);
    ui::RatingTableTab* tab = details->rating_table();
    ui::RatingTableModel* model = tab->model();
    QVERIFY(model->basis().has_value());
    const calc::RatingRange range = calc::DefaultRatingRange(*model->basis());
    // The row count is an int in Qt's models and a size_t in the calculation; QCOMPARE wants both
    // sides of one type.
    QCOMPARE(static_cast<std::size_t>(model->rowCount()), calc::RatingRowCount(range));
    QVERIFY(model->rowCount() > 1);
    QVERIFY(tab->fault().isEmpty());
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Depth (ft)"));
    // A depth of 0 has no Froude number.
    QCOMPARE(Cell(model, 0, "froude_number"), QString());

    // Untouched, the range follows the case; typed, it stays.
    TypeInMain(calc::txtDepth(0), QStringLiteral("4"));
    // The expected text comes from the basis as it is after the typed depth, formatted in the
    // style the box uses, so the test holds no number of its own.
    QCOMPARE(
        tab->findChild<QLineEdit*>(QStringLiteral("txtRatingTo"))->text().toStdString(),
        calc::NumberText(calc::DefaultRatingRange(*model->basis()).to, calc::NumberStyle::Shown));
    TypeRange(tab, QStringLiteral("0.5"), QStringLiteral("1.5"), QStringLiteral("0.25"));
    // From 0.5 to 1.5 by 0.25, both ends counted, gives 0.5, 0.75, 1.0, 1.25 and 1.5: five rows,
    // with the depth 1.0 at index 2.
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(Cell(model, 2, "depth"), QStringLiteral("1.0000"));
    const calc::RatingRow row = calc::RatingRowAt(*model->basis(), 1.0);
    // The styles are made from all the rows, so a cell's text depends on the rest of its column;
    // the expected text needs the model's own rows. Index 6 has to stay the place of the discharge
    // column, which Cell finds by its key.
    const std::vector<calc::ColumnStyle> styles = calc::RatingColumnStyles(model->rows());
    QCOMPARE(Cell(model, 2, "discharge").toStdString(), calc::ColumnCell(row.discharge, styles[6]));
    TypeInMain(calc::txtDepth(0), QStringLiteral("3"));
    // The depth has changed again, but a typed range is no longer replaced by the default one.
    QCOMPARE(tab->findChild<QLineEdit*>(QStringLiteral("txtRatingTo"))->text(),
             QStringLiteral("1.5"));
    QCOMPARE(model->rowCount(), 5);
    // Until the default range is asked for again.
    f_.window()
        .details()
        .window()
        ->findChild<QPushButton*>(QStringLiteral("cmdDefaultRange"))
        ->click();
    // The button has discarded the typed range; the expected count is taken from the basis as it
    // is now, with the depth at 3.
    QCOMPARE(static_cast<std::size_t>(model->rowCount()),
             calc::RatingRowCount(calc::DefaultRatingRange(*model->basis())));
  }

  void aFaultyRangeIsSaidInWordsAndGivesNoRows_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("fault");
    QTest::newRow("no number") << "0"
                               << "2"
                               << "abc"
                               << "Step: \"abc\" is no number";
    // A number followed by anything else is refused as a whole; the 2 before the unit is not
    // taken.
    QTest::newRow("a unit after it") << "0"
                                     << "2 ft"
                                     << "0.1"
                                     << "To: \"2 ft\" is no number";
    QTest::newRow("empty") << ""
                           << "2"
                           << "0.1"
                           << "From: a number is needed";
    // 1e400 is written as a number but exceeds the largest double, about 1.8e308, so it gets words
    // of its own and not "is no number".
    QTest::newRow("out of range") << "0"
                                  << "1e400"
                                  << "1"
                                  << "To: \"1e400\" is out of range";
    // For boxes that all hold numbers but make no table, the words come from the calculation, with
    // the tab's prefix before them. The result is dereferenced unchecked, so pass only ranges that
    // do have a fault.
    const auto fault = [](calc::RatingRange range) {
      return QStringLiteral("No table: ") + QString::fromStdString(*calc::RatingRangeFault(range));
    };
    QTest::newRow("step 0") << "0"
                            << "2"
                            << "0" << fault({0, 2, 0});
    QTest::newRow("from above to") << "3"
                                   << "2"
                                   << "0.1" << fault({3, 2, 0.1});
    // Both ends count: 0 to 100000 by 1 makes 100,001 rows, one more than
    // aTableOfTheMostRowsIsTaken shows to be accepted.
    QTest::newRow("100,001 rows") << "0"
                                  << "100000"
                                  << "1" << fault({0, 100000, 1});
  }
  void aFaultyRangeIsSaidInWordsAndGivesNoRows() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(QString, fault);
    ui::FlowDetailsWindow* details = OpenAt(kRatingTableTab);
    QVERIFY(details != nullptr);
    ui::RatingTableTab* tab = details->rating_table();
    TypeRange(tab, from, to, step);
    QCOMPARE(tab->fault(), fault);
    auto* shown = tab->findChild<QLabel*>(QStringLiteral("lblRatingFault"));
    QVERIFY(shown->isVisible());
    // The fault must also reach a screen reader, in the same words.
    QCOMPARE(shown->accessibleName(), fault);
    QCOMPARE(tab->model()->rowCount(), 0);
    // With no rows there is nothing to copy, so the button is disabled.
    QVERIFY(!tab->findChild<QPushButton*>(QStringLiteral("cmdCopyTable"))->isEnabled());
  }

  void aTableOfTheMostRowsIsTaken() {
    ui::FlowDetailsWindow* details = OpenAt(kRatingTableTab);
    QVERIFY(details != nullptr);
    ui::RatingTableTab* tab = details->rating_table();
    // 0 to 99999 by 1 is exactly 100,000 rows, so the last one has index 99999 and the depth
    // 99999.
    TypeRange(tab, QStringLiteral("0"), QStringLiteral("99999"), QStringLiteral("1"));
    QVERIFY2(tab->fault().isEmpty(), qPrintable(tab->fault()));
    QCOMPARE(tab->model()->rowCount(), 100000);
    QCOMPARE(Cell(tab->model(), 99999, "depth"), QStringLiteral("99999.0"));
    QVERIFY(!tab->findChild<QLabel*>(QStringLiteral("lblRatingFault"))->isVisible());
  }

  void rowsAboveTheCrownAreMarked() {
    // Chosen before the details window opens, so that the table's basis is that of the circular
    // shape, which has a limit depth.
    f_.Click(ui::Indexed("optShape", static_cast<int>(calc::ChannelShape::Circular)));
    ui::FlowDetailsWindow* details = OpenAt(kRatingTableTab);
    QVERIFY(details != nullptr);
    ui::RatingTableModel* model = details->rating_table()->model();
    QVERIFY(model->basis().has_value());
    QVERIFY(model->basis()->limit_depth.has_value());
    const double crown = *model->basis()->limit_depth;
    // The rows are to fall at 0, 1/4, 1/2, 3/4, 1, 5/4 and 3/2 of the crown. Seventeen significant
    // digits bring a double back unchanged from its text, so the fifth row can fall on the crown
    // itself and not a hair beside it.
    TypeRange(details->rating_table(), QStringLiteral("0"), QString::number(crown * 1.5, 'g', 17),
              QString::number(crown / 4, 'g', 17));
    QVERIFY2(model->rowCount() >= 6, qPrintable(details->rating_table()->fault()));
    int marked = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
      const bool above = model->rows()[static_cast<std::size_t>(r)].depth > crown;
      const QString note = Cell(model, r, "mark");
      const QVariant shade = model->data(model->index(r, 0), Qt::BackgroundRole);
      // The note and the shade must appear on the same rows. A row at the crown exactly is not
      // above it and gets neither; an invalid QVariant means no background of its own.
      QCOMPARE(!note.isEmpty(), above);
      QCOMPARE(shade.isValid(), above);
      if (above) {
        QCOMPARE(note.toStdString(), model->basis()->limit_words);
        ++marked;
      }
    }
    // Only the rows at 5/4 and 3/2 of the crown lie above it. The count also keeps the loop from
    // passing with no row marked.
    QCOMPARE(marked, 2);
  }

  void copyTableGivesTextAndCsv() {
    ui::FlowDetailsWindow* details = OpenAt(kRatingTableTab);
    QVERIFY(details != nullptr);
    ui::RatingTableTab* tab = details->rating_table();
    TypeRange(tab, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.5"));
    // Emptied first, so that what is found afterwards can only come from the click.
    QGuiApplication::clipboard()->clear();
    tab->findChild<QPushButton*>(QStringLiteral("cmdCopyTable"))->click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    const QString text = copied->text();
    QCOMPARE(text.toStdString(),
             calc::RatingTabSeparated(*tab->model()->basis(), tab->model()->rows()));
    // The case, the units, the headings and three rows.
    QCOMPARE(text.count(QLatin1Char('\n')), 6);
    const QString csv = QString::fromUtf8(copied->data(QStringLiteral("text/csv")));
    QCOMPARE(csv.toStdString(), calc::RatingCsvFile(*tab->model()->basis(), tab->model()->rows()));
    // Section 2 is the third line, after the case and the units. Splitting at plain commas is
    // enough, since none of the three headings looked for contains one.
    const QStringList header = csv.section(QStringLiteral("\r\n"), 2, 2).split(QLatin1Char(','));
    for (const char* heading : {"Depth (ft)", "Discharge (cu ft/s)", "Velocity (ft/s)"}) {
      QVERIFY2(header.contains(QLatin1String(heading)), qPrintable(csv));
    }
    // Three lines of heading and the rows for 0, 0.5 and 1 make six, each ended by a carriage
    // return and a line feed.
    QCOMPARE(csv.count(QStringLiteral("\r\n")), 6);
  }

  void theReportPlotsAndTableAreSaved() {
    QTemporaryDir folder;
    ui::FlowDetailsWindow* details = OpenAt(kSectionTab);
    QVERIFY(details != nullptr);
    // A name the file system holds in UTF-8, given without its suffix.
    chosen_path_ = folder.filePath(QStringLiteral("Bericht Überlauf"));
    // The shortcut saves the report while the Section tab is in front; the plot has its own
    // button.
    QTest::keyClick(details, Qt::Key_S, Qt::ControlModifier);
    const QString pdf = folder.filePath(QStringLiteral("Bericht Überlauf.pdf"));
    QVERIFY(Contents(pdf).startsWith("%PDF"));
    // Named by the shape and the calculation, as the window holds them.
    QCOMPARE(requests_.value(0).suggested_name,
             QStringLiteral("rectangular-velocity-and-discharge-given-depth.pdf"));
    QCOMPARE(requests_.value(0).kinds.value(0).suffix, QStringLiteral("pdf"));
    f_.Click("optShape(2)");
    f_.Click("optCalculate(2)");
    // The next save is cancelled: only the name it suggests is wanted, not a second file.
    chosen_path_.reset();
    QTest::keyClick(details, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(requests_.value(1).suggested_name,
             QStringLiteral("trapezoidal-depth-given-discharge.pdf"));
    // Drops the cancelled request, so that the indices further down count the files saved: 0 the
    // report, 1 the section, 2 the rating curve, 3 the table.
    requests_.removeLast();
    folders_.removeLast();
    // Back to the first shape and calculation, because the saved table is expected to begin with a
    // rectangular channel.
    f_.Click("optShape(0)");
    f_.Click("optCalculate(0)");

    auto* save_plot = details->findChild<QPushButton*>(QStringLiteral("cmdSavePlot"));
    chosen_path_ = folder.filePath(QStringLiteral("section.png"));
    save_plot->click();
    QImage png;
    // The format is named, so an image of another kind under a .png name would not load.
    QVERIFY(png.loadFromData(Contents(*chosen_path_), "PNG"));
    // The picture is saved at twice the widget's size in each direction.
    QCOMPARE(png.size(), details->section_plot()->size() * 2);
    // In paper colours: white at a corner, whatever the window's palette.
    QCOMPARE(png.pixelColor(1, 1).lightness(), 255);

    details->tabs()->setCurrentIndex(kRatingCurveTab);
    // The dialog suggests a .png name; the suffix of the path chosen decides the format, here SVG.
    chosen_path_ = folder.filePath(QStringLiteral("rating.svg"));
    save_plot->click();
    const QByteArray svg = Contents(*chosen_path_);
    QXmlStreamReader reader(svg);
    int elements = 0;
    // Reads to the end of the file. Malformed XML ends the loop too, and the error check below
    // then tells the two apart; the count of elements rules out a drawing that is well formed but
    // nearly empty.
    while (!reader.atEnd()) {
      if (reader.readNext() == QXmlStreamReader::StartElement) ++elements;
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QVERIFY(elements > 10);
    QCOMPARE(requests_.value(2).suggested_name, QStringLiteral("manning-rating-curve.png"));

    details->tabs()->setCurrentIndex(kRatingTableTab);
    chosen_path_ = folder.filePath(QStringLiteral("rating"));
    details->findChild<QPushButton*>(QStringLiteral("cmdSaveCsv"))->click();
    const QByteArray csv = Contents(folder.filePath(QStringLiteral("rating.csv")));
    // The description of the case contains commas, so its field has to be in quotes for the line
    // to stay one field.
    QVERIFY(csv.startsWith("\"Rectangular channel, bottom width "));
    QVERIFY(csv.contains("\r\nDepth (ft),") && csv.contains("Discharge (cu ft/s)"));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    QVERIFY(questions_.isEmpty());
    // The first dialog opens in the home folder, every later one where the
    // last file went.
    QCOMPARE(folders_.value(0), QDir::homePath());
    // Three saves followed the first, so three equal entries are expected; the cancelled one was
    // taken out above.
    QCOMPARE(folders_.mid(1), QStringList(3, QDir(folder.path()).absolutePath()));
  }

  // The report is of what the window holds now: a typed n, and the band the
  // user set.
  void theReportHoldsTheWindowsInputsAndBand() {
    QTemporaryDir folder;
    // Typed before the details window exists, so the window has to take n from the sheet when it
    // opens, not from a change it saw.
    TypeInMain(calc::kManningN, QStringLiteral("0.0421"));
    ui::FlowDetailsWindow* details = OpenAt(kRatingCurveTab);
    QVERIFY(details != nullptr);
    // Unlike the default of 20, so finding "35 %" in the report shows that the user's band was
    // used.
    details->findChild<QSpinBox*>(QStringLiteral("spnBand"))->setValue(35);
    chosen_path_ = folder.filePath(QStringLiteral("report.pdf"));
    QTest::keyClick(details, Qt::Key_S, Qt::ControlModifier);
    QProcess pdftotext;
    // The dash makes pdftotext write to standard output. The program has to be installed and on
    // the path; if it cannot start, the wait below fails.
    pdftotext.start(QStringLiteral("pdftotext"), {*chosen_path_, QStringLiteral("-")});
    // Twenty seconds stay below the thirty that the fixture gives its watchdog, so a slow run is
    // reported here first.
    QVERIFY2(pdftotext.waitForFinished(20000), "pdftotext did not finish");
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("0.0421")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("35 %")), qPrintable(text));
  }

  void aFileThereIsReplacedOnlyWhenTheUserSaysSo() {
    QTemporaryDir folder;
    const QString there = folder.filePath(QStringLiteral("report.pdf"));
    QFile file(there);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A known content, by which the checks below can tell whether the file was touched.
    file.write("kept");
    file.close();
    ui::FlowDetailsWindow* details = OpenAt(kDetailsTab);
    QVERIFY(details != nullptr);
    // The dialog gave the name without the suffix it then added.
    chosen_path_ = folder.filePath(QStringLiteral("report"));
    replace_ = false;
    details->findChild<QPushButton*>(QStringLiteral("cmdSaveReport"))->click();
    // The question must be about the full name, suffix added. Checking only the name as the dialog
    // gave it would find no such file and overwrite report.pdf unasked.
    QCOMPARE(questions_.size(), 1);
    QVERIFY(questions_.front().contains(QStringLiteral("“report.pdf” already exists")));
    QCOMPARE(Contents(there), QByteArray("kept"));
    replace_ = true;
    details->findChild<QPushButton*>(QStringLiteral("cmdSaveReport"))->click();
    // The earlier refusal is not remembered: the second save asks again, and this time the answer
    // lets it write.
    QCOMPARE(questions_.size(), 2);
    QVERIFY(Contents(there).startsWith("%PDF"));
    QVERIFY(messages_.isEmpty());
  }

  // The standard file dialog, given a name without the suffix: it adds the
  // suffix, and the file of that name is asked about before it is replaced.
  void theFileDialogAddsTheSuffixAndAsksBeforeReplacing() {
    QTemporaryDir folder;
    const QString there = folder.filePath(QStringLiteral("Überlauf.pdf"));
    QFile file(there);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    ui::FlowDetailsWindow* details = OpenAt(kDetailsTab);
    QVERIFY(details != nullptr);
    // Only the choice of a path goes back to the standard dialog. The replace question and the
    // messages still come to the recorders, so questions_ can be counted as before.
    details->saver().dialogs().choose_path = ui::SaveDialogs::Standard().choose_path;
    QString suggested;
    // The click further down does not return while the dialog is open, so the answer has to be
    // queued before it; it then runs in the dialog's own event loop. The locals captured by
    // reference outlive it, since the click returns before they go.
    QTimer::singleShot(0, [&] {
      QFileDialog* dialog = nullptr;
      QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())));
      // This is the object name of the line edit in Qt's own file dialog; a native dialog would
      // have no such child.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name != nullptr);
      // Kept for comparison after the dialog has closed. If the lambda stops early, this stays
      // empty and the comparison fails.
      suggested = name->text();
      // A full path, so the result does not depend on the folder in which the dialog opened.
      name->setText(folder.filePath(QStringLiteral("Überlauf")));
      QTest::keyClick(name, Qt::Key_Return);
    });
    replace_ = false;
    details->findChild<QPushButton*>(QStringLiteral("cmdSaveReport"))->click();
    QCOMPARE(suggested, QStringLiteral("rectangular-velocity-and-discharge-given-depth.pdf"));
    QCOMPARE(questions_.size(), 1);
    QVERIFY2(questions_.front().contains(QStringLiteral("“Überlauf.pdf” already exists")),
             qPrintable(questions_.front()));
    QCOMPARE(Contents(there), QByteArray("kept"));
    QVERIFY(messages_.isEmpty());
  }

  void aCancelWritesNothing() {
    QTemporaryDir folder;
    ui::FlowDetailsWindow* details = OpenAt(kDetailsTab);
    QVERIFY(details != nullptr);
    chosen_path_.reset();
    QTest::keyClick(details, Qt::Key_S, Qt::ControlModifier);
    // Shows that the shortcut did reach the dialog; without this the other checks would also pass
    // if the key did nothing.
    QCOMPARE(requests_.size(), 1);
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(messages_.isEmpty() && questions_.isEmpty());
  }

  void aPathThatCannotBeWrittenIsSaidAndLeavesNoFile_data() {
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("said");  // the message, %1 the temporary folder
    QTest::newRow("a missing folder")
        << "missing/report.pdf"
        << QStringLiteral("The folder \u201c%1/missing\u201d does not exist.");
    QTest::newRow("under a regular file")
        << "plain.txt/report.pdf"
        << QStringLiteral("\u201c%1/plain.txt\u201d is a file, not a folder.");
    QTest::newRow("a folder") << "folder.pdf"
                              << QStringLiteral(
                                     "\u201c%1/folder.pdf\u201d is a folder, not a file.");
  }
  void aPathThatCannotBeWrittenIsSaidAndLeavesNoFile() {
    QFETCH(QString, under);
    QFETCH(QString, said);
    QTemporaryDir folder;
    // The plain file and the folder named like a report are both there for every row, so each path
    // meets one obstacle: a missing folder, a file in a folder's place, or a folder in the file's
    // place.
    QFile plain(folder.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.pdf")));
    ui::FlowDetailsWindow* details = OpenAt(kDetailsTab);
    QVERIFY(details != nullptr);
    chosen_path_ = folder.filePath(under);
    // A folder is there already: the user is asked first.
    replace_ = true;
    details->findChild<QPushButton*>(QStringLiteral("cmdSaveReport"))->click();
    // Comparing the whole list also requires that the user is told just once.
    QCOMPARE(messages_, QStringList{said.arg(folder.path())});
    // Hidden entries are listed too, so a temporary file left by a failed save would show. The
    // list comes sorted by name, which fixes the order expected.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             (QStringList{"folder.pdf", "plain.txt"}));
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder.pdf"))).isEmpty());
  }

  void printingSaysWhenThereIsNoPrinterAndWhenItFails() {
    ui::FlowDetailsWindow* details = OpenAt(kDetailsTab);
    QVERIFY(details != nullptr);
    int dialogs = 0;
    // A reference to the printer's own steps, so each function assigned below takes effect at the
    // next print.
    ui::ReportPrinter::Steps& steps = details->printer().steps();
    steps.has_printer = [] { return false; };
    // Counts its calls and always accepts, so the count of 0 below shows that with no printer the
    // print dialog is not even opened.
    steps.choose = [&dialogs](QWidget*, QPrinter&) { return ++dialogs > 0; };
    QTest::keyClick(details, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(messages_, QStringList{QString::fromUtf8(ui::kNoPrinter)});
    QCOMPARE(dialogs, 0);

    // A printer that cannot begin: one printing to a file in no folder.
    QTemporaryDir folder;
    const QString nowhere = folder.filePath(QStringLiteral("missing/printed.pdf"));
    messages_.clear();
    steps.has_printer = [] { return true; };
    // Stands in for the print dialog: it turns the given QPrinter into one that writes a PDF file,
    // so the test needs no real printer.
    steps.choose = [&](QWidget*, QPrinter& printer) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(nowhere);
      return true;
    };
    details->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(dialogs, 1);
    QCOMPARE(messages_, QStringList{ui::PrintFailure(nowhere)});
    QVERIFY(!QFile::exists(nowhere));

    // And one that prints.
    messages_.clear();
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    // The same, with a path that can be written; the print has to succeed without a word to the
    // user.
    steps.choose = [&](QWidget*, QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printed);
      return true;
    };
    details->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    QVERIFY(messages_.isEmpty());
    QVERIFY(Contents(printed).startsWith("%PDF"));
  }
};

// The .moc file included below holds the meta-object code for the class above. With Q_OBJECT in a
// .cpp file it has to be included there, and Qt Test finds the test functions through it.
QTEST_MAIN(WindowPlotsTest)
#include "window_plots_test.moc"
