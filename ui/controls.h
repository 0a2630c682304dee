#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace ui {

// Creates every control of the layout tables on the window, each named by its
// objectName, in its place with its caption, font and colours. All are
// visible except those the tables hide.
void BuildControls(QWidget* window);

// The control of that name on a window that BuildControls has built, found
// in the index it keeps rather than by a search through every control; nullptr
// when there is none.
QWidget* LookUpControl(const QWidget* window, const QString& name);

// The control of that name; a name the tables do not hold, or a control of
// another kind, is a programming error and stops the program.
template <class Control>
Control* Find(const QWidget* window, const QString& name) {
  auto* control = dynamic_cast<Control*>(LookUpControl(window, name));
  if (control == nullptr) qFatal("The window has no control %s", qPrintable(name));
  return control;
}

inline QString Indexed(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

}  // namespace ui
