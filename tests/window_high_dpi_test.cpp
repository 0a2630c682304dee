// Picture boxes on a screen at 200 %: a picture is drawn from its @2x file,
// pixel for pixel, at its own size in the window's units, and one without
// an @2x file is drawn enlarged from its ordinary file. The program runs
// with QT_SCALE_FACTOR=2, which it sets itself.

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "test_platform.h"
#include "ui/look.h"
#include "ui/widgets.h"
#include "watchdog.h"

namespace {

// What a box shows of its picture, in physical pixels.
QImage DrawnPicture(ui::PictureBox& box, QSize shown) {
  const qreal ratio = box.devicePixelRatio();
  const int b = qRound(box.borderWidth() * ratio);
  const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return drawn.copy(b, b, qRound(shown.width() * ratio), qRound(shown.height() * ratio));
}

}  // namespace

class WindowHighDpiTest : public QObject {
  Q_OBJECT

  Watchdog watchdog_;

 public:
  static void initMain() {
    UseTheTestPlatform();
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral("2"));
  }

 private slots:
  void initTestCase() {
    ui::ApplyLook(*qApp);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
  }
  void init() { watchdog_.Arm(QTest::currentTestFunction(), std::chrono::seconds(30)); }
  void cleanup() { watchdog_.Disarm(); }

  void drawsTheDoubleSizeFilePixelForPixel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("a sketch that fills its box's width")
        << "rectangular" << true << QSize(359, 179) << QSize(355, 175) << QSize(355, 175);
    QTest::newRow("the irregular sketch, cut off at the right")
        << "irregular" << true << QSize(355, 179) << QSize(355, 174) << QSize(351, 174);
    QTest::newRow("the rain, of which the borderless box shows a corner")
        << "rain" << false << QSize(87, 87) << QSize(609, 389) << QSize(87, 87);
  }
  void drawsTheDoubleSizeFilePixelForPixel() {
    QFETCH(QString, name);
    QFETCH(bool, border);
    QFETCH(QSize, box);
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    ui::PictureBox pictureBox(QStringLiteral(":/assets/%1.jpg").arg(name), border, nullptr);
    pictureBox.resize(box);
    pictureBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pictureBox));

    QCOMPARE(pictureBox.picture().devicePixelRatio(), 2.0);
    QCOMPARE(pictureBox.pictureSize(), picture);
    QCOMPARE(pictureBox.picture().deviceIndependentSize().toSize(), shown);
    const QImage file = QImage(QStringLiteral(":/assets/%1@2x.jpg").arg(name))
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(DrawnPicture(pictureBox, shown), file.copy(QRect(QPoint(0, 0), shown * 2)));
  }

  void drawsAPictureWithoutADoubleSizeFileEnlarged() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QColor red(200, 30, 30);
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(red);
    const QString file = dir.filePath(QStringLiteral("small.png"));
    QVERIFY(small.save(file));

    ui::PictureBox box(file, false, nullptr);
    box.resize(60, 40);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QCOMPARE(box.picture().devicePixelRatio(), 1.0);
    QCOMPARE(box.picture().size(), QSize(20, 10));
    // It covers its own size in the window's units, 40 x 20 screen pixels,
    // and the box's face shows beyond it.
    const QImage drawn = DrawnPicture(box, QSize(60, 40));
    QCOMPARE(drawn.pixelColor(0, 0), red);
    QCOMPARE(drawn.pixelColor(39, 19), red);
    QCOMPARE(drawn.pixelColor(40, 10), ui::scheme::kButtonFace);
    QCOMPARE(drawn.pixelColor(10, 20), ui::scheme::kButtonFace);
  }
};

QTEST_MAIN(WindowHighDpiTest)
#include "window_high_dpi_test.moc"
