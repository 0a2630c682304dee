#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

namespace ui {

// Sets a window's size as its outer size, frame and caption bar included. The
// toolkit sizes the client area and learns the frame only once the window
// manager has drawn it, some time after the window is first shown: until then
// an ordinary frame is assumed (4 pixels at the sides and bottom, 23 at the
// top), and the size is set again as soon as the real frame is known. Under a
// display without a window manager there is no frame, and the client area is
// what it would be inside the assumed one.
//
// While the window is maximised, minimised or full screen its size belongs to
// the user: the size asked for is kept and applied when the window is back in
// its normal state.
class OuterSize : public QObject {
  Q_OBJECT

 public:
  static constexpr QMargins kAssumedFrame{4, 23, 4, 4};

  explicit OuterSize(QWidget* window);

  void SetHeight(int pixels);
  void SetWidth(int pixels);
  QSize Wanted() const { return wanted_; }
  // The frame the size is worked out with: the platform's once it reports
  // one, otherwise the assumed one.
  QMargins Frame() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QWidget* window_;
  QSize wanted_;
  QMargins applied_with_;
  QObject* watched_handle_ = nullptr;
};

}  // namespace ui
