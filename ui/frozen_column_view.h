#pragma once

#include <QTableView>

namespace ui {

// A table whose first column stays in view while the table scrolls
// sideways: a second view of the same model and selection, showing that
// column alone, lies over the first column's place and scrolls down with the
// table. The keys and the focus stay with the table itself.
class FrozenColumnView : public QTableView {
  Q_OBJECT

 public:
  explicit FrozenColumnView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  // The view that keeps the first column in view.
  QTableView* frozen() const { return frozen_; }
  // The width a cell of this text takes, its margins included, as the
  // view's delegate measures it.
  int CellWidth(const QString& text) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void updateGeometries() override;

 private:
  // Only the first column shows in the frozen view, as wide as the table's.
  void ShowFirstColumnOnly();
  void PlaceFrozen();

  QTableView* frozen_ = nullptr;
};

}  // namespace ui
