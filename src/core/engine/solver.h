#pragma once

#include <vector>

#include "core/engine/run_results.h"
#include "core/engine/station_terms.h"
#include "core/model/beam_model.h"

namespace tev {

// Rows and columns from 1 (slot 0 unused).
using Matrix = std::vector<std::vector<double>>;

// The equations of the beam, built and eliminated once per run and reused by every load case.
// Unknowns: the reactions, A and B (E x I1 times the slope and the deflection at the left end),
// then E x I1 times the kink at each hinge. Equations: zero deflection at each support, the sum of
// forces, the sum of moments about the right end, then zero moment at each hinge.
struct FactoredSystem {
  int numSupports = 0;
  int size = 0;                  // N = numSupports + 2 + numHinges
  std::vector<double> flexStep;  // see kernels.h
  Matrix initialMatrix;          // the equations as built
  Matrix coefMatrix;             // the pivot rows after the elimination
  Matrix multipliers;            // [row][column] multiplier of each eliminated entry
  std::vector<int> pivotOrder;   // [k] the row used as the k-th pivot; rows never move
};

// Builds the equations and eliminates them with row pivoting. Returns false when a pivot is
// exactly zero (singular system); a nearly singular one is solved and shows in the error estimate.
bool factorSystem(const BeamModel& model, FactoredSystem& system);

// Solves one load case: the fixed loads of the model and the given axles. Writes initialRhs,
// solution, constA, constB and the error estimate reactionError into results (sized N + 1).
void solveLoadCase(const BeamModel& model, const FactoredSystem& system, const AxlesOnBeam& axles,
                   RunResults& results);

// Takes a load vector through the stored elimination (forward substitution, overwriting `rhs`)
// and the back substitution into `solution` (both sized N + 1).
void substituteLoadVector(const FactoredSystem& system, std::vector<double>& rhs,
                          std::vector<double>& solution);

// substituteLoadVector for kSubstitutionLanes load vectors at once, each to the same bits as alone:
// rhs and solution hold unknown r (from 1) of vector b at r x kSubstitutionLanes + b. Every
// instruction set gives the same bits.
inline constexpr int kSubstitutionLanes = 4;
void substituteLoadVectors(const FactoredSystem& system, double* rhs, double* solution,
                           VectorIsa isa = bestVectorIsa());

// The row sums of the inverse matrix, for the error estimate: the same for every load case.
std::vector<double> inverseRowSums(const FactoredSystem& system);

}  // namespace tev
