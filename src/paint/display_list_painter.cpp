#include "paint/display_list_painter.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <variant>

namespace tev::gui {

namespace {

using drawing::DisplayList;

// Dashes and gaps of dashed lines, in drawing units (8 and 5 pixels on a 96-dpi screen), so that
// they keep their look on a page of 1200 dots to the inch.
constexpr double kDash = 120.0;
constexpr double kGap = 80.0;

// Text without a height of its own takes 10 points.
constexpr int kDefaultTextHeight = 200;

QColor colourOf(drawing::Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

QPointF pointOf(drawing::Point p) {
  return QPointF(p.x, p.y);
}

// Lines along the axes are drawn without antialiasing, so that a hairline stays one crisp pixel
// wide instead of two grey ones; slanted lines and curves are smoothed.
bool axisAligned(const QPolygonF& points) {
  for (qsizetype i = 1; i < points.size(); ++i) {
    if (points[i].x() != points[i - 1].x() && points[i].y() != points[i - 1].y()) {
      return false;
    }
  }
  return true;
}

QPolygonF polygonOf(const std::vector<drawing::Point>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const drawing::Point& p : points) {
    polygon.append(pointOf(p));
  }
  return polygon;
}

// Draws the primitives of one list with the painter's transform set to drawing units.
class ListPainter {
 public:
  ListPainter(QPainter& painter, double devicePixelsPerUnit, double hairline)
      : painter_(painter), devicePixelsPerUnit_(devicePixelsPerUnit), hairline_(hairline) {}

  void operator()(const drawing::Polyline& line) {
    const QPolygonF points = polygonOf(line.points);
    painter_.setRenderHint(QPainter::Antialiasing, !axisAligned(points));
    if (line.pen.style == drawing::LineStyle::Dashed) {
      drawDashed(points, line.pen);
      return;
    }
    painter_.setPen(penOf(line.pen));
    painter_.drawPolyline(points);
  }

  void operator()(const drawing::Rectangle& rect) {
    QPainterPath path;
    path.addRect(QRectF(pointOf(rect.corner1), pointOf(rect.corner2)).normalized());
    painter_.setRenderHint(QPainter::Antialiasing, false);
    drawShape(path, rect.pen, rect.fill);
  }

  void operator()(const drawing::Circle& circle) {
    QPainterPath path;
    path.addEllipse(pointOf(circle.centre), circle.radius, circle.radius);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    drawShape(path, circle.pen, circle.fill);
  }

  void operator()(const drawing::Polygon& polygon) {
    QPolygonF outline = polygonOf(polygon.points);
    if (!outline.isEmpty()) {
      outline.append(outline.first());
    }
    painter_.setRenderHint(QPainter::Antialiasing, !axisAligned(outline));
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    drawShape(path, polygon.pen, polygon.fill);
  }

  void operator()(const drawing::Text& text) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(text.height > 0 ? text.height : kDefaultTextHeight);
    font.setBold(text.bold);
    painter_.setFont(font);
    painter_.setPen(colourOf(text.color));
    // The position is the text's top left corner.
    const QRectF box(pointOf(text.at), QSizeF(font.pixelSize() * 100.0, font.pixelSize() * 2.0));
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                      QString::fromStdString(text.text));
  }

 private:
  // Width 0, and any pen that would come out thinner, is the hairline.
  QPen penOf(const drawing::Pen& pen) const {
    if (pen.width <= 0 || pen.width * devicePixelsPerUnit_ < hairline_) {
      QPen hairline(colourOf(pen.color), hairline_);
      hairline.setCosmetic(true);
      return hairline;
    }
    return QPen(colourOf(pen.color), pen.width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  }

  void drawShape(const QPainterPath& path, const drawing::Pen& pen, const drawing::Fill& fill) {
    if (fill.solid) {
      painter_.fillPath(path, colourOf(fill.color));
    }
    if (pen.style == drawing::LineStyle::Dashed) {
      for (const QPolygonF& outline : path.toSubpathPolygons()) {
        drawDashed(outline, pen);
      }
      return;
    }
    painter_.strokePath(path, penOf(pen));
  }

  // Dashes along the points, laid out in drawing units and carried over the corners.
  void drawDashed(const QPolygonF& points, const drawing::Pen& pen) {
    QList<QLineF> dashes;
    bool on = true;
    double left = kDash;  // of the current dash or gap
    for (qsizetype i = 1; i < points.size(); ++i) {
      const QLineF segment(points[i - 1], points[i]);
      const double length = segment.length();
      double at = 0.0;
      while (at < length) {
        const double step = std::min(left, length - at);
        if (on) {
          dashes.append(
              QLineF(segment.pointAt(at / length), segment.pointAt((at + step) / length)));
        }
        at += step;
        left -= step;
        if (left <= 0.0) {
          on = !on;
          left = on ? kDash : kGap;
        }
      }
    }
    painter_.setPen(penOf(pen));
    painter_.drawLines(dashes);
  }

  QPainter& painter_;
  double devicePixelsPerUnit_;
  double hairline_;  // device pixels
};

// The thinnest line, in device pixels: a pixel of a 96-dpi screen, so that it is one pixel on a
// screen (two at a scale factor of 2) and keeps a visible weight on a page of 1200 dots to the
// inch, where a single dot would all but vanish.
double hairlineWidth(const QPaintDevice* device) {
  if (device == nullptr) {
    return 1.0;
  }
  return std::max(1.0, device->logicalDpiX() * device->devicePixelRatioF() / 96.0);
}

}  // namespace

QTransform displayListTransform(const DisplayList& list, const QRectF& target) {
  if (list.width <= 0 || list.height <= 0) {
    return QTransform::fromTranslate(target.left(), target.top());
  }
  const double scale = std::min(target.width() / list.width, target.height() / list.height);
  const double dx = target.left() + (target.width() - list.width * scale) / 2.0;
  const double dy = target.top() + (target.height() - list.height * scale) / 2.0;
  return QTransform(scale, 0.0, 0.0, scale, dx, dy);
}

void paintDisplayList(QPainter& painter, const DisplayList& list, const QRectF& target) {
  if (list.width <= 0 || list.height <= 0 || list.items.empty()) {
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setTransform(displayListTransform(list, target), true);
  ListPainter draw(painter, std::sqrt(std::abs(painter.deviceTransform().determinant())),
                   hairlineWidth(painter.device()));
  for (const drawing::Primitive& item : list.items) {
    std::visit(draw, item);
  }
  painter.restore();
}

QImage renderDisplayList(const DisplayList& list, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintDisplayList(painter, list, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

}  // namespace tev::gui
