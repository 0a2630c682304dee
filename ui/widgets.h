#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ui {

// A frame: an etched line around its area with the caption, if any, set into
// the line at the top left. What it holds is placed from its top-left corner.
class EtchedFrame : public QWidget {
 public:
  EtchedFrame(const QString& caption, QWidget* parent);
  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// A picture box: draws its picture unscaled from the top-left corner of its
// inner area, cut off at the edges, inside a sunken border unless it has none.
// What it holds is placed from the top-left corner of the inner area.
class PictureBox : public QWidget {
 public:
  // A picture that cannot be loaded is a broken build, not a blank box: this
  // stops the program.
  PictureBox(const QString& resource, bool border, QWidget* parent);
  const QPixmap& picture() const { return picture_; }
  int borderWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  bool border_;
};

}  // namespace ui
