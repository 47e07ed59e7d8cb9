#pragma once

namespace tev {

// The Input Window's tabs, in the order they are shown.
enum class InputTab { Project, Supports, Sections, Hinges, PointLoads, DistLoads, Trucks };
inline constexpr int kInputTabCount = 7;

constexpr int tabIndex(InputTab tab) {
  return static_cast<int>(tab);
}

}  // namespace tev
