#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace ui {

// Creates every control of the layout tables on the window, each named by its
// objectName, in its place with its caption, font and colours. All are
// visible except those the tables hide.
void BuildControls(QWidget* window);

// The control of that name; a name the tables do not hold is a programming
// error and stops the program.
template <class Control>
Control* Find(const QWidget* window, const QString& name) {
  auto* control = window->findChild<Control*>(name);
  if (control == nullptr) qFatal("The window has no control %s", qPrintable(name));
  return control;
}

inline QString Indexed(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

}  // namespace ui
