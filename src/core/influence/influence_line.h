#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/engine/solver.h"
#include "core/influence/cubic.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

namespace tev::influence {

// What a line is the influence line of: the reaction at a support, or shear, moment, deflection
// or rotation at a distance along the beam (a station).
struct Target {
  Quantity quantity = Quantity::Moment;
  int support = 0;  // Reaction: the support, from 1
  float at = 0.0f;  // the other quantities: the distance from the left end
};

// One point of a line drawn or written out: a jump shows as two points at one position.
struct LinePoint {
  float position = 0.0f;
  double value = 0.0;
};

// The value of a quantity for a unit downward force (1 N or 1 lbs.) standing at any position a of
// the beam, in the units of the results (deflection mm or inch, rotation degrees); 0 where the
// force is off the beam (a < 0 or a >= beamLength, as for an axle). Exact at any position: between
// its breaks (the beam's ends, supports, hinges, section ends and the target's own distance) the
// line is a cubic in a, tabulated from the run's own solver and internal forces at four points of
// each piece. Shear jumps at the target, where a force counts as lying to its left as in the run;
// supports, hinges and the target give kinks.
class InfluenceLine {
 public:
  double valueAt(double a) const;

  // The line over the beam: its value at both sides of every break and at every point of `grid`
  // (ascending distances) in between, in ascending order.
  std::vector<LinePoint> points(const std::vector<float>& grid) const;

  const Target& target() const { return target_; }
  float beamLength() const { return length_; }
  // The breaks, ascending, from 0 to beamLength; piece k runs from breaks()[k] to breaks()[k+1].
  const std::vector<double>& breaks() const { return breaks_; }
  const std::vector<Cubic>& pieces() const { return pieces_; }

 private:
  friend class InfluenceBasis;
  Target target_;
  float length_ = 0.0f;
  std::vector<double> breaks_;
  std::vector<Cubic> pieces_;
  double onTarget_ = 0.0;  // the value with the force standing on the target itself
};

// What every line of one beam shares: the equations eliminated once and the unknowns (reactions,
// A, B, hinge kinks) for a unit force anywhere, as cubics between the beam's own breaks.
class InfluenceBasis {
 public:
  // Nothing for a beam whose equations cannot be solved. The model must pass the validation.
  static std::optional<InfluenceBasis> of(const BeamModel& model);

  // Throws std::invalid_argument for a reaction at a support the beam does not have.
  InfluenceLine line(const Target& target) const;

  // The lines of several targets with the same breaks (the quantities at one station, or
  // reactions) into `out`, one each, built together: each the same as line() gives. `out` keeps
  // its room from one call to the next.
  void lines(std::span<const Target> targets, std::vector<InfluenceLine>& out) const;

  // The value of the target under the fixed loads of the model alone (the start of every envelope).
  double fixedValue(const Target& target) const;

  const BeamModel& model() const { return model_; }
  // The beam's own breaks (ends, supports, hinges, section ends), ascending: those of every line
  // but for the station of its target.
  const std::vector<double>& breaks() const { return breaks_; }

 private:
  explicit InfluenceBasis(const BeamModel& model);

  BeamModel model_;
  BeamModel unloaded_;  // the same beam without fixed loads
  // Nor supports: the unit force's own share, and the weights of A, B and the hinge kinks, which
  // follow the reactions among its unknowns.
  BeamModel unsupported_;
  FactoredSystem system_;
  std::vector<double> breaks_;
  std::vector<std::vector<Cubic>> unknowns_;  // [piece][unknown from 1]
  std::vector<double> fixedSolution_;
};

}  // namespace tev::influence
