/*
 * Tests the solver that factors a beam's system once and then solves load cases against it. For a
 * two-support beam the unknowns are the two reactions followed by constA and constB, indexed from
 * 1; rows 1 and 2 belong to the supports and rows 3 and 4 to equilibrium, row 4 being "Sum
 * Moments". The tests check closed-form reactions, the pivot choice on ties, refusal of
 * mechanisms, the reaction-error estimate against a direct computation, and that batched
 * substitution matches single substitution bit for bit on every instruction set the machine has.
 */
#include "core/engine/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "beam_fixtures.h"
#include "random_models.h"

namespace tev {
namespace {

using testing::addDistLoad;
using testing::addHinge;
using testing::addPointLoad;
using testing::beamOn;

// Factors and solves with no axles on the beam; EXPECT_TRUE lets a failed factoring still report
// the checks that follow.
RunResults solve(const BeamModel& m) {
  FactoredSystem system;
  EXPECT_TRUE(factorSystem(m, system));
  RunResults r;
  solveLoadCase(m, system, AxlesOnBeam{}, r);
  return r;
}

TEST(SolverTest, SimpleSpanWithCentralLoad) {
  const double length = 8.0, load = 1000.0;
  BeamModel m = beamOn({0.0f, 8.0f}, 8.0f);
  addPointLoad(m, 4.0f, 1000.0f);
  const RunResults r = solve(m);
  ASSERT_EQ(r.solution.size(), 5u);
  EXPECT_DOUBLE_EQ(r.solution[1], load / 2);
  EXPECT_DOUBLE_EQ(r.solution[2], load / 2);
  // With L = 8 and P = 1000, each reaction is 500 and constA is -1000 * 64 / 16 = -4000.
  EXPECT_DOUBLE_EQ(r.constA, -load * length * length / 16);
  EXPECT_NEAR(r.constB, 0.0, 1e-9);
  EXPECT_EQ(r.constA, r.solution[3]);
  EXPECT_EQ(r.constB, r.solution[4]);
}

TEST(SolverTest, ThreeEqualSpansUnderFullUniformLoad) {
  const double span = 5.0, w = 1000.0;
  BeamModel m = beamOn({0.0f, 5.0f, 10.0f, 15.0f}, 15.0f);
  addDistLoad(m, 0.0f, 15.0f, 1000.0f);
  const RunResults r = solve(m);
  // The coefficients times wL = 5000 give 2000, 5500, 5500 and 2000, which together carry the
  // whole load of 15000.
  const double expected[] = {0.4, 1.1, 1.1, 0.4};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(r.solution[j], expected[j - 1] * w * span, 1e-9 * w * span) << "support " << j;
  }
}

TEST(SolverTest, PointLoadAtASupportActsOnlyOnTheEquilibriumRows) {
  BeamModel m = beamOn({0.0f, 10.0f}, 12.0f);
  addPointLoad(m, 10.0f, 100.0f);
  const RunResults r = solve(m);
  // The kernels give zero with the force at or right of the point, so neither support row sees the
  // load; row 3 holds the 100, "Sum Moments" holds 100 * (12 - 10) = 200, and support 2 takes all
  // of it.
  EXPECT_EQ(r.initialRhs[1], 0.0);
  EXPECT_EQ(r.initialRhs[2], 0.0);  // the load stands exactly at support 2
  EXPECT_EQ(r.initialRhs[3], 100.0);
  EXPECT_EQ(r.initialRhs[4], 200.0);
  EXPECT_NEAR(r.solution[1], 0.0, 1e-9);
  EXPECT_NEAR(r.solution[2], 100.0, 1e-9);
}

TEST(SolverTest, EqualPivotCandidatesKeepTheEarlierRow) {
  // Column 1 holds g(3, 0) = 4.5 in the row of support 2 and L - 0 = 4.5 in "Sum Moments".
  const BeamModel m = beamOn({0.0f, 3.0f}, 4.5f);
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(m, system));
  ASSERT_EQ(system.initialMatrix[2][1], 4.5);
  ASSERT_EQ(system.initialMatrix[4][1], 4.5);
  // Pivoting that moves to another row only on a strictly larger magnitude keeps row 2 over row 4
  // on the tie; the sort then checks that pivotOrder is a permutation of 1 to 4.
  EXPECT_EQ(system.pivotOrder[1], 2);
  std::vector<int> rows(system.pivotOrder.begin() + 1, system.pivotOrder.end());
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4}));
}

TEST(SolverTest, MechanismIsSingular) {
  struct Case {
    const char* name;
    BeamModel model;
  };
  BeamModel hinged = beamOn({0.0f, 8.0f}, 8.0f);  // a hinge in a single span
  addHinge(hinged, 4.0f);
  BeamModel twoHinges = beamOn({0.0f, 8.0f, 16.0f}, 16.0f);  // both spans hinged
  addHinge(twoHinges, 4.0f);
  addHinge(twoHinges, 12.0f);
  // Two supports at one place give two equal columns, so the system is singular just as the hinged
  // mechanisms are.
  const Case cases[] = {{"hinge in the only span", hinged},
                        {"hinges in both spans", twoHinges},
                        {"both supports at one place", beamOn({2.0f, 2.0f}, 8.0f)}};
  for (const Case& c : cases) {
    FactoredSystem system;
    EXPECT_FALSE(factorSystem(c.model, system)) << c.name;
  }
}

TEST(SolverTest, ErrorEstimateIsZeroForExactArithmeticAndGrowsWithIllConditioning) {
  // Supports at 0 and 6 with the load at 3 keep every value a short binary fraction, so the
  // residual, and with it each estimate, is exactly zero.
  BeamModel exact = beamOn({0.0f, 6.0f}, 6.0f);  // every coefficient and result exact
  addPointLoad(exact, 3.0f, 1000.0f);
  const RunResults r = solve(exact);
  for (int m = 1; m <= 4; ++m) {
    EXPECT_EQ(r.reactionError[m], 0.0) << m;
  }

  // Two supports a hair apart among long spans: a nearly singular system.
  BeamModel poor = beamOn({0.0f, 30.0f, 30.001f, 60.0f}, 60.0f);
  addDistLoad(poor, 0.0f, 60.0f, 1234.5f);
  addPointLoad(poor, 17.3f, 5432.1f);
  BeamModel good = beamOn({0.0f, 20.0f, 40.0f, 60.0f}, 60.0f);
  // good takes the loads of poor, so only the support layout differs between the two estimates.
  good.numDistLoads = poor.numDistLoads;
  good.distLoadLeft = poor.distLoadLeft;
  good.distLoadRight = poor.distLoadRight;
  good.distLoadMag = poor.distLoadMag;
  good.numPointLoads = poor.numPointLoads;
  good.pointLoadDist = poor.pointLoadDist;
  good.pointLoadMag = poor.pointLoadMag;
  const auto largest = [](const RunResults& res) {
    return *std::max_element(res.reactionError.begin() + 1, res.reactionError.end());
  };
  const RunResults poorResult = solve(poor);
  const RunResults goodResult = solve(good);
  EXPECT_GT(largest(poorResult), 0.0);
  EXPECT_GT(largest(poorResult), 100 * largest(goodResult));
  // Every entry, index 0 included, must be free of negative estimates.
  for (double e : poorResult.reactionError) {
    EXPECT_GE(e, 0.0);
  }
}

// Solves a x = b (rows and columns from 1) by elimination with row exchanges.
std::vector<double> solveDirectly(Matrix a, std::vector<double> b) {
  const std::size_t n = b.size() - 1;
  for (std::size_t k = 1; k <= n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i <= n; ++i) {
      p = std::fabs(a[i][k]) > std::fabs(a[p][k]) ? i : p;
    }
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i <= n; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t c = k; c <= n; ++c) {
        a[i][c] -= f * a[k][c];
      }
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n + 1, 0.0);
  // The unsigned index ends the loop when it drops to 0, an index the 1-based layout never reads.
  for (std::size_t k = n; k >= 1; --k) {
    double sum = b[k];
    for (std::size_t c = k + 1; c <= n; ++c) {
      sum -= a[k][c] * x[c];
    }
    x[k] = sum / a[k][k];
  }
  return x;
}

TEST(SolverTest, ErrorEstimateIsResidualTimesRowSumOfTheInverse) {
  BeamModel m = beamOn({0.0f, 7.3f, 15.1f}, 17.9f);
  addHinge(m, 9.7f);
  addPointLoad(m, 3.3f, 12345.6f);
  addDistLoad(m, 1.1f, 16.7f, 987.6f);
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(m, system));
  RunResults r;
  solveLoadCase(m, system, AxlesOnBeam{}, r);
  const int n = system.size;
  std::vector<double> ones(n + 1, 1.0);
  // Solving against a vector of ones gives z, whose entry in each row is the sum of that row of
  // the inverse.
  const std::vector<double> z = solveDirectly(system.initialMatrix, ones);
  int nonzero = 0;
  for (int row = 1; row <= n; ++row) {
    double sum = 0.0;
    for (int c = 1; c <= n; ++c) {
      sum += system.initialMatrix[row][c] * r.solution[c];
    }
    // The estimate for a row is |z_row| times that row's residual in the unfactored system.
    const double expected = std::fabs(z[row] * (r.initialRhs[row] - sum));
    EXPECT_NEAR(r.reactionError[row], expected, 1e-6 * expected) << row;
    nonzero += expected > 0.0;
  }
  // At least one nonzero estimate keeps the comparison from passing on all zeros.
  EXPECT_GT(nonzero, 0);
}

// Load vectors taken through the elimination together give each the bits it gets alone, whatever
// the other lanes hold (zeros, huge values, a NaN).
TEST(SolverTest, SubstitutionsTogetherGiveTheBitsOfEachAlone) {
  testing::RandomModels models(31);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> value(-1e6, 1e6);
  for (int trial = 0; trial < 40; ++trial) {
    const BeamModel model = models.next();
    FactoredSystem system;
    ASSERT_TRUE(factorSystem(model, system));
    const int n = system.size;
    constexpr int lanes = kSubstitutionLanes;
    std::vector<double> together((n + 1) * lanes, 0.0), solved((n + 1) * lanes, 0.0);
    std::vector<std::vector<double>> alone(lanes, std::vector<double>(n + 1, 0.0));
    for (int b = 0; b < lanes; ++b) {
      for (int r = 1; r <= n; ++r) {
        // Lane 1 is all zeros, lane 2 starts with a NaN, and the other lanes hold random values
        // scaled by their lane number plus one.
        const double v = b == 1 ? 0.0 : b == 2 && r == 1 ? std::nan("") : value(rng) * (b + 1);
        // In the batch the values are interleaved, lane b of unknown r at r * lanes + b.
        together[r * lanes + b] = v;
        alone[b][r] = v;
      }
    }
    for (VectorIsa isa : {VectorIsa::Base, VectorIsa::Avx2, VectorIsa::Avx512}) {
      if (isa > bestVectorIsa()) {
        continue;
      }
      // Each instruction set starts from a fresh copy of the same interleaved input.
      std::vector<double> rhs = together;
      substituteLoadVectors(system, rhs.data(), solved.data(), isa);
      for (int b = 0; b < lanes; ++b) {
        std::vector<double> solution(n + 1, 0.0);
        std::vector<double> own = alone[b];
        substituteLoadVector(system, own, solution);
        for (int r = 1; r <= n; ++r) {
          // memcmp compares bits, so signed zeros and NaNs must match as well as values that
          // compare equal.
          EXPECT_EQ(std::memcmp(&solved[r * lanes + b], &solution[r], sizeof(double)), 0)
              << "trial " << trial << ", instruction set " << static_cast<int>(isa) << ", lane "
              << b << ", unknown " << r;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tev
