#pragma once

#include "core/influence/influence_line.h"

namespace tev::influence {

// The integrals over the beam of the positive and of the negative parts of an influence line: what
// a uniform load of 1 per length gives where it stands only where the line is positive (negative).
// Exact: each cubic piece is split where it changes sign and integrated in closed form. Their sum
// is the value under the load over the whole beam.
struct LaneParts {
  double positive = 0.0;  // >= 0
  double negative = 0.0;  // <= 0
};
LaneParts laneParts(const InfluenceLine& line);

}  // namespace tev::influence
