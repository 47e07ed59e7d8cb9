/*
 * Checks the fast position solver's parts against the reference engine. The axle kernel table is
 * compared with kernelG and kernelGSlope at many points on random models. Its segment search is
 * compared with a binary search over the section boundaries. Whole runs of both engines on
 * generated models are judged by engineDisagreement, and runs without trucks must match exactly. A
 * fixed RandomModels seed makes each test draw the same models every time.
 */
#include "core/engine/fast_position_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "beam_fixtures.h"
#include "core/engine/analysis_run.h"
#include "core/engine/axle_kernel_table.h"
#include "core/engine/internal_forces.h"
#include "core/engine/kernels.h"
#include "core/engine/solver.h"
#include "core/engine/stations.h"
#include "core/engine/truck_position.h"
#include "core/input/validation.h"
#include "engine_agreement.h"
#include "random_models.h"

namespace tev {
namespace {

using testing::RandomModels;

TEST(AxleKernelTable, AgreesWithTheKernelsAnywhere) {
  RandomModels random(11);
  for (int trial = 0; trial < 50; ++trial) {
    const BeamModel model = random.next();
    const std::vector<double> flex = flexSteps(model);
    std::vector<double> points;
    const float length = model.beamLength();
    for (int i = 0; i <= 40; ++i) {
      points.push_back(static_cast<double>(length) * i / 40.0);
    }
    // Points on the section boundaries themselves are where the sums change.
    for (int k = 1; k < model.numSections; ++k) {
      points.push_back(model.sectionEnd[k]);
    }
    std::sort(points.begin(), points.end());
    const AxleKernelTable table(model, flex, points);
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (std::size_t j = 0; j < points.size(); j += 3) {
        // Each position is tried at a point, 0.37 past it and 1e-3 before it, so positions fall on
        // both sides of section boundaries.
        for (double a : {points[j], points[j] + 0.37, points[j] - 1e-3}) {
          const double g = kernelG(model, flex, points[i], a);
          const double slope = kernelGSlope(model, flex, points[i], a);
          // The tolerance grows with L^3 like the kernel values; the slope's tolerance is divided
          // by one more length.
          const double scale = std::pow(length, 3) * 1e-11;
          const int s = table.segment(a);
          EXPECT_NEAR(table.g(static_cast<int>(i), a, s), g, scale) << points[i] << " " << a;
          EXPECT_NEAR(table.gSlope(static_cast<int>(i), a, s), slope, scale / length);
        }
      }
    }
  }
}

// The segment search walks from any segment to the same answer as a search over all boundaries.
TEST(AxleKernelTable, FindsTheSegmentFromAnyStart) {
  RandomModels random(12);
  for (int trial = 0; trial < 20; ++trial) {
    const BeamModel model = random.next();
    const AxleKernelTable table(model, flexSteps(model), {0.0});
    // The boundaries: every section end but the beam's.
    const std::vector<double> ends(model.sectionEnd.begin() + 1,
                                   model.sectionEnd.begin() + model.numSections);
    std::vector<double> at = {-1.0, 0.0, static_cast<double>(model.beamLength()) + 1.0};
    for (double e : ends) {
      at.insert(at.end(), {e, std::nextafter(e, 0.0), e + 1e-3});
    }
    for (double a : at) {
      // The expected segment is the number of boundaries at or before a. For example, with ends
      // {5, 8}, a = 5 gives 1 and the float just below 5 gives 0.
      const int expected =
          static_cast<int>(std::upper_bound(ends.begin(), ends.end(), a) - ends.begin());
      // Start hints include the out-of-range values -1 and numSections + 1.
      for (int near = -1; near <= model.numSections + 1; ++near) {
        EXPECT_EQ(table.segment(a, near), expected) << a << " from " << near;
      }
    }
  }
}

long equivalenceModels() {
  const char* text = std::getenv("TEV_EQUIVALENCE_MODELS");
  // Defaults to 300 models. A non-numeric value gives 0 from atol, so no model is checked.
  return text != nullptr ? std::atol(text) : 300;
}

TEST(FastPositionSolver, EqualsTheReferenceOnGeneratedModels) {
  RandomModels random(2024);
  const long wanted = equivalenceModels();
  long checked = 0;
  while (checked < wanted) {
    BeamModel model = random.next();
    ASSERT_FALSE(validateInput(model).has_value()) << *validateInput(model);
    const float length = model.beamLength();
    RunSettings settings;
    // Between about 8 and 40 stations, but never finer than the model's minimum increment.
    settings.graphIncrement =
        std::max(minimumIncrement(model), length / random.uniform(8.0f, 40.0f));
    settings.truckIncrement = settings.graphIncrement;
    RunResults ref, fast;
    ASSERT_EQ(runAnalysis(model, settings, ref, {}, RunEngine::Reference), RunStatus::Completed);
    ASSERT_EQ(runAnalysis(model, settings, fast, {}, RunEngine::Fast), RunStatus::Completed);
    EXPECT_EQ(testing::engineDisagreement(model, ref, fast), std::nullopt) << "model " << checked;
    // Stops at the first failing model so that the output reports a single disagreement.
    if (::testing::Test::HasFailure()) {
      return;
    }
    ++checked;
  }
}

TEST(FastPositionSolver, StaticRunsAreTheReference) {
  RandomModels random(5);
  BeamModel model = random.next();
  // With no trucks both engines solve only the fixed loads, so every result field must match
  // exactly.
  model.numTrucks = 0;
  RunSettings settings;
  settings.graphIncrement = defaultIncrement(model);
  RunResults ref, fast;
  ASSERT_EQ(runAnalysis(model, settings, ref, {}, RunEngine::Reference), RunStatus::Completed);
  ASSERT_EQ(runAnalysis(model, settings, fast, {}, RunEngine::Fast), RunStatus::Completed);
  EXPECT_EQ(ref, fast);
}

}  // namespace
}  // namespace tev
