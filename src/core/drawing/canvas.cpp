#include "core/drawing/canvas.h"

#include <utility>

namespace tev::drawing {

Canvas::Canvas(int width, int height) {
  list_.width = width;
  list_.height = height;
}

void Canvas::line(int x1, int y1, int x2, int y2) {
  list_.items.emplace_back(Polyline{{{x1, y1}, {x2, y2}}, pen_});
  current_ = {x2, y2};
  continuing_ = true;
}

void Canvas::lineTo(int x, int y) {
  auto* last =
      continuing_ && !list_.items.empty() ? std::get_if<Polyline>(&list_.items.back()) : nullptr;
  if (last != nullptr && last->pen == pen_) {
    last->points.push_back({x, y});
  } else {
    list_.items.emplace_back(Polyline{{current_, {x, y}}, pen_});
  }
  current_ = {x, y};
  continuing_ = true;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  list_.items.emplace_back(Rectangle{{x1, y1}, {x2, y2}, pen_, fill_});
  continuing_ = false;
}

void Canvas::circle(int x, int y, int radius) {
  list_.items.emplace_back(Circle{{x, y}, radius, pen_, fill_});
  continuing_ = false;
}

void Canvas::polygon(std::vector<Point> points) {
  list_.items.emplace_back(Polygon{std::move(points), pen_, fill_});
  continuing_ = false;
}

void Canvas::text(int x, int y, std::string text) {
  list_.items.emplace_back(Text{{x, y}, std::move(text), textHeight_, bold_, pen_.color});
  continuing_ = false;
}

}  // namespace tev::drawing
