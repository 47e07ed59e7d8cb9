#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/engine/axle_kernel_table.h"
#include "core/engine/fast_run_tables.h"
#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/engine/station_terms.h"
#include "core/engine/truck_positions.h"
#include "core/model/beam_model.h"

namespace tev {

// Solves truck positions and merges them into the envelopes at a cost per position that does not
// grow with the number of sections or fixed loads: only the unknowns and the axles on the beam
// change per position, everything else is in the run's FastRunTables. One per thread.
//
// Positions are solved as they come and their stations summed a few at a time, which lets the
// sums of several positions share each load of the supports' kernels; they are merged in the
// order they came, so that the envelopes are those of one position after the other.
class FastPositionSolver {
 public:
  // Called after each position is merged, while `results` holds it, with the number of positions
  // solved after it that wait to be merged.
  using Merged = std::function<void(Merge, int later)>;

  explicit FastPositionSolver(const FastRunTables& tables);

  // Places results.currentTruck facing `direction` at frontAxlePos and keeps it to be solved. The
  // positions kept are solved and merged once kBatch of one kind wait, or at flush(): everything
  // (Merge::All) or only the error estimates and the shear (Merge::ShearOnly), nothing when no axle
  // stands on the beam.
  void solveAndMerge(Direction direction, float frontAxlePos, Merge merge, RunResults& results,
                     const Merged& merged);

  // Merges the positions still waiting.
  void flush(RunResults& results, const Merged& merged);

  static constexpr int kBatch = 4;

 private:
  // A position waiting to be solved, summed at the stations and merged.
  struct Waiting {
    int truck = 0;
    Direction direction = Direction::None;
    float frontAxlePos = 0.0f;
    Merge merge = Merge::All;
    AxlesOnBeam axles;
    std::vector<AxleTerm> axleTerms;
    std::vector<int> axleSegments;
    std::vector<double> initialRhs, solution, reactionError;
    std::vector<float> shear, moment, deflection, rotation;  // the station values, from 1
  };

  // The axles' segments and station terms, found once for the solve and the stations.
  void placeAxleTerms(Waiting& w);
  void buildLoadVector(Waiting& w) const;
  // Solves every waiting position, the substitutions of several together, and estimates their
  // errors.
  void solveWaiting();
  void estimateErrors(Waiting& w);
  // The station sums of every waiting position, those of a kind together.
  void sumStations();
  StationTerms termsOf(const Waiting& w) const;
  // Shows the position's station values in `results` and merges them when `merging`.
  void mergeStations(Waiting& w, bool merging, RunResults& results) const;

  const FastRunTables& t_;

  // Sized once: up to kBatch positions of each kind but one wait at a time.
  std::vector<Waiting> waiting_;
  int used_ = 0;
  std::array<int, 2> ofKind_{};
  std::vector<double> laneRhs_, laneSolution_, residualSums_;
  // Where the searches for the n-th axle on the beam start: where they found it last, as the
  // next position is mostly near the last.
  std::array<int, kMaxAxles + 1> nearSegment_{}, nearStation_{};
};

}  // namespace tev
