#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <future>
#include <memory>

class QSvgRenderer;

namespace ui {

// A typeset formula, drawn at the size it was typeset at from the left edge of
// its place and centred in its height. The formula is vector paths, so it
// stays sharp on screens of any pixel ratio. The file is read on first use:
// the hidden panels cost nothing at start-up.
class FormulaView : public QWidget {
  Q_OBJECT

 public:
  // A formula missing from the program is a broken build, not a blank place:
  // this stops the program.
  FormulaView(const QString& resource, QWidget* parent);
  ~FormulaView() override;

  // The formula's size in pixels, as typeset; empty if the file holds none.
  QSize formulaSize() const;
  // The formula as written in TeX, which the file keeps as its title.
  QString source() const;
  // Starts reading the formula on another thread, for a formula about to come
  // into view: its first paint then waits only for what is not done by then.
  void LoadAhead();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Loaded {
    std::unique_ptr<QSvgRenderer> renderer;
    QString source;
  };
  void Load() const;

  QString resource_;
  mutable std::future<Loaded> ahead_;
  mutable std::unique_ptr<QSvgRenderer> renderer_;
  mutable QString source_;
};

}  // namespace ui
