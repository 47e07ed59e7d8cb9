/*
 * Lays out a report document and paints it onto paged devices, images and PDF bytes.
 * report::layoutReport builds the pages, using a text measurer for the document's font. It lays
 * them out against a page setup taken from either the device's full paper size or the document's
 * paper. Each page is painted in twips, with texts, lines and pictures placed in the boxes of that
 * layout. paintReport drives a device page by page, and renderReportPage draws one page on a white
 * image. reportPdfBytes runs paintReport on a margin-less PDF writer in memory, and writeReportPdf
 * saves those bytes through an atomic file write.
 */
#include "paint/report_painter.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <cmath>
#include <string_view>
#include <variant>

#include "core/files/file_io.h"
#include "core/model/limits.h"
#include "paint/display_list_painter.h"
#include "paint/report_text_measurer.h"

namespace tev::gui {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kLineWidth = 10.0;  // twips: half a point, fine but never lost in print

Qt::Alignment alignmentOf(report::Align align) {
  switch (align) {
    case report::Align::Centre:
      return Qt::AlignHCenter;
    case report::Align::Right:
      return Qt::AlignRight;
    case report::Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

QPageSize pageSizeOf(report::Paper paper) {
  return QPageSize(paper == report::Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

// From here on the painter draws in twips from the top left corner of the paper.
void useTwips(QPainter& painter, const QPagedPaintDevice& device) {
  // The scale turns a twip into logicalDpi/1440 device units (at 1200 dpi, about 0.83 dots). The
  // translation by the printable area's offset (points × 20) puts twip 0,0 at the paper's corner
  // rather than at the printable area's corner.
  const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Point);
  painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
  painter.translate(-paintRect.left() * kTwipsPerPoint, -paintRect.top() * kTwipsPerPoint);
}

QRectF rectOf(const report::Box& b) {
  return QRectF(b.x, b.y, b.width, b.height);
}

}  // namespace

report::PageSetup pageSetupOf(const QPagedPaintDevice& device) {
  const QRectF full = device.pageLayout().fullRect(QPageLayout::Point);
  // Full paper size in points times 20, rounded: Letter's 612 × 792 points gives 12240 × 15840
  // twips.
  return report::pageSetupForSize(static_cast<int>(std::lround(full.width() * kTwipsPerPoint)),
                                  static_cast<int>(std::lround(full.height() * kTwipsPerPoint)));
}

void paintReportPage(QPainter& painter, const report::Page& page,
                     const report::ReportDocument& document) {
  const QString family = QString::fromStdString(document.fontName);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QPen pen(Qt::black);
  // The width is set in twips, so it scales with the painter's transform and stays half a point at
  // any resolution.
  pen.setWidthF(kLineWidth);
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  for (const report::PageItem& item : page.items) {
    if (const auto* text = std::get_if<report::PlacedText>(&item)) {
      painter.setFont(reportFont(family, text->font));
      // Vertically centred in the box; the horizontal placement comes from the item's own
      // alignment.
      painter.drawText(rectOf(text->box),
                       static_cast<int>(alignmentOf(text->align) | Qt::AlignVCenter),
                       QString::fromStdString(text->text));
    } else if (const auto* line = std::get_if<report::PlacedLine>(&item)) {
      painter.drawLine(QLineF(line->x1, line->y1, line->x2, line->y2));
    } else if (const auto* picture = std::get_if<report::PlacedPicture>(&item)) {
      // The picture names its block by index, and that block must be a Picture: at() throws on an
      // index out of range, and std::get throws on another block type.
      const auto& block = std::get<report::Picture>(document.blocks.at(picture->block));
      paintDisplayList(painter, block.drawing, rectOf(picture->box));
    }
  }
  painter.restore();
}

bool paintReport(const report::ReportDocument& document, QPagedPaintDevice& device) {
  const ReportTextMeasurer measurer(QString::fromStdString(document.fontName));
  const std::vector<report::Page> pages =
      report::layoutReport(document, pageSetupOf(device), measurer);
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The device starts on its first page, so newPage is called only before the later pages; if it
    // fails, the painter is ended and the report fails.
    if (i > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    // save/restore around useTwips keeps one page's scale and translation from piling onto the
    // next.
    painter.save();
    useTwips(painter, device);
    paintReportPage(painter, pages[i], document);
    painter.restore();
  }
  return painter.end();
}

QImage renderReportPage(const report::ReportDocument& document, int pageIndex, int dotsPerInch) {
  // The page comes from the document's paper rather than from a device, so there is no
  // printable-area offset to undo and a scale alone suffices.
  const report::PageSetup setup = report::pageSetupFor(document.paper);
  const ReportTextMeasurer measurer(QString::fromStdString(document.fontName));
  const std::vector<report::Page> pages = report::layoutReport(document, setup, measurer);
  // At 96 dpi the scale is 1/15, so a page 12240 twips wide becomes 816 pixels wide.
  const double scale = dotsPerInch / kTwipsPerInch;
  QImage image(static_cast<int>(std::lround(setup.width * scale)),
               static_cast<int>(std::lround(setup.height * scale)), QImage::Format_RGB32);
  image.fill(Qt::white);
  // An index outside the pages gives a blank white page of the paper's size.
  if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size())) {
    return image;
  }
  QPainter painter(&image);
  painter.scale(scale, scale);
  paintReportPage(painter, pages[static_cast<std::size_t>(pageIndex)], document);
  return image;
}

std::optional<std::string> reportPdfBytes(const report::ReportDocument& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(pageSizeOf(document.paper));
    // With zero margins the printable area is the whole paper, so useTwips translates by nothing
    // and the layout's full-page coordinates land unchanged.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QString::fromUtf8(kVersionTag));
    writer.setTitle(QStringLiteral("TEV report"));
    if (!paintReport(document, writer)) {
      return std::nullopt;
    }
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::string> writeReportPdf(const report::ReportDocument& document,
                                          const std::string& path) {
  const std::optional<std::string> bytes = reportPdfBytes(document);
  if (!bytes) {
    // Nothing is written when the report could not be drawn.
    return "Could not write \"" + path + "\": the report could not be drawn.";
  }
  return writeFileAtomically(path, *bytes);
}

}  // namespace tev::gui
