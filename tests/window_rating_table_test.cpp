// The details window's rating table as a user reads it: each column in one
// style and wide enough for its cells, the Depth column in view while the
// table scrolls sideways, and long pastes into the range boxes, which must
// neither grow the window past the screen nor leave it grown.

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "calc/field.h"
#include "hydraulics/rating.h"
#include "ui/details_controller.h"
#include "ui/flow_details_window.h"
#include "ui/frozen_column_view.h"
#include "ui/rating_table_model.h"
#include "ui/rating_table_tab.h"
#include "window_fixture.h"

namespace {

constexpr int kRatingTableTab = 3;

// The digits after the point of a cell, or -1 for one with an exponent.
int DecimalsOf(const QString& cell) {
  if (cell.contains(QLatin1Char('e'))) return -1;
  const qsizetype point = cell.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : static_cast<int>(cell.size() - point - 1);
}

}  // namespace

class WindowRatingTableTest : public WindowTest {
  Q_OBJECT

 private:
  ui::FlowDetailsWindow* OpenTable() {
    f_.window().details().Open();
    ui::FlowDetailsWindow* details = f_.window().details().window();
    if (details == nullptr || !QTest::qWaitForWindowExposed(details)) return nullptr;
    details->tabs()->setCurrentIndex(kRatingTableTab);
    QCoreApplication::processEvents();
    return details;
  }
  static QLineEdit* RangeBox(ui::RatingTableTab* tab, const char* name) {
    return tab->findChild<QLineEdit*>(QLatin1String(name));
  }
  static void TypeRange(ui::RatingTableTab* tab, const QString& from, const QString& to,
                        const QString& step) {
    WindowFixture::Type(RangeBox(tab, "txtRatingFrom"), from);
    WindowFixture::Type(RangeBox(tab, "txtRatingTo"), to);
    WindowFixture::Type(RangeBox(tab, "txtRatingStep"), step);
  }
  // Pastes over the whole text of a box with the keys, as a user would.
  static void Paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  static QString Shown(const QAbstractItemModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
  }

 private slots:
  void eachColumnIsInOneStyleAndWideEnoughForItsCells() {
    ui::FlowDetailsWindow* details = OpenTable();
    QVERIFY(details != nullptr);
    ui::RatingTableTab* tab = details->rating_table();
    // From a tiny depth, whose area is a few ten-thousandths of a ft², to
    // depths whose discharges are in the hundreds.
    TypeRange(tab, QStringLiteral("0.0001"), QStringLiteral("8"), QStringLiteral("0.5"));
    const QAbstractItemModel* model = tab->model();
    QCOMPARE(model->rowCount(), 16);
    ui::FrozenColumnView* view = tab->view();
    const auto columns = calc::RatingColumns();
    for (int c = 0; c < model->columnCount(); ++c) {
      const bool words = columns[static_cast<std::size_t>(c)].words;
      const int first_decimals = DecimalsOf(Shown(model, 0, c));
      for (int r = 0; r < model->rowCount(); ++r) {
        const QString cell = Shown(model, r, c);
        if (!words && !cell.isEmpty()) {
          QVERIFY2(DecimalsOf(cell) == first_decimals,
                   qPrintable(QStringLiteral("%1 in column %2").arg(cell).arg(c)));
        }
        // As the delegate measures it: a cell that fits is never elided.
        QVERIFY2(view->CellWidth(cell) <= view->columnWidth(c),
                 qPrintable(QStringLiteral("%1 in column %2 of %3 px")
                                .arg(cell)
                                .arg(c)
                                .arg(view->columnWidth(c))));
      }
      QVERIFY(view->horizontalHeader()->sectionSizeHint(c) <= view->columnWidth(c));
      // And as the view itself measures its cells, by their delegate.
      const auto* measured = static_cast<const QAbstractItemView*>(view);
      QVERIFY(measured->sizeHintForColumn(c) <= view->columnWidth(c));
    }
    // The tiny area keeps its digits rather than showing as nothing.
    QVERIFY2(Shown(model, 0, 1).contains(QRegularExpression(QStringLiteral("[1-9]"))),
             qPrintable(Shown(model, 0, 1)));
  }

  void theDepthColumnStaysInViewWhileTheTableScrollsSideways() {
    ui::FlowDetailsWindow* details = OpenTable();
    QVERIFY(details != nullptr);
    ui::RatingTableTab* tab = details->rating_table();
    TypeRange(tab, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("0.01"));
    ui::FrozenColumnView* view = tab->view();
    QTableView* frozen = view->frozen();
    QScrollBar* sideways = view->horizontalScrollBar();
    QVERIFY2(sideways->maximum() > view->columnWidth(0), "the table is wider than its view");
    sideways->setValue(sideways->maximum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();

    // The frozen view lies over the first column's place and shows it alone.
    QVERIFY(frozen->isVisible());
    QCOMPARE(frozen->geometry().left(), view->viewport()->geometry().left());
    QCOMPARE(frozen->columnWidth(0), view->columnWidth(0));
    for (int c = 1; c < tab->model()->columnCount(); ++c) QVERIFY(frozen->isColumnHidden(c));
    // Level with the rows beside it: the same row at the same height.
    const int middle = view->viewport()->height() / 2;
    const int row = view->rowAt(middle);
    QVERIFY(row > 0);
    QCOMPARE(frozen->rowAt(middle), row);
    QCOMPARE(frozen->indexAt(QPoint(2, middle)).data().toString(), Shown(tab->model(), row, 0));
    QVERIFY(view->columnViewportPosition(0) < 0);

    // Moved to by the keys, the second column comes out from under the first.
    const int last = tab->model()->columnCount() - 1;
    view->setFocus();
    view->setCurrentIndex(tab->model()->index(row, last));
    for (int c = last; c > 1; --c) QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(view->currentIndex().column(), 1);
    QCOMPARE(view->columnViewportPosition(1), frozen->columnWidth(0));
    // A click on a depth picks its row, and the table keeps the keys.
    view->clearFocus();
    const int clicked = frozen->rowAt(middle);
    QCOMPARE(view->rowAt(middle), clicked);
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, middle));
    QCOMPARE(view->currentIndex().row(), clicked);
    QVERIFY(view->selectionModel()->isRowSelected(clicked, {}));
    QVERIFY(view->hasFocus());

    // A new range resets the model; the frozen view still shows the depths alone.
    TypeRange(tab, QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0.5"));
    for (int c = 1; c < tab->model()->columnCount(); ++c) QVERIFY(frozen->isColumnHidden(c));
    QCOMPARE(frozen->columnWidth(0), view->columnWidth(0));
    QCOMPARE(frozen->model()->rowCount(), 5);
  }

  void aLongPasteInARangeBoxKeepsTheWindowOnTheScreen_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    const QString fifty_kb = QStringLiteral("7").repeated(49999) + QLatin1Char('x');
    const QString lines = QStringLiteral("1.5\n").repeated(5000);
    for (const char* box : {"txtRatingFrom", "txtRatingTo", "txtRatingStep"}) {
      QTest::addRow("50 kB into %s", box) << box << fifty_kb;
      QTest::addRow("5,000 lines into %s", box) << box << lines;
    }
  }
  void aLongPasteInARangeBoxKeepsTheWindowOnTheScreen() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    ui::FlowDetailsWindow* details = OpenTable();
    QVERIFY(details != nullptr);
    ui::RatingTableTab* tab = details->rating_table();
    const QSize before = details->size();
    const QRect screen = details->screen()->availableGeometry();

    QLineEdit* pasted_into = RangeBox(tab, box.toLatin1().constData());
    Paste(pasted_into, text);
    QVERIFY(pasted_into->text().size() <= pasted_into->maxLength());
    QVERIFY(details->minimumSizeHint().width() <= screen.width());
    QVERIFY(details->minimumSizeHint().height() <= screen.height());
    QVERIFY2(details->width() <= screen.width() && details->height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(details->width()).arg(details->height())));
    QCOMPARE(details->size(), before);
    // What the paste left is a number, a range that gives no table, or no
    // number, quoted short: a fault of a line or two at most.
    QVERIFY2(!tab->fault().contains(QLatin1Char('\n')), qPrintable(tab->fault()));
    QVERIFY2(tab->fault().size() < 100, qPrintable(tab->fault()));

    // A short text again: the table is back, and so is the window's size.
    WindowFixture::Type(pasted_into, box == QLatin1String("txtRatingStep") ? QStringLiteral("0.5")
                                                                           : QStringLiteral("1"));
    QVERIFY2(tab->fault().isEmpty(), qPrintable(tab->fault()));
    QVERIFY(tab->model()->rowCount() > 0);
    QCOMPARE(details->size(), before);
  }

  void theReadingsQuoteALongPasteShort() {
    // Pasted into the main window's n, which reads it as a number and says so.
    ui::FlowDetailsWindow* details = OpenTable();
    QVERIFY(details != nullptr);
    const QSize before = details->size();
    Paste(f_.Box(calc::kManningN), QStringLiteral("0.035 ") + QString(50000, QLatin1Char('x')));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QString readings = details->findChild<QLabel*>(QStringLiteral("lblReadings"))->text();
    QCOMPARE(readings, QStringLiteral("Manning's n: \"0.035 ") + QString(34, QLatin1Char('x')) +
                           QStringLiteral("...\" read as 0.035"));
    QCOMPARE(details->size(), before);
  }
};

QTEST_MAIN(WindowRatingTableTest)
#include "window_rating_table_test.moc"
