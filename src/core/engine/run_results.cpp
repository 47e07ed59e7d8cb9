/*
 * Writes a truck's direction as the tables show it; None gives an empty string.
 */
#include "core/engine/run_results.h"

namespace tev {

const char* directionText(Direction d) {
  switch (d) {
    case Direction::Left:
      return "Left";
    case Direction::Right:
      return "Right";
    case Direction::None:
      break;
  }
  return "";
}

}  // namespace tev
