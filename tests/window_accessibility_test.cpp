// What the window tells a screen reader: names, descriptions and visibility
// as assistive technology reads them.

#include <QAccessible>
#include <QMessageBox>
#include <QTest>

#include "ui/accessibility.h"
#include "window_fixture.h"

class WindowAccessibilityTest : public QObject {
  Q_OBJECT

  WindowFixture f_;

 private slots:
  void initTestCase() { WindowFixture::SetUpProgram(); }
  void init() { f_.Open(QTest::currentTestFunction()); }
  void cleanup() {
    QVERIFY2(f_.window().findChild<QMessageBox*>() == nullptr, "a message box was left open");
    f_.Close();
  }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
