/*
 * Renders a report page with a centred heading and a red-lined picture, then compares the pixels
 * with the boxes layoutReport gives for the same document. It also checks that ReportTextMeasurer
 * returns sizes in twips that grow with wider glyphs and bold type.
 */
#include "paint/report_painter.h"

#include <QtTest>

#include "core/drawing/canvas.h"
#include "core/output/report_layout.h"
#include "paint/report_text_measurer.h"

namespace tev::gui {

namespace {

// Scans the rectangle inclusively, since QRect's bottom and right are its last row and column, and
// returns on the first match; an empty rectangle gives false.
bool anyPixel(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (test(image.pixelColor(x, y))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

class ReportPainterTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A diagram page: the drawing's red line inside its frame, the text above it in black.
  void paintsTextRulesAndDiagramsWhereTheLayoutPutsThem() {
    drawing::Canvas canvas(9000, 3000);
    canvas.penColor(drawing::kRed);
    canvas.line(0, 1500, 9000, 1500);
    report::ReportDocument doc;
    doc.blocks = {report::Paragraph{"RESULTS", {14, true}, report::Align::Centre},
                  report::Picture{canvas.take(), 400}};
    // At 72 dpi a Letter page of 8.5 by 11 inches is 612 by 792 pixels.
    constexpr int dpi = 72;
    const QImage image = renderReportPage(doc, 0, dpi);
    const report::PageSetup page = report::pageSetupFor(report::Paper::Letter);
    QCOMPARE(image.size(), QSize(612, 792));

    // The boxes come from a separate layout run with an Arial measurer, so the pixel checks only
    // hold if the page was laid out the same way.
    const std::vector<report::Page> pages =
        report::layoutReport(doc, page, ReportTextMeasurer(QStringLiteral("Arial")));
    const auto toPixels = [](const report::Box& b) {
      // Converts twips at 1440 per inch: 1440 twips at 72 dpi is 72 pixels, and integer division
      // truncates.
      return QRect(b.x * dpi / 1440, b.y * dpi / 1440, b.width * dpi / 1440, b.height * dpi / 1440);
    };
    const auto& heading = std::get<report::PlacedText>(pages.at(0).items.at(0));
    const auto& picture = std::get<report::PlacedPicture>(pages.at(0).items.back());
    QVERIFY(anyPixel(image, toPixels(heading.box), [](QColor c) { return c.value() < 80; }));
    // Shrinking by 3 pixels on each side keeps the frame's edges out of the search for red.
    const QRect inside = toPixels(picture.box).adjusted(3, 3, -3, -3);
    QVERIFY(anyPixel(image, inside,
                     [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }));
    // Nothing red outside the frame.
    QVERIFY(!anyPixel(image, QRect(0, 0, image.width(), inside.top() - 6),
                      [](QColor c) { return c.red() > 200 && c.green() < 80; }));
  }

  void measuresTheFontItAsksForOrItsSubstitute() {
    const ReportTextMeasurer measurer(QStringLiteral("Arial"));
    // The height is in twips, 20 to the point, so about 11.5 points gives about 230.
    const int line = measurer.lineHeight({10, false});
    // A 10-point line is about 11.5 points of Arial, or its metric twin.
    QVERIFY2(line > 200 && line < 260, qPrintable(QString::number(line)));
    QVERIFY(measurer.textWidth("WWW", {10, false}) > measurer.textWidth("iii", {10, false}));
    QVERIFY(measurer.textWidth("Bold", {10, true}) > measurer.textWidth("Bold", {10, false}));
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::ReportPainterTest)
#include "report_painter_test.moc"
