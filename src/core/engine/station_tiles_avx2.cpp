// Built with the compiler options of its instruction set (engine/CMakeLists.txt).
#include "core/engine/station_tile_sets.h"
#include "core/engine/station_tiles.h"

namespace tev {

void sumStationTilesAvx2(const StationTerms* terms, const StationSums* sums, int positions) {
  sumStationTiles(terms, sums, positions);
}

}  // namespace tev
