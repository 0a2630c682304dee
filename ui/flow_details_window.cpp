#include "ui/flow_details_window.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/plot_export.h"
#include "hydraulics/detail_rows.h"
#include "hydraulics/detail_text.h"
#include "ui/details_shortcuts.h"
#include "ui/rating_curve_tab.h"
#include "ui/rating_plot_widget.h"
#include "ui/rating_table_tab.h"
#include "ui/section_plot_widget.h"

namespace ui {
namespace {

// Narrow enough to fit beside the main window centred on a screen 1280
// pixels wide.
constexpr int kStartWidth = 350;
constexpr int kStartHeight = 560;
// The plots' tabs widen the window to this at least, to be read; where the
// screen leaves too little room beside the main window, no less than to a
// plot of kPlotLeastSize.
constexpr QSize kPlotTabSize(640, 480);
constexpr QSize kPlotLeastSize(480, 400);
// The captions' column: a longer caption is wrapped, to leave the values
// their room.
constexpr int kCaptionWidth = 135;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

FlowDetailsWindow::FlowDetailsWindow(QWidget* main)
    : QWidget(main, Qt::Window),
      saver_(SaveDialogs::Standard()),
      printer_(ReportPrinter::Standard()) {
  setObjectName(QStringLiteral("frmFlowDetails"));
  setWindowTitle(QString::fromUtf8(kDetailsCaption));
  setAttribute(Qt::WA_DeleteOnClose, false);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabsDetails"));
  tabs_->setDocumentMode(true);
  auto* scroll = new QScrollArea(tabs_);
  scroll->setObjectName(QStringLiteral("scrDetails"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The values take the focus in turn, and the area scrolls to each.
  scroll->setFocusPolicy(Qt::NoFocus);
  content_ = new QWidget(scroll);
  auto* column = new QVBoxLayout(content_);
  // First what the user most needs told: how far the window's search is
  // from the exact depth, and which inputs were read otherwise than typed.
  comparison_heading_ = Heading(QStringLiteral("Search against the exact depth"), content_);
  comparison_ = ValueLabel(content_);
  comparison_->setObjectName(QStringLiteral("lblComparison"));
  readings_heading_ = Heading(QStringLiteral("How the inputs were read"), content_);
  readings_ = ValueLabel(content_);
  readings_->setObjectName(QStringLiteral("lblReadings"));
  column->addWidget(comparison_heading_);
  column->addWidget(comparison_);
  column->addSpacing(4);
  column->addWidget(readings_heading_);
  column->addWidget(readings_);
  column->addSpacing(6);
  grid_ = new QGridLayout();
  grid_->setColumnStretch(1, 1);
  grid_->setHorizontalSpacing(8);
  grid_->setVerticalSpacing(2);
  column->addLayout(grid_);
  column->addSpacing(6);
  notes_heading_ = Heading(QStringLiteral("Notes"), content_);
  notes_ = ValueLabel(content_);
  notes_->setObjectName(QStringLiteral("lblNotes"));
  column->addWidget(notes_heading_);
  column->addWidget(notes_);
  column->addStretch(1);
  scroll->setWidget(content_);

  // In a page of its own, with the margins the other tabs have.
  section_page_ = new QWidget(tabs_);
  section_ = new SectionPlotWidget(section_page_);
  (new QVBoxLayout(section_page_))->addWidget(section_);
  rating_ = new RatingCurveTab(tabs_);
  table_ = new RatingTableTab(saver_, tabs_);
  tabs_->addTab(scroll, QStringLiteral("Details"));
  tabs_->addTab(section_page_, QStringLiteral("Section"));
  tabs_->addTab(rating_, QStringLiteral("Rating Curve"));
  tabs_->addTab(table_, QStringLiteral("Rating Table"));
  connect(tabs_, &QTabWidget::currentChanged, this, &FlowDetailsWindow::TabChosen);

  copy_ = new QPushButton(QStringLiteral("Copy"), this);
  copy_->setObjectName(QStringLiteral("cmdCopy"));
  copy_->setAccessibleDescription(
      QStringLiteral("puts the inputs, results and details on the clipboard (Ctrl+Shift+C)"));
  connect(copy_, &QPushButton::clicked, this, &FlowDetailsWindow::copyRequested);
  save_report_ = new QPushButton(QStringLiteral("Save &Report..."), this);
  save_report_->setObjectName(QStringLiteral("cmdSaveReport"));
  save_report_->setAccessibleDescription(QStringLiteral("saves the report as a PDF file (Ctrl+S)"));
  connect(save_report_, &QPushButton::clicked, this, &FlowDetailsWindow::reportRequested);
  print_ = new QPushButton(QStringLiteral("&Print..."), this);
  print_->setObjectName(QStringLiteral("cmdPrint"));
  print_->setAccessibleDescription(QStringLiteral("prints the report (Ctrl+P)"));
  connect(print_, &QPushButton::clicked, this, &FlowDetailsWindow::printRequested);
  save_plot_ = new QPushButton(QStringLiteral("Save P&lot..."), this);
  save_plot_->setObjectName(QStringLiteral("cmdSavePlot"));
  save_plot_->setAccessibleDescription(QStringLiteral("saves this plot as a PNG or SVG picture"));
  save_plot_->setVisible(false);
  connect(save_plot_, &QPushButton::clicked, this, &FlowDetailsWindow::SavePlot);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(save_plot_);
  buttons->addWidget(save_report_);
  buttons->addWidget(print_);
  buttons->addWidget(copy_);
  layout->addLayout(buttons);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  auto* copy = new QShortcut(CopyDetailsKeys(), this);
  connect(copy, &QShortcut::activated, this, &FlowDetailsWindow::copyRequested);
  auto* report = new QShortcut(SaveReportKeys(), this);
  connect(report, &QShortcut::activated, this, &FlowDetailsWindow::reportRequested);
  auto* print = new QShortcut(PrintReportKeys(), this);
  connect(print, &QShortcut::activated, this, &FlowDetailsWindow::printRequested);
  resize(kStartWidth, kStartHeight);
}

double FlowDetailsWindow::band_share() const { return rating_->band_share(); }

void FlowDetailsWindow::TabChosen(int index) {
  QWidget* page = tabs_->widget(index);
  save_plot_->setVisible(page == section_page_ || page == rating_);
  if (page == tabs_->widget(0)) return;
  const QSize least = LeastSize();
  const QSize grown = size().expandedTo(kPlotTabSize).expandedTo(least);
  // Once placed for a plot, the window stays where the user leaves it until
  // a tab wants more.
  if (grown == size() || grown == asked_) return;
  asked_ = grown;
  emit sizeWanted(grown, least);
}

QSize FlowDetailsWindow::LeastSize() const {
  QWidget* page = tabs_->currentWidget();
  if (page == tabs_->widget(0)) return size();
  // What the window takes about the plot, from the page laid out as it is
  // shown; the table's page as if it held the section's plot.
  QSize around;
  if (page == rating_) {
    around = size() - rating_->plot()->size();
  } else {
    const QMargins margins = section_page_->layout()->contentsMargins();
    around = size() - page->size() +
             QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  }
  return around + kPlotLeastSize;
}

void FlowDetailsWindow::SavePlot() {
  QWidget* page = tabs_->currentWidget();
  drawing::PlotPainter paint;
  QSize size;
  QString name;
  QString title;
  const QFont font = this->font();
  if (page == section_page_) {
    paint = [plot = section_->plot(), font](QPainter& painter, const QRectF& area) {
      drawing::DrawSectionPlot(painter, area, plot, drawing::PlotColors::ForPaper(), font);
    };
    size = section_->size();
    name = QStringLiteral("manning-section");
    title = QStringLiteral("Section");
  } else if (page == rating_) {
    paint = [plot = rating_->plot()->plot(), font](QPainter& painter, const QRectF& area) {
      drawing::DrawRatingPlot(painter, area, plot, drawing::PlotColors::ForPaper(), font);
    };
    size = rating_->plot()->size();
    name = QStringLiteral("manning-rating-curve");
    title = QStringLiteral("Rating curve");
  } else {
    return;
  }
  const SaveRequest request{QStringLiteral("Save Plot"),
                            name + QStringLiteral(".png"),
                            {{QStringLiteral("PNG images (*.png)"), QStringLiteral("png")},
                             {QStringLiteral("SVG drawings (*.svg)"), QStringLiteral("svg")}}};
  saver_.Save(this, request, [&](const FileKind& kind) {
    // Twice the pixels of the screen, so that it stays sharp in a document.
    if (kind.suffix == QLatin1String("svg")) return drawing::PlotSvg(paint, size, title);
    return drawing::PlotPng(paint, size, 2.0);
  });
}

QLabel* FlowDetailsWindow::ValueLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  // Selectable by keyboard: a stop of the tab order, whose text can be
  // copied alone.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
  label->setTextFormat(Qt::PlainText);
  return label;
}

void FlowDetailsWindow::SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void FlowDetailsWindow::BuildRows(const std::vector<calc::DetailLine>& lines) {
  for (Row& row : rows_) {
    delete row.heading;
    delete row.caption;
    delete row.value;
    delete row.unit;
  }
  rows_.clear();
  int at = 0;
  for (const calc::DetailLine& line : lines) {
    Row row;
    row.line = line.id;
    // The table's headings open the groups of lines.
    if (const std::string_view heading = calc::RowOf(line.id).heading; !heading.empty()) {
      row.heading = Heading(FromUtf8(heading), content_);
      grid_->addWidget(row.heading, at++, 0, 1, 3);
    }
    row.caption = new QLabel(FromUtf8(line.caption), content_);
    // Some captions say what the value means, at length.
    row.caption->setWordWrap(true);
    row.caption->setMinimumWidth(kCaptionWidth);
    row.caption->setMaximumWidth(kCaptionWidth);
    row.value = ValueLabel(content_);
    row.value->setObjectName(QStringLiteral("value_") + FromUtf8(line.key));
    row.unit = new QLabel(FromUtf8(line.unit), content_);
    row.caption->setBuddy(row.value);
    grid_->addWidget(row.caption, at, 0, Qt::AlignTop);
    grid_->addWidget(row.value, at, 1, Qt::AlignTop);
    grid_->addWidget(row.unit, at, 2, Qt::AlignTop);
    row.grid_row = at++;
    rows_.push_back(row);
  }
  // Top to bottom, as the window reads.
  QWidget* previous = readings_;
  QWidget::setTabOrder(comparison_, readings_);
  for (const Row& row : rows_) {
    QWidget::setTabOrder(previous, row.value);
    previous = row.value;
  }
  QWidget::setTabOrder(previous, notes_);
  QWidget::setTabOrder(notes_, copy_);
}

void FlowDetailsWindow::ShowRow(Row& row, const calc::DetailLine& line) {
  const bool value = calc::HasValue(line);
  // A number is never broken across lines; a reason in words may be, and
  // has the unit's room as well.
  if (row.spans_unit == value) {
    row.spans_unit = !value;
    row.value->setWordWrap(!value);
    grid_->removeWidget(row.value);
    grid_->addWidget(row.value, row.grid_row, 1, 1, value ? 1 : 2, Qt::AlignTop);
  }
  const std::string text = calc::ValueText(line, calc::NumberStyle::Shown);
  const std::string_view unit = value ? line.unit : std::string_view();
  SetText(row.value, QString::fromStdString(text));
  SetText(row.unit, FromUtf8(unit));
  const QString spoken = QString::fromStdString(calc::SpokenLine(line.caption, text, unit));
  if (row.value->accessibleName() != spoken) row.value->setAccessibleName(spoken);
  row.caption->setVisible(line.applies);
  row.value->setVisible(line.applies);
  row.unit->setVisible(line.applies && value);
}

void FlowDetailsWindow::ShowParagraph(QLabel* heading, QLabel* label,
                                      const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += QString::fromStdString(line);
  }
  heading->setVisible(!lines.empty());
  label->setVisible(!lines.empty());
  SetText(label, text);
  const QString spoken = heading->text() + QStringLiteral(": ") + text;
  if (label->accessibleName() != spoken) label->setAccessibleName(spoken);
}

void FlowDetailsWindow::Show(const DetailsView& view) {
  ++shows_;
  const std::vector<calc::DetailLine> lines = calc::DetailLines(view.details);
  bool same_lines = lines.size() == rows_.size();
  for (std::size_t i = 0; same_lines && i < lines.size(); ++i) {
    same_lines = rows_[i].line == lines[i].id;
  }
  if (!same_lines) BuildRows(lines);
  // A heading shows while a line of its group does.
  QLabel* heading = nullptr;
  bool group_shown = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Row& row = rows_[i];
    if (row.heading != nullptr) {
      if (heading != nullptr) heading->setVisible(group_shown);
      heading = row.heading;
      group_shown = false;
    }
    ShowRow(row, lines[i]);
    group_shown = group_shown || lines[i].applies;
  }
  if (heading != nullptr) heading->setVisible(group_shown);

  // Only a calculation that searches for the depth, or one that stopped, has
  // something to compare.
  const bool compared = view.details.comparison.has_value();
  comparison_heading_->setVisible(compared);
  comparison_->setVisible(compared);
  const std::string words = compared ? view.details.comparison->words : "";
  SetText(comparison_, QString::fromStdString(words));
  const QString spoken =
      QStringLiteral("Search against the exact depth: ") + QString::fromStdString(words);
  if (comparison_->accessibleName() != spoken) comparison_->setAccessibleName(spoken);
  ShowParagraph(notes_heading_, notes_, view.details.notes);
  ShowParagraph(readings_heading_, readings_, view.readings);

  section_->SetPlot(drawing::SectionPlotOf(view.rating, view.details));
  rating_->Show(view.rating);
  table_->Show(view.rating);
}

}  // namespace ui
