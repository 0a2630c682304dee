#include "ui/frozen_column_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace ui {

FrozenColumnView::FrozenColumnView(QWidget* parent) : QTableView(parent) {
  frozen_ = new QTableView(this);
  frozen_->setObjectName(QStringLiteral("frozenColumn"));
  // A click on a depth gives the focus to the table, its parent.
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->verticalHeader()->hide();
  frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Drawn over the table's cells, not over its scroll bars and headers.
  viewport()->stackUnder(frozen_);
  // Both scroll by the pixel, so that their rows stay level.
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  frozen_->setVerticalScrollMode(ScrollPerPixel);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) {
            if (section != 0) return;
            frozen_->setColumnWidth(0, size);
            PlaceFrozen();
          });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) { frozen_->setRowHeight(section, size); });
  connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
          &QAbstractSlider::setValue);
}

void FrozenColumnView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  frozen_->setModel(model);
  frozen_->setSelectionModel(selectionModel());
  // A reset of the model forgets which columns were hidden.
  connect(model, &QAbstractItemModel::modelReset, this, &FrozenColumnView::ShowFirstColumnOnly);
  connect(model, &QAbstractItemModel::columnsInserted, this,
          &FrozenColumnView::ShowFirstColumnOnly);
  ShowFirstColumnOnly();
}

void FrozenColumnView::ShowFirstColumnOnly() {
  if (model() == nullptr) return;
  frozen_->setSelectionBehavior(selectionBehavior());
  frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  for (int column = 1; column < model()->columnCount(); ++column) {
    frozen_->setColumnHidden(column, true);
  }
  frozen_->setColumnWidth(0, columnWidth(0));
  PlaceFrozen();
}

int FrozenColumnView::CellWidth(const QString& text) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.text = text;
  option.features |= QStyleOptionViewItem::HasDisplay;
  // The grid line between the cells.
  const int grid = showGrid() ? 1 : 0;
  return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() + grid;
}

void FrozenColumnView::PlaceFrozen() {
  frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                       viewport()->height() + horizontalHeader()->height());
}

void FrozenColumnView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFrozen();
}

void FrozenColumnView::updateGeometries() {
  QTableView::updateGeometries();
  PlaceFrozen();
}

void FrozenColumnView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // The first column is always in view: scrolling to one of its cells moves
  // the rows, never the other columns.
  const int sideways = horizontalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  if (index.column() == 0) {
    horizontalScrollBar()->setValue(sideways);
    return;
  }
  // Nor is a cell left under the first column, where it could not be seen.
  const int hidden = frozen_->columnWidth(0) - columnViewportPosition(index.column());
  if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

}  // namespace ui
