/*
 * Builds the beam's equations, factors them once and solves load cases against the factored form.
 * factorSystem fills the coefficient matrix from the supports and hinges and keeps a copy of it.
 * It then eliminates the matrix in place, recording the pivots in pivotOrder and the row
 * operations in multipliers. solveLoadCase builds one right-hand side from the fixed loads and the
 * given axles, replays the elimination on it and back-substitutes. It then estimates each
 * unknown's error from the residual against the kept copy. factorSystem must have returned true
 * before any solve.
 */
#include "core/engine/solver.h"

#include <cmath>

#include "core/engine/kernels.h"
#include "core/engine/load_items.h"
#include "core/engine/powers.h"
#include "core/engine/vector_dispatch.h"

namespace tev {

namespace {

using detail::square;

// Only the entries that can be nonzero are written, so the matrix must arrive zero-filled, and the
// force and moment rows get no A, B or kink terms. A kink at hinge y bends the line right of it,
// so support xi sees xi - y only when it lies past y.
void buildEquations(const BeamModel& model, FactoredSystem& system) {
  const int ns = model.numSupports;
  const double length = model.beamLength();
  Matrix& m = system.coefMatrix;
  for (int i = 1; i <= ns; ++i) {
    const double xi = model.supportDist[i];
    for (int j = 1; j <= ns; ++j) {
      m[i][j] = kernelG(model, system.flexStep, xi, model.supportDist[j]);
    }
    m[i][ns + 1] = xi;
    m[i][ns + 2] = 1;
    for (int h = 1; h <= model.numHinges; ++h) {
      const double y = model.hingeDist[h];
      m[i][ns + 2 + h] = xi > y ? xi - y : 0.0;
    }
  }
  for (int j = 1; j <= ns; ++j) {
    const double xj = model.supportDist[j];
    m[ns + 1][j] = 1;
    m[ns + 2][j] = length - xj;
    for (int h = 1; h <= model.numHinges; ++h) {
      const double y = model.hingeDist[h];
      // A reaction counts toward the hinge's moment only when it stands left of the hinge, with
      // arm y - xj.
      m[ns + 2 + h][j] = y > xj ? y - xj : 0.0;
    }
  }
}

// Gaussian elimination through pivotOrder. Of equal candidates the earliest position pivots.
bool eliminate(FactoredSystem& system) {
  const int n = system.size;
  Matrix& m = system.coefMatrix;
  std::vector<int>& order = system.pivotOrder;
  for (int k = 1; k < n; ++k) {
    double best = 0.0;
    int winner = k;
    for (int i = k; i <= n; ++i) {
      const double candidate = std::fabs(m[order[i]][k]);
      if (candidate > best) {
        best = candidate;
        winner = i;
      }
    }
    // Every candidate in column k is zero, so the system is singular.
    if (best == 0.0) {
      return false;
    }
    std::swap(order[k], order[winner]);
    const int p = order[k];
    for (int i = k + 1; i <= n; ++i) {
      const int r = order[i];
      // The multiplier is stored negated, so forward substitution only adds. Column k of the
      // eliminated rows is left as it was, because back substitution reads only the pivot and the
      // columns right of it.
      const double factor = -m[r][k] / m[p][k];
      system.multipliers[r][k] = factor;
      for (int c = k + 1; c <= n; ++c) {
        m[r][c] = m[r][c] + factor * m[p][c];
      }
    }
  }
  // The loop stops before the last column, whose single remaining pivot is checked here.
  return m[order[n]][n] != 0.0;
}

// The substitutions take L load vectors at once, unknown r of vector b at r x L + b: each vector
// sees the operations of one alone, in the same order, and the chains of several interleave. The L
// values of an unknown are one vector of the compiler's, as wide as the instruction set allows.
// Copies of whole vectors are fixed-size copies, which the compiler makes single loads and stores;
// no function passes a vector, which would bind the ABI to one instruction set.
template <int L>
struct Lanes {
  typedef double V __attribute__((vector_size(L * sizeof(double))));
  static_assert(sizeof(V) == L * sizeof(double));
};

template <int L>
TEV_INLINE void forwardSubstitute(const FactoredSystem& system, double* rhs) {
  const std::vector<int>& order = system.pivotOrder;
  for (int k = 1; k < system.size; ++k) {
    typename Lanes<L>::V from;
    // Replays the elimination's row operations on the load vector in the same pivot order, with
    // the multipliers already negated.
    __builtin_memcpy(&from, rhs + order[k] * L, sizeof from);
    for (int i = k + 1; i <= system.size; ++i) {
      double* to = rhs + order[i] * L;
      typename Lanes<L>::V sum;
      __builtin_memcpy(&sum, to, sizeof sum);
      sum = sum + system.multipliers[order[i]][k] * from;
      __builtin_memcpy(to, &sum, sizeof sum);
    }
  }
}

template <int L>
TEV_INLINE void backSubstitute(const FactoredSystem& system, const double* __restrict rhs,
                               double* __restrict x) {
  const int n = system.size;
  const std::vector<int>& order = system.pivotOrder;
  const Matrix& m = system.coefMatrix;
  for (int k = n; k >= 1; --k) {
    const std::vector<double>& row = m[order[k]];
    typename Lanes<L>::V sum;
    // Unknown k solves pivot row order[k]: its right side is read at that row's slot, but the
    // result goes to slot k, so rhs and x must not overlap.
    __builtin_memcpy(&sum, rhs + order[k] * L, sizeof sum);
    for (int c = k + 1; c <= n; ++c) {
      typename Lanes<L>::V known;
      __builtin_memcpy(&known, x + c * L, sizeof known);
      sum -= row[c] * known;
    }
    sum /= row[k];
    __builtin_memcpy(x + k * L, &sum, sizeof sum);
  }
}

template <int L>
TEV_INLINE void substitute(const FactoredSystem& system, double* rhs, double* solution) {
  forwardSubstitute<L>(system, rhs);
  backSubstitute<L>(system, rhs, solution);
}

// The substitutions of kSubstitutionLanes load vectors, the lanes side by side in the vectors.
struct LaneSubstitution {
  template <VectorIsa>
  TEV_INLINE static void run(const FactoredSystem* system, double* rhs, double* solution) {
    // The instruction set only selects the instantiation; each one runs the same lane-wise
    // substitution.
    substitute<kSubstitutionLanes>(*system, rhs, solution);
  }
};

// Zero deflection at each support: the six sums are formed apart and then combined.
double supportRow(const BeamModel& model, const FactoredSystem& system, const AxlesOnBeam& axles,
                  double x) {
  const std::vector<double>& flex = system.flexStep;
  double points = 0.0, onAxles = 0.0, loadStarts = 0.0, loadEnds = 0.0;
  double weightStarts = 0.0, weightEnds = 0.0;
  // A uniform load over a..b acts as one running from a onward minus one running from b onward.
  // That is why the starts and the ends are summed apart and the ends are subtracted last.
  forEachPointLoad(model, [&](double p, double a) { points += p * kernelG(model, flex, x, a); });
  forEachAxle(axles, [&](double w, double p) { onAxles += w * kernelG(model, flex, x, p); });
  forEachDistLoad(
      model, [&](double w, double a, double) { loadStarts += w * kernelQ(model, flex, x, a); });
  forEachDistLoad(model,
                  [&](double w, double, double b) { loadEnds += w * kernelQ(model, flex, x, b); });
  forEachSectionWeight(
      model, [&](double w, double a, double) { weightStarts += w * kernelQ(model, flex, x, a); });
  forEachSectionWeight(
      model, [&](double w, double, double b) { weightEnds += w * kernelQ(model, flex, x, b); });
  return points + onAxles + loadStarts - loadEnds + weightStarts - weightEnds;
}

double totalLoad(const BeamModel& model, const AxlesOnBeam& axles) {
  double sum = 0.0;
  forEachPointLoad(model, [&](double p, double) { sum += p; });
  forEachAxle(axles, [&](double w, double) { sum += w; });
  // A uniform load adds its resultant: w = 2 over 3..5 adds 4.
  const auto uniform = [&](double w, double a, double b) { sum += w * (b - a); };
  forEachDistLoad(model, uniform);
  forEachSectionWeight(model, uniform);
  return sum;
}

// Moment of the loads about the right end of the beam.
double loadMoment(const BeamModel& model, const AxlesOnBeam& axles) {
  const double length = model.beamLength();
  double sum = 0.0;
  const auto point = [&](double p, double a) { sum += p * (length - a); };
  forEachPointLoad(model, point);
  forEachAxle(axles, point);
  const auto uniform = [&](double w, double a, double b) {
    // This is the integral of w (L - x) over a..b. With L = 10, w = 2, a = 3 and b = 5 it gives 2
    // x (24.5 - 12.5) = 24, the resultant 4 times its arm 6.
    sum += w * (square(length - a) / 2 - square(length - b) / 2);
  };
  forEachDistLoad(model, uniform);
  forEachSectionWeight(model, uniform);
  return sum;
}

// Moment at the hinge y of the loads to its left.
double hingeRow(const BeamModel& model, const AxlesOnBeam& axles, double y) {
  double sum = 0.0;
  const auto point = [&](double p, double a) {
    if (a < y) {
      sum += p * (y - a);
    }
  };
  forEachPointLoad(model, point);
  forEachAxle(axles, point);
  const auto uniform = [&](double w, double a, double b) {
    // Only the part of a uniform load left of y counts: the start term adds it, and the end term
    // takes back the tail once the load also ends before y. With y = 4 and w = 2 over 3..5 this
    // gives 1, the load of 2 left of the hinge times its arm 0.5.
    if (a < y) {
      sum += w * square(y - a) / 2;
    }
    if (b < y) {
      sum -= w * square(y - b) / 2;
    }
  };
  forEachDistLoad(model, uniform);
  forEachSectionWeight(model, uniform);
  return sum;
}

// How far each unknown may be off: the residual of each equation times the row sum of the
// inverse, taken through the stored elimination.
void estimateError(const FactoredSystem& system, RunResults& results) {
  const int n = system.size;
  for (int m = 1; m <= n; ++m) {
    double sum = 0.0;
    for (int c = 1; c <= n; ++c) {
      // The residual is taken against the matrix as built and the original load vector, not
      // against the eliminated forms.
      sum += system.initialMatrix[m][c] * results.solution[c];
    }
    results.reactionError[m] = results.initialRhs[m] - sum;
  }
  const std::vector<double> z = inverseRowSums(system);
  for (int m = 1; m <= n; ++m) {
    // Pairs row sum m of the inverse with the residual of equation m and keeps the absolute value.
    results.reactionError[m] = std::fabs(z[m] * results.reactionError[m]);
  }
}

}  // namespace

void substituteLoadVector(const FactoredSystem& system, std::vector<double>& rhs,
                          std::vector<double>& solution) {
  // With one lane each vector is a single double, so the layout is the plain unknown index.
  substitute<1>(system, rhs.data(), solution.data());
}

void substituteLoadVectors(const FactoredSystem& system, double* rhs, double* solution,
                           VectorIsa isa) {
  detail::dispatch<LaneSubstitution>(isa, &system, rhs, solution);
}

std::vector<double> inverseRowSums(const FactoredSystem& system) {
  const int n = system.size;
  std::vector<double> ones(n + 1, 1.0);
  std::vector<double> z(n + 1, 0.0);
  // Solving against a vector of ones gives the inverse times 1, so z[m] is row m of the inverse
  // summed. The vector ones is used up by the forward substitution.
  substituteLoadVector(system, ones, z);
  return z;
}

bool factorSystem(const BeamModel& model, FactoredSystem& system) {
  // For example, three supports and one hinge give 3 + 2 + 1 = 6 unknowns and equations.
  const int n = model.numSupports + 2 + model.numHinges;
  system.numSupports = model.numSupports;
  system.size = n;
  system.flexStep = flexSteps(model);
  system.coefMatrix.assign(n + 1, std::vector<double>(n + 1, 0.0));
  system.multipliers.assign(n + 1, std::vector<double>(n + 1, 0.0));
  buildEquations(model, system);
  // The copy must be taken before eliminate overwrites coefMatrix, because estimateError measures
  // the residuals against it.
  system.initialMatrix = system.coefMatrix;
  system.pivotOrder.assign(n + 1, 0);
  // Starts as the identity order: pivot k is row k until eliminate swaps entries.
  for (int k = 1; k <= n; ++k) {
    system.pivotOrder[k] = k;
  }
  return eliminate(system);
}

void solveLoadCase(const BeamModel& model, const FactoredSystem& system, const AxlesOnBeam& axles,
                   RunResults& results) {
  // The system must come from a successful factorSystem call on this same model.
  const int n = system.size;
  const int ns = system.numSupports;
  std::vector<double> rhs(n + 1, 0.0);
  // Each support row takes the loads' deflection term at that support, in the row order
  // buildEquations uses.
  for (int i = 1; i <= ns; ++i) {
    rhs[i] = supportRow(model, system, axles, model.supportDist[i]);
  }
  rhs[ns + 1] = totalLoad(model, axles);
  rhs[ns + 2] = loadMoment(model, axles);
  for (int h = 1; h <= model.numHinges; ++h) {
    rhs[ns + 2 + h] = hingeRow(model, axles, model.hingeDist[h]);
  }
  // Copied before the substitution overwrites rhs, since the error estimate needs the original
  // loads.
  results.initialRhs = rhs;
  results.solution.assign(n + 1, 0.0);
  substituteLoadVector(system, rhs, results.solution);
  results.constA = results.solution[ns + 1];
  results.constB = results.solution[ns + 2];
  // Sized and zeroed here because estimateError writes into it by index.
  results.reactionError.assign(n + 1, 0.0);
  estimateError(system, results);
}

}  // namespace tev
