/*
 * Turns a display list into SVG or PNG bytes and writes them to a file. Pixel sizes come from the
 * list's twip size at 15 twips to a 96-dpi pixel, doubled for PNG. The SVG is painted as vectors
 * on white through QSvgGenerator. The PNG is rendered by renderDisplayList and tagged with its
 * resolution. An empty byte string means the drawing failed, and writeImageFile turns that into an
 * error before any file is touched.
 */
#include "paint/display_list_file.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "core/files/file_io.h"
#include "paint/display_list_painter.h"

namespace tev::gui {

namespace {

// Drawing units (twips) to a pixel at 96 dots to the inch.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kScreenDpi = 96;
// The PNG has twice the pixels: sharp when printed or zoomed.
constexpr int kPngScale = 2;

QSize pixelsOf(const drawing::DisplayList& list, int scale) {
  // Rounded and at least 1: a list 1500 twips wide gives 100 pixels, or 200 at scale 2, and a zero
  // width still gives 1.
  return QSize(std::max(1, static_cast<int>(list.width * scale / kTwipsPerPixel + 0.5)),
               std::max(1, static_cast<int>(list.height * scale / kTwipsPerPixel + 0.5)));
}

bool endsWith(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) {
    return false;
  }
  // Lowers each character of `text` and compares it with `end`, so `end` must itself be lower
  // case.
  return std::equal(
      end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

}  // namespace

std::optional<ImageFormat> imageFormatOf(const std::string& path) {
  if (endsWith(path, ".svg")) {
    return ImageFormat::Svg;
  }
  if (endsWith(path, ".png")) {
    return ImageFormat::Png;
  }
  return std::nullopt;
}

std::string imageBytes(const drawing::DisplayList& list, ImageFormat format) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (format == ImageFormat::Svg) {
    const QSize size = pixelsOf(list, 1);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kScreenDpi);
    QPainter painter;
    // A failed begin leaves the buffer empty, and the caller reads that as failure.
    if (!painter.begin(&svg)) {
      return {};
    }
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paintDisplayList(painter, list, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
  } else {
    QImage image = renderDisplayList(list, pixelsOf(list, kPngScale));
    // 96 × 2 = 192 dots to the inch; 192 / 0.0254 + 0.5 truncates to 7559 dots to the metre.
    const int dotsPerMetre = static_cast<int>(kScreenDpi * kPngScale / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    if (!image.save(&buffer, "PNG")) {
      return {};
    }
  }
  return buffer.data().toStdString();
}

std::optional<std::string> writeImageFile(const drawing::DisplayList& list, const std::string& path,
                                          ImageFormat format) {
  const std::string bytes = imageBytes(list, format);
  if (bytes.empty()) {
    return "Could not write \"" + path + "\": the drawing could not be made.";
  }
  return writeFileAtomically(path, bytes);
}

}  // namespace tev::gui
