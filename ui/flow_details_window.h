#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "hydraulics/flow_details.h"
#include "hydraulics/rating.h"
#include "ui/report_printer.h"
#include "ui/save_dialog.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {

class RatingCurveTab;
class RatingTableTab;
class SectionPlotWidget;

inline constexpr char kDetailsCaption[] = "Flow Details - Manning Equation";

// What the details window shows: computed elsewhere, shown as it comes.
struct DetailsView {
  calc::FlowDetails details;
  // The section and rating basis of the case the details are of, worked
  // out once: the plots and the table draw it.
  calc::RatingBasisOutcome rating;
  std::vector<std::string> readings;  // how each input was read, where it was no plain number
};

// The window beside the main one that shows the flow details: every quantity
// with its unit, or the reason it has none, the search against the exact
// depth, the notes and how the inputs were read. It computes nothing. Each
// value is a stop of the tab order that a screen reader reads as
// "caption: value unit"; Esc closes the window. Beside the details, in
// tabs of their own, the section plot, the rating curve and the rating
// table; along the bottom the copy, the report, the print and, on a plot's
// tab, that plot's picture.
class FlowDetailsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FlowDetailsWindow(QWidget* main);

  void Show(const DetailsView& view);
  // How often it has been given something to show: once a refresh.
  int shows() const { return shows_; }

  QTabWidget* tabs() const { return tabs_; }
  SectionPlotWidget* section_plot() const { return section_; }
  RatingCurveTab* rating_curve() const { return rating_; }
  RatingTableTab* rating_table() const { return table_; }
  // The saves of the report, the plots and the table ask through this.
  FileSaver& saver() { return saver_; }
  ReportPrinter& printer() { return printer_; }
  // The share of n the rating's band spreads over, as the user set it.
  double band_share() const;

  // The plot of the tab in view as a PNG or SVG file; nothing on the
  // details' or the table's tab.
  void SavePlot();
  // The least size the tab in view may be shrunk to where the screen is
  // short of room: a plot's tab to a plot of 480 x 400, the details' tab
  // not below its size.
  QSize LeastSize() const;

 signals:
  void copyRequested();
  void reportRequested();
  void printRequested();
  // A plot's tab asks for a larger window, `wanted` or, where the screen
  // is short of room, no smaller than `least`: placed by whoever places the
  // window beside the main one.
  void sizeWanted(QSize wanted, QSize least);

 private:
  struct Row {
    calc::DetailId line = calc::DetailId::Depth;
    QLabel* heading = nullptr;  // the group heading this row opens, if any
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
    QLabel* unit = nullptr;
    int grid_row = 0;
    bool spans_unit = false;  // a reason in words takes the unit's column too
  };
  void BuildRows(const std::vector<calc::DetailLine>& lines);
  void ShowRow(Row& row, const calc::DetailLine& line);
  static void SetText(QLabel* label, const QString& text);
  static QLabel* ValueLabel(QWidget* parent);
  // Lines under their heading, both hidden while there are none.
  void ShowParagraph(QLabel* heading, QLabel* label, const std::vector<std::string>& lines);

  void TabChosen(int index);

  FileSaver saver_;
  ReportPrinter printer_;
  QTabWidget* tabs_ = nullptr;
  QWidget* section_page_ = nullptr;
  SectionPlotWidget* section_ = nullptr;
  RatingCurveTab* rating_ = nullptr;
  RatingTableTab* table_ = nullptr;
  QPushButton* save_report_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* save_plot_ = nullptr;
  QWidget* content_ = nullptr;
  QGridLayout* grid_ = nullptr;
  std::vector<Row> rows_;
  QLabel* comparison_heading_ = nullptr;
  QLabel* comparison_ = nullptr;
  QLabel* notes_heading_ = nullptr;
  QLabel* notes_ = nullptr;
  QLabel* readings_heading_ = nullptr;
  QLabel* readings_ = nullptr;
  QPushButton* copy_ = nullptr;
  int shows_ = 0;
  QSize asked_;  // the size a plot's tab last asked for
};

}  // namespace ui
