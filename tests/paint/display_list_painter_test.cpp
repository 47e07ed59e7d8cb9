#include "paint/display_list_painter.h"

#include <QtTest>

#include "core/drawing/canvas.h"
#include "drawing_fixtures.h"

namespace tev::gui {

using drawing::Canvas;
using drawing::DisplayList;
using testing::isColour;
using testing::squareAndDisc;

namespace {

// The darkest pixel of row y of the image.
int darkest(const QImage& image, int y) {
  int dark = 255;
  for (int x = 0; x < image.width(); ++x) {
    dark = std::min(dark, qGray(image.pixel(x, y)));
  }
  return dark;
}

}  // namespace

class DisplayListPainterTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void paintsEachShapeWhereTheListPutsIt() {
    const QImage image = renderDisplayList(squareAndDisc(), QSize(200, 100));
    QVERIFY(isColour(image.pixel(50, 50), Qt::red));     // (25, 25) in the drawing
    QVERIFY(isColour(image.pixel(150, 50), Qt::green));  // the disc's centre
    QVERIFY(isColour(image.pixel(100, 50), Qt::white));  // between them
    QVERIFY(isColour(image.pixel(150, 20), Qt::white));  // above the disc: a circle, not a box
  }

  void keepsTheProportionsAndCentresTheDrawing() {
    // Twice as tall as the drawing's proportions: scale 2, a band of 50 pixels above and below.
    const QImage image = renderDisplayList(squareAndDisc(), QSize(200, 200));
    QVERIFY(isColour(image.pixel(50, 50 + 50), Qt::red));
    QVERIFY(isColour(image.pixel(50, 30), Qt::white));
    QVERIFY(isColour(image.pixel(150, 100), Qt::green));
  }

  void thinAndDashedLinesStayVisible() {
    // A drawing of 3000 by 300 units on 200 by 20 pixels: 15 units to the pixel.
    Canvas c(3000, 300);
    c.line(0, 45, 3000, 45);  // hairline
    c.penWidth(8);            // half a pixel wide
    c.line(0, 150, 3000, 150);
    c.penWidth(0);
    c.penStyle(drawing::LineStyle::Dashed);
    c.line(0, 255, 3000, 255);
    const QImage image = renderDisplayList(c.take(), QSize(200, 20));
    QVERIFY(std::min(darkest(image, 2), darkest(image, 3)) < 100);
    QVERIFY(std::min(darkest(image, 9), darkest(image, 10)) < 100);
    // The dashed line alternates dark and light along its row, about every 8 and 5 pixels.
    int changes = 0;
    bool wasDark = false;
    for (int x = 0; x < image.width(); ++x) {
      const bool dark = std::min(qGray(image.pixel(x, 16)), qGray(image.pixel(x, 17))) < 128;
      changes += x > 0 && dark != wasDark ? 1 : 0;
      wasDark = dark;
    }
    QVERIFY2(changes >= 20, qPrintable(QString::number(changes)));
  }

  void aHairlineIsOneScreenPixelAtAnyScaleFactor() {
    Canvas c(1500, 1500);
    c.line(0, 750, 1500, 750);
    const drawing::DisplayList list = c.take();
    for (const int ratio : {1, 2}) {
      QImage image(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::white);
      QPainter painter(&image);
      paintDisplayList(painter, list, QRectF(0, 0, 100, 100));
      painter.end();
      int rows = 0;
      for (int y = 0; y < image.height(); ++y) {
        rows += qGray(image.pixel(image.width() / 2, y)) < 128 ? 1 : 0;
      }
      QCOMPARE(rows, ratio);
    }
  }

  void textIsDrawnFromItsTopLeftCorner() {
    Canvas c(3000, 1500);
    c.bold(true);
    c.textHeight(300);
    c.text(300, 600, "WWWW");
    const QImage image = renderDisplayList(c.take(), QSize(200, 100));
    // 20 pixels text high from row 40, starting at column 20.
    QVERIFY(darkest(image, 50) < 100);
    QCOMPARE(darkest(image, 35), 255);
    QCOMPARE(darkest(image, 65), 255);
    for (int y = 0; y < image.height(); ++y) {
      QVERIFY(qGray(image.pixel(18, y)) > 200);
    }
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::DisplayListPainterTest)
#include "display_list_painter_test.moc"
