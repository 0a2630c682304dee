#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <future>

namespace ui {

// A frame: an etched line around its area with the caption, if any, set into
// the line at the top left. What it holds is placed from its top-left corner.
class EtchedFrame : public QWidget {
  Q_OBJECT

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
//
// On a screen scaled above 100 % it draws <name>@2x.<ext>, the same drawing at
// twice the pixels, at the picture's own size in the window's units; where a
// picture has no such file it draws the ordinary one, enlarged.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  // A picture missing from the program is a broken build, not a blank box:
  // this stops the program.
  PictureBox(const QString& resource, bool border, QWidget* parent);
  // The part of the picture that this box shows on its screen now: the whole
  // picture, or its top-left part where the box cuts it off. Decoded on first
  // use, normally the first paint, and only as far as it shows, so that the
  // boxes that stay hidden, most of the sketches, cost nothing, and a large
  // picture of which a corner shows costs only that corner.
  const QPixmap& picture() const;
  // Starts decoding the part of the picture that the box will show, on
  // another thread, for a box about to come into view: its first paint then
  // waits only for what is not done by then.
  void DecodeAhead();
  // The whole picture's size in the window's units, read from the file's
  // header without decoding it.
  QSize pictureSize() const;
  int borderWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect innerArea() const;
  // The file drawn at the box's pixel ratio now: the @2x one where it exists.
  QString fileForScreen(bool highDpi) const;
  // The pixels a unit of the window that `file` has: 2 for an @2x file.
  qreal RatioOf(const QString& file) const;

  struct Decoded {
    QImage image;
    QString error;
  };

  QString resource_;
  mutable std::future<Decoded> ahead_;
  bool aheadForHighDpi_ = false;
  QSize aheadShown_;
  mutable QPixmap picture_;
  mutable bool pictureForHighDpi_ = false;
  mutable QSize pictureShown_;
  bool border_;
};

}  // namespace ui
