#include "ui/outer_size.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

OuterSize::OuterSize(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

void OuterSize::SetHeight(int pixels) {
  wanted_.setHeight(pixels);
  Apply();
}

void OuterSize::SetWidth(int pixels) {
  wanted_.setWidth(pixels);
  Apply();
}

QMargins OuterSize::Frame() const {
  const QWindow* handle = window_->windowHandle();
  if (handle != nullptr && handle->isVisible()) {
    const QMargins reported = handle->frameMargins();
    if (!reported.isNull()) return reported;
  }
  return kAssumedFrame;
}

void OuterSize::Apply() {
  if (!wanted_.isValid()) return;
  if ((window_->windowState() &
       (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
    return;
  }
  applied_with_ = Frame();
  window_->resize(wanted_.width() - applied_with_.left() - applied_with_.right(),
                  wanted_.height() - applied_with_.top() - applied_with_.bottom());
}

bool OuterSize::eventFilter(QObject* watched, QEvent* event) {
  QWindow* handle = window_->windowHandle();
  if (watched == handle && event->type() == QEvent::Expose) {
    // The first sight of the window on the screen: the frame is drawn by now
    // on most platforms.
    if (Frame() != applied_with_) Apply();
  } else if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        if (handle != nullptr && handle != watched_handle_) {
          handle->installEventFilter(this);
          watched_handle_ = handle;
        }
        [[fallthrough]];
      case QEvent::Move:
      case QEvent::Resize:
        // The window manager's frame becomes known with one of these; a size
        // the user drags is left alone, since the frame does not change.
        if (Frame() != applied_with_) Apply();
        break;
      case QEvent::WindowStateChange:
        Apply();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
