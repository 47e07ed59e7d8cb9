#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tev::drawing {

// A colour as red, green and blue.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};

// Coordinates are whole drawing units; the origin is the top left corner and y grows downward.
struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

enum class LineStyle : std::uint8_t { Solid, Dashed };

// Width 0 is the thinnest line the device draws; other widths are in drawing units.
struct Pen {
  Rgb color = kBlack;
  int width = 0;
  LineStyle style = LineStyle::Solid;
  bool operator==(const Pen&) const = default;
};

// A closed shape is filled with `color` when `solid`, else only outlined.
struct Fill {
  Rgb color = kWhite;
  bool solid = false;
  bool operator==(const Fill&) const = default;
};

// Straight segments through two or more points (a line, or a line continued by line-to).
struct Polyline {
  std::vector<Point> points;
  Pen pen;
  bool operator==(const Polyline&) const = default;
};

struct Rectangle {
  Point corner1, corner2;
  Pen pen;
  Fill fill;
  bool operator==(const Rectangle&) const = default;
};

struct Circle {
  Point centre;
  int radius = 0;
  Pen pen;
  Fill fill;
  bool operator==(const Circle&) const = default;
};

// Closed through its points.
struct Polygon {
  std::vector<Point> points;
  Pen pen;
  Fill fill;
  bool operator==(const Polygon&) const = default;
};

// One line of text whose top left corner stands at `at`; `height` is the font's height in
// drawing units.
struct Text {
  Point at;
  std::string text;
  int height = 0;
  bool bold = false;
  Rgb color = kBlack;
  bool operator==(const Text&) const = default;
};

using Primitive = std::variant<Polyline, Rectangle, Circle, Polygon, Text>;

// A finished drawing for an area `width` by `height` drawing units. Painters scale it to the
// surface they paint on (a widget, a printed page, an image), keeping its proportions.
struct DisplayList {
  int width = 0;
  int height = 0;
  std::vector<Primitive> items;
  bool operator==(const DisplayList&) const = default;
};

}  // namespace tev::drawing
