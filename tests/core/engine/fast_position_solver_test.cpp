#include "engine/fast_position_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "beam_fixtures.h"
#include "engine/analysis_run.h"
#include "engine/axle_kernel_table.h"
#include "engine/internal_forces.h"
#include "engine/kernels.h"
#include "engine/solver.h"
#include "engine/stations.h"
#include "engine/truck_position.h"
#include "input/validation.h"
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
        for (double a : {points[j], points[j] + 0.37, points[j] - 1e-3}) {
          const double g = kernelG(model, flex, points[i], a);
          const double slope = kernelGSlope(model, flex, points[i], a);
          const double scale = std::pow(length, 3) * 1e-11;
          EXPECT_NEAR(table.g(static_cast<int>(i), a), g, scale) << points[i] << " " << a;
          EXPECT_NEAR(table.gSlope(static_cast<int>(i), a), slope, scale / length);
        }
      }
    }
  }
}

// Largest magnitude of both bounds of one quantity, over the beam.
float largestMagnitude(const Envelope& upper, const Envelope& lower) {
  float most = 0.0f;
  for (std::size_t i = 1; i < upper.value.size(); ++i) {
    most = std::max({most, std::fabs(upper.value[i]), std::fabs(lower.value[i])});
  }
  return most;
}

float twoUlps(float v) {
  const float a = std::fabs(v);
  return 2 * (std::nextafter(a, std::numeric_limits<float>::infinity()) - a);
}

enum class Quantity { Reaction, Shear, Moment, Deflection, Rotation };

// The reference engine's value of a quantity at point i with the given truck position.
float referenceValueAt(const BeamModel& model, const FactoredSystem& system, const RunResults& base,
                       Quantity q, int i, int truck, Direction dir, float pos) {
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

// Every bound equal within 2 float ulps or 1e-6 of the quantity's largest magnitude; where the
// governing position differs, the reference's value at the fast path's position is as close to
// the bound (a near-tie, not another answer).
void expectEquivalent(const BeamModel& model, const RunResults& ref, const RunResults& fast,
                      const std::string& where) {
  ASSERT_EQ(ref.stationDist, fast.stationDist) << where;
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(model, system));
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
    const float scale = largestMagnitude(quantity.refUpper, quantity.refLower) * 1e-6f;
    for (const auto& [r, f, bound] :
         {std::tuple{&quantity.refUpper, &quantity.fastUpper, "upper"},
          std::tuple{&quantity.refLower, &quantity.fastLower, "lower"}}) {
      ASSERT_EQ(r->value.size(), f->value.size());
      for (std::size_t i = 1; i < r->value.size(); ++i) {
        const float tol = std::max(twoUlps(r->value[i]), scale);
        const std::string at =
            where + " " + quantity.name + " " + bound + " at " + std::to_string(i);
        EXPECT_NEAR(f->value[i], r->value[i], tol) << at;
        if (f->truck[i] != r->truck[i] || f->dir[i] != r->dir[i] || f->pos[i] != r->pos[i]) {
          const float there = referenceValueAt(model, system, ref, quantity.q, static_cast<int>(i),
                                               f->truck[i], f->dir[i], f->pos[i]);
          EXPECT_NEAR(there, r->value[i], tol) << at << " (another governing position)";
        }
      }
    }
  }
}

long equivalenceModels() {
  const char* text = std::getenv("TEV_EQUIVALENCE_MODELS");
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
    settings.graphIncrement =
        std::max(minimumIncrement(model), length / random.uniform(8.0f, 40.0f));
    settings.truckIncrement = settings.graphIncrement;
    RunResults ref, fast;
    ASSERT_EQ(runAnalysis(model, settings, ref, {}, RunEngine::Reference), RunStatus::Completed);
    ASSERT_EQ(runAnalysis(model, settings, fast, {}, RunEngine::Fast), RunStatus::Completed);
    expectEquivalent(model, ref, fast, "model " + std::to_string(checked));
    if (::testing::Test::HasFailure()) {
      return;
    }
    ++checked;
  }
}

TEST(FastPositionSolver, StaticRunsAreTheReference) {
  RandomModels random(5);
  BeamModel model = random.next();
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
