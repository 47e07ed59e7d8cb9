#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/drawing/display_list.h"

namespace tev::drawing {

inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

}  // namespace tev::drawing

// Finds primitives in a display list by kind and colour.
namespace tev::drawing::testing {

inline Rgb colourOf(const Primitive& item) {
  return std::visit(
      [](const auto& p) {
        if constexpr (requires { p.pen; }) {
          return p.pen.color;
        } else {
          return p.color;
        }
      },
      item);
}

// Every primitive of kind T, in drawing order.
template <typename T>
std::vector<T> all(const DisplayList& list) {
  std::vector<T> found;
  for (const Primitive& item : list.items) {
    if (const T* p = std::get_if<T>(&item)) {
      found.push_back(*p);
    }
  }
  return found;
}

// Every primitive of kind T drawn with a pen (or text) of `colour`.
template <typename T>
std::vector<T> all(const DisplayList& list, Rgb colour) {
  std::vector<T> found;
  for (const T& p : all<T>(list)) {
    if (colourOf(Primitive{p}) == colour) {
      found.push_back(p);
    }
  }
  return found;
}

// The outlined (not filled) polygons in black: the support triangles.
inline std::vector<Polygon> triangles(const DisplayList& list) {
  std::vector<Polygon> found;
  for (const Polygon& p : all<Polygon>(list, kBlack)) {
    if (!p.fill.solid) {
      found.push_back(p);
    }
  }
  return found;
}

inline bool anyInColour(const DisplayList& list, Rgb colour) {
  for (const Primitive& item : list.items) {
    if (colourOf(item) == colour) {
      return true;
    }
  }
  return false;
}

// The lines (two-point polylines) from `from` to `to`.
inline int linesBetween(const DisplayList& list, Point from, Point to) {
  int count = 0;
  for (const Polyline& p : all<Polyline>(list)) {
    count += p.points == std::vector<Point>{from, to} ? 1 : 0;
  }
  return count;
}

inline std::vector<std::string> texts(const DisplayList& list) {
  std::vector<std::string> found;
  for (const Text& t : all<Text>(list)) {
    found.push_back(t.text);
  }
  return found;
}

}  // namespace tev::drawing::testing
