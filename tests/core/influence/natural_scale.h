#pragma once

#include <cmath>
#include <vector>

#include "core/engine/internal_forces.h"
#include "core/engine/kernels.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

namespace tev::influence {

// The size of a quantity's values for a unit force on this beam: 1 for forces, the length for
// moments, and for deflection and rotation those at the right end of the beam held level at its
// left end with the force there: a scale by which rounding is judged even where a line is 0.
inline double naturalScale(const BeamModel& m, Quantity q) {
  const float length = m.beamLength();
  const std::vector<double> none(static_cast<std::size_t>(m.numSupports + 3 + m.numHinges), 0.0);
  AxlesOnBeam atStart;
  atStart.count = 1;
  atStart.load[1] = 1.0f;
  switch (q) {
    case Quantity::Reaction:
    case Quantity::Shear:
      return 1.0;
    case Quantity::Moment:
      return length;
    case Quantity::Deflection:
      return std::fabs(deflectionValue(m, flexSteps(m), none, atStart, length));
    case Quantity::Rotation:
      return std::fabs(rotationValue(m, flexSteps(m), none, atStart, length));
  }
  return 1.0;
}

}  // namespace tev::influence
