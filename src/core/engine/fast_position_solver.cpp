/*
 * Implements FastPositionSolver. solveAndMerge places each position, finds its axle terms and
 * builds its load vector at once, then parks it in waiting_. Once kBatch positions of one kind
 * wait, or when flush is called, flush works through every waiting position. It substitutes all
 * their load vectors in lanes, estimates their residual errors and sums their stations kind by
 * kind. Then, in arrival order, it copies each position into `results`, merges it and calls
 * `merged`. The vectors of each Waiting are sized once and reused, and nearSegment_ and
 * nearStation_ carry search starts from one position to the next.
 */
#include "core/engine/fast_position_solver.h"

#include <algorithm>
#include <span>

#include "core/engine/envelopes.h"
#include "core/engine/internal_forces.h"
#include "core/engine/kernels.h"
#include "core/engine/station_terms.h"
#include "core/engine/truck_position.h"
#include "core/engine/vector_dispatch.h"

namespace tev {

namespace {

// The residual of each equation, its sum over the columns in column order as written, taken for
// all equations at once: sums[m - 1] for unknown m from 1.
struct ResidualSums {
  // Column c starts at c * (size + 1), and row 0 is skipped, so row m of column c sits at c *
  // (size + 1) + m. Example: with size 3, column 2 holds rows 1..3 at offsets 9..11.
  template <VectorIsa>
  TEV_INLINE static void run(int size, const double* solution, const double* columns,
                             double* sums) {
    // Sums is zeroed first, because addScaled only accumulates.
    std::fill(sums, sums + size, 0.0);
    for (int c = 1; c <= size; ++c) {
      addScaled(size, solution[c], columns + static_cast<std::ptrdiff_t>(c) * (size + 1) + 1, sums);
    }
  }

 private:
  // sums[m] += column[m] x v for m < count.
  TEV_INLINE static void addScaled(int count, double v, const double* __restrict column,
                                   double* __restrict sums) {
    for (int m = 0; m < count; ++m) {
      sums[m] += column[m] * v;
    }
  }
};

// rows[h] += load x (hinge[h] - p) for the hinges right of the load at p, h < count, for each of
// the loads in turn; the rows of the others keep their values (adding a zero could change the
// sign of a zero). Without a branch, several hinges go at a time.
struct HingeMoments {
  template <VectorIsa>
  TEV_INLINE static void run(int count, const AxlesOnBeam* axles, const double* __restrict hinge,
                             double* __restrict rows) {
    for (int n = 1; n <= axles->count; ++n) {
      const double load = axles->load[n];
      const double p = axles->pos[n];
      for (int h = 0; h < count; ++h) {
        // Axles run from index 1, and hinge rows from 0.
        rows[h] = p < hinge[h] ? rows[h] + load * (hinge[h] - p) : rows[h];
      }
    }
  }
};

}  // namespace

// A flush comes as soon as one kind reaches kBatch, so at most kBatch of one kind and kBatch - 1
// of the other can wait at once. With kBatch 4 that is 7 slots.
FastPositionSolver::FastPositionSolver(const FastRunTables& tables)
    : t_(tables),
      waiting_(2 * kBatch - 1),
      laneRhs_((static_cast<std::size_t>(tables.size) + 1) * kSubstitutionLanes, 0.0),
      laneSolution_(laneRhs_.size(), 0.0),
      residualSums_(static_cast<std::size_t>(tables.size), 0.0) {
  const auto unknowns = static_cast<std::size_t>(tables.size) + 1;
  const auto stations = static_cast<std::size_t>(tables.numStations);
  for (Waiting& w : waiting_) {
    // Reserving kMaxAxles means trucks within that count add their terms without reallocating.
    w.axleTerms.reserve(kMaxAxles);
    w.axleSegments.reserve(kMaxAxles);
    for (std::vector<double>* values : {&w.initialRhs, &w.solution, &w.reactionError}) {
      values->assign(unknowns, 0.0);
    }
    for (std::vector<float>* values : {&w.shear, &w.moment, &w.deflection, &w.rotation}) {
      values->assign(stations + 1, 0.0f);
    }
  }
}

void FastPositionSolver::solveAndMerge(Direction direction, float frontAxlePos, Merge merge,
                                       RunResults& results, const Merged& merged) {
  // Takes the next free slot; flush resets used_.
  Waiting& w = waiting_[static_cast<std::size_t>(used_++)];
  w.truck = results.currentTruck;
  w.direction = direction;
  w.frontAxlePos = frontAxlePos;
  w.merge = merge;
  w.axles = placeTruck(t_.model, w.truck, direction, frontAxlePos);
  placeAxleTerms(w);
  buildLoadVector(w);
  // The count is kept per Merge kind. Reaching kBatch in one kind flushes the positions of both
  // kinds.
  if (++ofKind_[static_cast<std::size_t>(merge)] == kBatch) {
    flush(results, merged);
  }
}

void FastPositionSolver::flush(RunResults& results, const Merged& merged) {
  // Every position is solved and summed before any is merged. Merging then follows arrival order,
  // so each bound keeps the earliest of tied cases.
  solveWaiting();
  sumStations();
  for (int k = 0; k < used_; ++k) {
    Waiting& w = waiting_[static_cast<std::size_t>(k)];
    results.currentTruck = w.truck;
    results.truckDirection = w.direction;
    results.frontAxlePos = w.frontAxlePos;
    results.axles = w.axles;
    results.initialRhs = w.initialRhs;
    results.solution = w.solution;
    results.reactionError = w.reactionError;
    // Unknowns numSupports + 1 and + 2 follow the reactions in the solution.
    results.constA = w.solution[t_.numSupports + 1];
    results.constB = w.solution[t_.numSupports + 2];
    // With no axle on the beam the load case is that of the fixed loads alone, which started every
    // bound; the sums here may differ from it by rounding, and noise must not move a bound.
    const bool merging = w.axles.count > 0;
    // Reactions are merged only for Merge::All positions, while error estimates are merged for
    // both kinds.
    if (w.merge == Merge::All && merging) {
      for (int j = 1; j <= t_.numSupports; ++j) {
        mergeBound(results.reactionUpper, results.reactionLower, j,
                   static_cast<float>(w.solution[j]), results);
      }
    }
    if (merging) {
      mergeReactionErrors(results);
    }
    mergeStations(w, merging, results);
    // Example: with 5 positions waiting, the first one merged reports 4 still after it.
    merged(w.merge, used_ - 1 - k);
  }
  used_ = 0;
  ofKind_ = {};
}

void FastPositionSolver::placeAxleTerms(Waiting& w) {
  w.axleTerms.clear();
  w.axleSegments.clear();
  // Each search walks from where the same axle was found for the last position.
  for (int n = 1; n <= w.axles.count; ++n) {
    const double p = w.axles.pos[n];
    // Both tables have the section boundaries of the model: one segment for both.
    const int s = nearSegment_[n] = t_.stationKernels.segment(p, nearSegment_[n]);
    // Both searches start from the indices found for the same axle number at the previous
    // position, and store what they find for the next one.
    const int first = nearStation_[n] = t_.firstStationFrom(p, nearStation_[n]);
    w.axleSegments.push_back(s);
    w.axleTerms.push_back({first, w.axles.load[n], p, t_.stationKernels.weight(s),
                           t_.stationKernels.g0(s), t_.stationKernels.g1(s),
                           t_.stationKernels.r0(s), t_.stationKernels.r1(s)});
  }
}

void FastPositionSolver::buildLoadVector(Waiting& w) const {
  const AxlesOnBeam& axles = w.axles;
  const int ns = t_.numSupports;
  std::vector<double>& rhs = w.initialRhs;
  std::copy(t_.fixedRhs.begin(), t_.fixedRhs.end(), rhs.begin());
  const AxleKernelTable& kernels = t_.supportKernels;
  // The support kernels reuse the segment found for the station kernels. This relies on both
  // tables having the same boundaries, as noted above.
  std::array<AxleTerm, kMaxAxles> atSupports;
  for (int n = 1; n <= axles.count; ++n) {
    const int s = w.axleSegments[n - 1];
    atSupports[n - 1] = {0,
                         axles.load[n],
                         axles.pos[n],
                         kernels.weight(s),
                         kernels.g0(s),
                         kernels.g1(s),
                         kernels.r0(s),
                         kernels.r1(s)};
  }
  // Adds each axle's kernel terms into rows 1..ns of the load vector.
  addAxleKernels(ns, std::span(atSupports).first(static_cast<std::size_t>(axles.count)),
                 t_.supportAt.data(), rhs.data() + 1);
  for (int n = 1; n <= axles.count; ++n) {
    const double load = axles.load[n];
    const double p = axles.pos[n];
    // Row ns + 1 gathers the total axle load, and row ns + 2 gathers each load times its distance
    // from the beam end. Example: a load of 10 at p = 3 on a beam of length 20 adds 10 and 170.
    rhs[ns + 1] += load;
    rhs[ns + 2] += load * (t_.length - p);
  }
  // Hinge rows start at ns + 3.
  detail::dispatch<HingeMoments>(bestVectorIsa(), t_.model.numHinges, &axles, t_.hingeAt.data(),
                                 rhs.data() + ns + 3);
}

void FastPositionSolver::solveWaiting() {
  constexpr int lanes = kSubstitutionLanes;
  const int size = t_.size;
  for (int first = 0; first < used_; first += lanes) {
    const int count = std::min(lanes, used_ - first);
    // Zeroing every lane means a short last group substitutes zero vectors in its unused lanes
    // rather than stale ones. It also keeps row 0 at zero.
    std::fill(laneRhs_.begin(), laneRhs_.end(), 0.0);
    for (int k = 0; k < count; ++k) {
      const Waiting& w = waiting_[static_cast<std::size_t>(first + k)];
      for (int r = 1; r <= size; ++r) {
        // Row r of the k-th position in the group goes to r * lanes + k. Example: with 4 lanes,
        // row 2 of the third position is at 10.
        laneRhs_[static_cast<std::size_t>(r * lanes + k)] = w.initialRhs[r];
      }
    }
    substituteLoadVectors(t_.system, laneRhs_.data(), laneSolution_.data());
    for (int k = 0; k < count; ++k) {
      Waiting& w = waiting_[static_cast<std::size_t>(first + k)];
      for (int r = 1; r <= size; ++r) {
        w.solution[r] = laneSolution_[static_cast<std::size_t>(r * lanes + k)];
      }
      estimateErrors(w);
    }
  }
}

void FastPositionSolver::estimateErrors(Waiting& w) {
  const int size = t_.size;
  detail::dispatch<ResidualSums>(bestVectorIsa(), size, w.solution.data(), t_.initialColumns.data(),
                                 residualSums_.data());
  for (int m = 1; m <= size; ++m) {
    // The error estimate is the residual, load minus A times the solution, scaled by
    // inverseRowSums and made absolute.
    w.reactionError[m] = std::abs(t_.inverseRowSums[m] * (w.initialRhs[m] - residualSums_[m - 1]));
  }
}

// The terms point into t_ and into w's solution and axle terms, so they hold only while w is left
// unchanged.
StationTerms FastPositionSolver::termsOf(const Waiting& w) const {
  StationTerms terms;
  terms.count = t_.numStations;
  terms.all = w.merge == Merge::All;
  terms.x = t_.x.data();
  terms.a = w.solution[t_.numSupports + 1];
  terms.b = w.solution[t_.numSupports + 2];
  terms.numSupports = t_.numSupports;
  terms.reaction = w.solution.data() + 1;
  terms.supportAt = t_.supportAt.data();
  terms.supportFirst = t_.supportFirst.data();
  terms.supportG = t_.supportG.data();
  terms.supportGSlope = t_.supportGSlope.data();
  terms.numHinges = t_.model.numHinges;
  // The solution entries from numSupports + 3 line up with the hinge rows of the load vector.
  terms.kink = w.solution.data() + t_.numSupports + 3;
  terms.hingeAt = t_.hingeAt.data();
  terms.hingeFirst = t_.hingeFirst.data();
  terms.numAxles = static_cast<int>(w.axleTerms.size());
  terms.axles = w.axleTerms.data();
  terms.fixedShear = t_.fixedShear.data();
  terms.fixedMoment = t_.fixedMoment.data();
  terms.fixedDeflection = t_.fixedDeflection.data();
  terms.fixedRotation = t_.fixedRotation.data();
  terms.deflectionScale = t_.deflectionScale;
  terms.rotationScale = t_.rotationScale;
  return terms;
}

void FastPositionSolver::sumStations() {
  // Positions of one kind are summed together, because `all` is set per StationTerms and decides
  // which quantities are summed. A kind never has more than kBatch waiting, which is the size of
  // these arrays.
  for (const Merge kind : {Merge::All, Merge::ShearOnly}) {
    std::array<StationTerms, kBatch> terms;
    std::array<StationSums, kBatch> sums;
    std::size_t n = 0;
    for (int k = 0; k < used_; ++k) {
      Waiting& w = waiting_[static_cast<std::size_t>(k)];
      if (w.merge == kind) {
        terms[n] = termsOf(w);
        // The values go from index 1, as the stations' in RunResults.
        sums[n++] = {w.shear.data() + 1, w.moment.data() + 1, w.deflection.data() + 1,
                     w.rotation.data() + 1};
      }
    }
    if (n > 0) {
      sumStationTerms(std::span(terms).first(n), std::span(sums).first(n));
    }
  }
}

void FastPositionSolver::mergeStations(Waiting& w, bool merging, RunResults& results) const {
  const int count = t_.numStations;
  // The waiting position's values are not needed again: they change places with the last shown.
  const auto finish = [&](std::vector<float>& values, std::vector<float>& shown, Envelope& upper,
                          Envelope& lower) {
    if (merging) {
      mergeBounds(upper, lower, values, count, results);
    }
    // The swap hands the previous station values in `results` to w, where they are overwritten the
    // next time the slot is used.
    shown.swap(values);
  };
  finish(w.shear, results.shear, results.shearUpper, results.shearLower);
  // A ShearOnly position leaves moment, deflection and rotation in `results` as they were.
  if (w.merge != Merge::All) {
    return;
  }
  finish(w.moment, results.moment, results.momentUpper, results.momentLower);
  finish(w.deflection, results.deflection, results.deflectionUpper, results.deflectionLower);
  finish(w.rotation, results.rotation, results.rotationUpper, results.rotationLower);
}

}  // namespace tev
