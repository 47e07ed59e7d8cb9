#pragma once

#include "core/engine/station_terms.h"

namespace tev {

// The station sums of sumStationTerms, built for each instruction set in a file of its own
// (station_tiles_*.cpp) with that set's compiler options. Only the plain one exists on processors
// other than x86-64.
void sumStationTilesBase(const StationTerms* terms, const StationSums* sums, int positions);
void sumStationTilesAvx2(const StationTerms* terms, const StationSums* sums, int positions);
void sumStationTilesAvx512(const StationTerms* terms, const StationSums* sums, int positions);

}  // namespace tev
