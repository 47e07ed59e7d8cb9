#pragma once

#include "core/model/beam_model.h"

namespace tev::bench {

// (a) three spans 30-40-30 m, one section, a dead load, one three-axle truck; step 0.25 m.
BeamModel threeSpanGirder();

// (b) eleven 30 m spans on 12 supports, one section, a dead load, five trucks of 5 to 8 axles;
// step 0.75 m.
BeamModel elevenSpans();

// (c) the heaviest model the limits allow: 12 supports, 100 sections, 100 point loads, 100
// distributed loads, 10 hinges, 40 distinct trucks of 20 axles; run at its minimum increment.
BeamModel heaviest();

// Eleven 30 m spans with `sections` sections, `fixedLoads` point and as many distributed loads, and
// five trucks: for showing that the cost per position does not follow sections and fixed loads.
BeamModel elevenSpansWith(int sections, int fixedLoads);

}  // namespace tev::bench
