#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/engine/internal_forces.h"
#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/engine/truck_position.h"
#include "core/model/beam_model.h"

// How closely the fast path must agree with the reference engine: shared by the equivalence test
// and the engine's fuzz target.
namespace tev::testing {

enum class Quantity { Reaction, Shear, Moment, Deflection, Rotation };

// The size a quantity has on this beam whatever the loads do to it: the total load, times the
// length for the moment, times L^3 or L^2 over E I_min for the deflection and the rotation. A
// quantity that is zero up to rounding everywhere (the deflection of a beam whose only load stands
// on a support) is judged against this, not against its own largest magnitude, which is noise.
inline double naturalScale(const BeamModel& m, Quantity q) {
  double load = 0.0;
  for (int i = 1; i <= m.numPointLoads; ++i) {
    load += std::fabs(m.pointLoadMag[i]);
  }
  for (int i = 1; i <= m.numDistLoads; ++i) {
    load +=
        std::fabs(static_cast<double>(m.distLoadMag[i]) * (m.distLoadRight[i] - m.distLoadLeft[i]));
  }
  for (int k = 1; m.includeWeight && k <= m.numSections; ++k) {
    const double start = k > 1 ? m.sectionEnd[k - 1] : 0.0;
    load += std::fabs(m.sectionWeight[k] * (m.sectionEnd[k] - start));
  }
  double heaviest = 0.0;
  for (int t = 1; t <= m.numTrucks; ++t) {
    double truck = 0.0;
    for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
      truck += std::fabs(static_cast<double>(m.axleLoad[t][a]) * m.distributionFactor);
    }
    heaviest = std::max(heaviest, truck);
  }
  load += heaviest;
  const double length = m.beamLength();
  double smallest = m.sectionInertia[1];
  for (int k = 2; k <= m.numSections; ++k) {
    smallest = std::min<double>(smallest, m.sectionInertia[k]);
  }
  // The solver's displacements are E I1 times the true ones.
  const double flexibility = m.sectionInertia[1] / smallest;
  switch (q) {
    case Quantity::Reaction:
    case Quantity::Shear:
      return load;
    case Quantity::Moment:
      return load * length;
    case Quantity::Deflection:
      return load * length * length * length * flexibility * deflectionScale(m);
    case Quantity::Rotation:
      return load * length * length * flexibility * rotationScale(m);
  }
  return 0.0;
}

// Largest magnitude of both bounds of one quantity, over the beam.
inline float largestMagnitude(const Envelope& upper, const Envelope& lower) {
  float most = 0.0f;
  for (std::size_t i = 1; i < upper.value.size(); ++i) {
    most = std::max({most, std::fabs(upper.value[i]), std::fabs(lower.value[i])});
  }
  return most;
}

inline float twoUlps(float v) {
  const float a = std::fabs(v);
  return 2 * (std::nextafter(a, std::numeric_limits<float>::infinity()) - a);
}

// The reference engine's value of a quantity at point i with the given truck position.
inline float referenceValueAt(const BeamModel& model, const FactoredSystem& system,
                              const RunResults& base, Quantity q, int i, int truck, Direction dir,
                              float pos) {
  RunResults r = base;
  r.currentTruck = truck;
  if (truck == 0) {
    r.axles = AxlesOnBeam{};
    solveLoadCase(model, system, r.axles, r);
  } else {
    solveTruckAt(model, system, dir, pos, r);
  }
  const float x = q == Quantity::Reaction ? 0.0f : r.stationDist[i];
  switch (q) {
    case Quantity::Reaction:
      return static_cast<float>(r.solution[i]);
    case Quantity::Shear:
      return shearAt(model, r.solution, r.axles, x);
    case Quantity::Moment:
      return momentAt(model, r.solution, r.axles, x);
    case Quantity::Deflection:
      return deflectionAt(model, system.flexStep, r.solution, r.axles, x);
    case Quantity::Rotation:
      return rotationAt(model, system.flexStep, r.solution, r.axles, x);
  }
  return 0.0f;
}

// Where the fast path's truck run differs from the reference's; nothing when they agree. Every
// bound must be equal within 2 float ulps, 1e-6 of the quantity's largest magnitude or 1e-9 of
// its natural scale; where the governing position differs, the reference's own value at the fast
// path's position must be as close to the bound (a near-tie, not another answer). In both, no
// bound may come from a position with no axle on the beam.
inline std::optional<std::string> engineDisagreement(const BeamModel& model, const RunResults& ref,
                                                     const RunResults& fast) {
  if (ref.stationDist != fast.stationDist) {
    return "the stations differ";
  }
  FactoredSystem system;
  if (!factorSystem(model, system)) {
    return "the system is singular";
  }
  const struct {
    Quantity q;
    const Envelope& refUpper;
    const Envelope& refLower;
    const Envelope& fastUpper;
    const Envelope& fastLower;
    const char* name;
  } quantities[] = {
      {Quantity::Reaction, ref.reactionUpper, ref.reactionLower, fast.reactionUpper,
       fast.reactionLower, "reaction"},
      {Quantity::Shear, ref.shearUpper, ref.shearLower, fast.shearUpper, fast.shearLower, "shear"},
      {Quantity::Moment, ref.momentUpper, ref.momentLower, fast.momentUpper, fast.momentLower,
       "moment"},
      {Quantity::Deflection, ref.deflectionUpper, ref.deflectionLower, fast.deflectionUpper,
       fast.deflectionLower, "deflection"},
      {Quantity::Rotation, ref.rotationUpper, ref.rotationLower, fast.rotationUpper,
       fast.rotationLower, "rotation"},
  };
  for (const auto& quantity : quantities) {
    const double scale = std::max(1e-6 * largestMagnitude(quantity.refUpper, quantity.refLower),
                                  1e-9 * naturalScale(model, quantity.q));
    const struct {
      const Envelope& r;
      const Envelope& f;
      const char* bound;
    } bounds[] = {{quantity.refUpper, quantity.fastUpper, "upper"},
                  {quantity.refLower, quantity.fastLower, "lower"}};
    for (const auto& [r, f, bound] : bounds) {
      if (r.value.size() != f.value.size()) {
        return std::string(quantity.name) + " " + bound + ": the envelopes differ in size";
      }
      for (std::size_t i = 1; i < r.value.size(); ++i) {
        // Built only for the disagreement found.
        const auto at = [&, &r = r, &f = f, bound = bound] {
          return std::string(quantity.name) + " " + bound + " at " + std::to_string(i) +
                 ": reference " + std::to_string(r.value[i]) + " by truck " +
                 std::to_string(r.truck[i]) + ", fast " + std::to_string(f.value[i]) +
                 " by truck " + std::to_string(f.truck[i]) + " at " + std::to_string(f.pos[i]);
        };
        for (const Envelope* e : {&r, &f}) {
          if (e->truck[i] != 0 && placeTruck(model, e->truck[i], e->dir[i], e->pos[i]).count == 0) {
            return at() + " (governed by a position with no axle on the beam)";
          }
        }
        const double tol = std::max<double>(twoUlps(r.value[i]), scale);
        if (!(std::fabs(f.value[i] - r.value[i]) <= tol)) {
          return at();
        }
        if (f.truck[i] != r.truck[i] || f.dir[i] != r.dir[i] || f.pos[i] != r.pos[i]) {
          const float there = referenceValueAt(model, system, ref, quantity.q, static_cast<int>(i),
                                               f.truck[i], f.dir[i], f.pos[i]);
          if (!(std::fabs(there - r.value[i]) <= tol)) {
            return at() + " (another governing position, where the reference gives " +
                   std::to_string(there) + ")";
          }
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace tev::testing
