#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "calc/flow_details.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace ui {

inline constexpr char kDetailsCaption[] = "Flow Details - Manning Equation";

// What the details window shows: computed elsewhere, shown as it comes.
struct DetailsView {
  calc::FlowDetails details;
  std::vector<std::string> readings;  // how each input was read, where it was no plain number
};

// The window beside the main one that shows the flow details: every quantity
// with its unit, or the reason it has none, the search against the exact
// depth, the notes and how the inputs were read. It computes nothing. Each
// value is a stop of the tab order that a screen reader reads as
// "caption: value unit"; Esc closes the window.
class FlowDetailsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FlowDetailsWindow(QWidget* main);

  void Show(const DetailsView& view);
  // How often it has been given something to show: once a refresh.
  int shows() const { return shows_; }

 signals:
  void copyRequested();

 private:
  struct Row {
    std::string key;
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
};

}  // namespace ui
