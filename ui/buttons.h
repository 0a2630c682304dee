#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace ui {

// An option button that takes a click anywhere on it, as the window's layout
// draws it, not only on its mark and caption.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

 protected:
  bool hitButton(const QPoint& pos) const override;
};

// A check box that takes a click anywhere on it.
class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

 protected:
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace ui
