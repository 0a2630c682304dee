#include <QApplication>
#include <QPushButton>
#include <QWidget>

// The least a Qt Widgets program costs to show a window: one top-level widget
// with one button, in the toolkit's own style, palette and font. It is the
// size the calculator opens at on a screen without a window manager, so that
// both draw and keep the same number of pixels.
int main(int, char** argv) {
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  QApplication app(argc, args);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(575, 573);
  auto* button = new QPushButton(QStringLiteral("Exit"), &window);
  button->setGeometry(8, 8, 81, 25);
  QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
  window.show();
  return QApplication::exec();
}
