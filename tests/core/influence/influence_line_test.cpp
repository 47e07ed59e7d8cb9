#include "core/influence/influence_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "core/engine/internal_forces.h"
#include "core/engine/solver.h"
#include "engine/beam_fixtures.h"
#include "engine/random_models.h"
#include "natural_scale.h"

namespace tev::influence {
namespace {

using tev::testing::addHinge;
using tev::testing::addPointLoad;
using tev::testing::addSection;
using tev::testing::beamOn;

InfluenceLine lineOf(const BeamModel& m, Quantity q, float at, int support = 0) {
  const auto basis = InfluenceBasis::of(m);
  EXPECT_TRUE(basis.has_value());
  return basis->line({q, support, at});
}

// The value of a unit force at a, solved on its own as the run solves a load case.
double solvedAlone(const BeamModel& model, const Target& t, double a) {
  BeamModel m = model;
  m.numPointLoads = m.numDistLoads = 0;
  m.includeWeight = false;
  FactoredSystem system;
  EXPECT_TRUE(factorSystem(m, system));
  AxlesOnBeam axles;
  if (a >= 0 && a < m.beamLength()) {
    axles.count = 1;
    axles.pos[1] = static_cast<float>(a);
    axles.load[1] = 1.0f;
  }
  RunResults r;
  solveLoadCase(m, system, axles, r);
  switch (t.quantity) {
    case Quantity::Reaction:
      return r.solution[t.support];
    case Quantity::Shear:
      return shearValue(m, r.solution, axles, t.at);
    case Quantity::Moment:
      return momentValue(m, r.solution, axles, t.at);
    case Quantity::Deflection:
      return deflectionValue(m, system.flexStep, r.solution, axles, t.at);
    case Quantity::Rotation:
      return rotationValue(m, system.flexStep, r.solution, axles, t.at);
  }
  return 0.0;
}

struct ClosedForm {
  const char* name;
  BeamModel model;
  Target target;
  std::function<double(double)> exact;
  std::vector<double> at;  // positions checked
  double tolerance;
};

// Unit downward force at a; reactions upward, moments sagging.
std::vector<ClosedForm> closedForms() {
  std::vector<ClosedForm> cases;
  const BeamModel span = beamOn({0.0f, 10.0f}, 10.0f);
  const std::vector<double> along = {0.0, 1.0, 2.5, 3.999, 4.0, 4.001, 7.3, 9.99};
  cases.push_back({"simple span, reaction",
                   span,
                   {Quantity::Reaction, 1, 0.0f},
                   [](double a) { return (10 - a) / 10; },
                   along,
                   1e-12});
  cases.push_back({"simple span, moment at 4 (peak ab/L = 2.4)",
                   span,
                   {Quantity::Moment, 0, 4.0f},
                   [](double a) { return a <= 4 ? a * 6 / 10 : 4 * (10 - a) / 10; },
                   along,
                   1e-12});
  // Fixed at the left end (two supports a ten-thousandth of the span apart), propped at 10:
  // the prop carries a^2 (3L - a) / 2L^3.
  const BeamModel propped = beamOn({0.0f, 0.001f, 10.0f}, 10.0f);
  cases.push_back({"propped cantilever, prop",
                   propped,
                   {Quantity::Reaction, 3, 0.0f},
                   [](double a) { return a * a * (30 - a) / 2000; },
                   {1.0, 2.5, 5.0, 7.5, 9.0},
                   2e-4});
  // Two equal spans of 8: the middle support and its moment under a force in the first span,
  // xi (3 - xi^2) / 2 and -l xi (1 - xi^2) / 4, mirrored in the second.
  const BeamModel twoSpans = beamOn({0.0f, 8.0f, 16.0f}, 16.0f);
  const auto mirrored = [](std::function<double(double)> f) {
    return [f](double a) { return f(a <= 8 ? a / 8 : (16 - a) / 8); };
  };
  const std::vector<double> quarters = {2.0, 4.0, 6.0, 10.0, 12.0, 14.0, 5.3};
  cases.push_back({"two spans, middle reaction",
                   twoSpans,
                   {Quantity::Reaction, 2, 0.0f},
                   mirrored([](double x) { return x * (3 - x * x) / 2; }),
                   quarters,
                   1e-12});
  cases.push_back({"two spans, moment over the middle support",
                   twoSpans,
                   {Quantity::Moment, 0, 8.0f},
                   mirrored([](double x) { return -8 * x * (1 - x * x) / 4; }),
                   quarters,
                   1e-11});
  // Gerber beam: spans 10 and 10, hinge at 13; the part 13..20 hangs from the hinge.
  BeamModel gerber = beamOn({0.0f, 10.0f, 20.0f}, 20.0f);
  addHinge(gerber, 13.0f);
  const std::vector<double> gerberAt = {0.0, 3.0, 5.0, 9.0, 11.0, 13.0, 15.5, 19.0};
  cases.push_back({"Gerber beam, left reaction",
                   gerber,
                   {Quantity::Reaction, 1, 0.0f},
                   [](double a) { return a <= 13 ? (10 - a) / 10 : -0.3 * (20 - a) / 7; },
                   gerberAt,
                   1e-12});
  cases.push_back({"Gerber beam, right reaction",
                   gerber,
                   {Quantity::Reaction, 3, 0.0f},
                   [](double a) { return a <= 13 ? 0.0 : (a - 13) / 7; },
                   gerberAt,
                   1e-12});
  cases.push_back({"Gerber beam, moment at 5",
                   gerber,
                   {Quantity::Moment, 0, 5.0f},
                   [](double a) {
                     return a <= 5 ? a / 2 : a <= 13 ? (10 - a) / 2 : -1.5 * (20 - a) / 7;
                   },
                   gerberAt,
                   1e-11});
  return cases;
}

TEST(InfluenceLineTest, ClosedForms) {
  for (const ClosedForm& c : closedForms()) {
    SCOPED_TRACE(c.name);
    const InfluenceLine line = lineOf(c.model, c.target.quantity, c.target.at, c.target.support);
    for (double a : c.at) {
      EXPECT_NEAR(line.valueAt(a), c.exact(a), c.tolerance) << "at " << a;
    }
    EXPECT_EQ(line.valueAt(-0.5), 0.0);
    EXPECT_EQ(line.valueAt(c.model.beamLength()), 0.0);  // a force at the right end is off it
  }
}

// Shear at 4 on the simple span: -a/L left of the station, (L - a)/L right of it, and the force
// standing on the station counts as left of the cut, as in the run.
TEST(InfluenceLineTest, ShearJumpsByOneAtItsStation) {
  const BeamModel span = beamOn({0.0f, 10.0f}, 10.0f);
  const InfluenceLine line = lineOf(span, Quantity::Shear, 4.0f);
  EXPECT_NEAR(line.valueAt(3.0), -0.3, 1e-12);
  EXPECT_NEAR(line.valueAt(4.0), -0.4, 1e-12);
  EXPECT_NEAR(line.valueAt(std::nextafter(4.0f, 5.0f)), 0.6, 1e-6);
  const std::vector<LinePoint> points = line.points({0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f});
  // 0, 2, both sides of 4, 6, 8 and the end: the jump is a vertical step, not smeared.
  ASSERT_EQ(points.size(), 7u);
  EXPECT_EQ(points[2].position, 4.0f);
  EXPECT_EQ(points[3].position, 4.0f);
  EXPECT_NEAR(points[3].value - points[2].value, 1.0, 1e-12);
  // At the left end a force on the station itself is also left of the cut.
  const InfluenceLine atStart = lineOf(span, Quantity::Shear, 0.0f);
  EXPECT_NEAR(atStart.valueAt(0.0), 0.0, 1e-12);
  EXPECT_NEAR(atStart.valueAt(1.0), 0.9, 1e-12);
}

// The tabulated cubics give what a solve of the unit force gives, anywhere: random positions,
// the breaks themselves and the target, on random beams with sections, hinges and overhangs.
TEST(InfluenceLineTest, EqualsASolveOfTheForceAnywhere) {
  tev::testing::RandomModels random(5);
  std::mt19937 rng(9);
  for (int trial = 0; trial < 40; ++trial) {
    const BeamModel m = random.next();
    const auto basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis.has_value());
    const float length = m.beamLength();
    std::uniform_real_distribution<float> along(0.0f, length);
    for (const Quantity q : kQuantities) {
      const Target t{q, 1 + trial % m.numSupports, along(rng)};
      const InfluenceLine line = basis->line(t);
      std::vector<double> at = line.breaks();
      at.push_back(t.at);
      for (int k = 0; k < 12; ++k) {
        at.push_back(along(rng));
      }
      const double scale = naturalScale(m, q);
      for (double a : at) {
        const double a32 = static_cast<float>(a);
        EXPECT_NEAR(line.valueAt(a32), solvedAlone(m, t, a32), 1e-10 * scale)
            << "model " << trial << " quantity " << static_cast<int>(q) << " at " << a32
            << " target " << t.at;
      }
    }
  }
}

// The lines of one station, or of the reactions, built together are to the bit those built one
// by one, into room kept from an earlier call; targets that do not share their breaks are refused.
TEST(InfluenceLineTest, LinesBuiltTogetherAreThoseBuiltAlone) {
  tev::testing::RandomModels random(23);
  std::mt19937 rng(4);
  std::vector<InfluenceLine> together;
  for (int trial = 0; trial < 20; ++trial) {
    const BeamModel m = random.next();
    const auto basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis.has_value());
    // A station between breaks, and one on a support, which adds no break.
    for (const float at : {std::uniform_real_distribution<float>(0.0f, m.beamLength())(rng),
                           m.supportDist[1 + trial % m.numSupports]}) {
      std::vector<Target> station;
      for (const Quantity q :
           {Quantity::Shear, Quantity::Moment, Quantity::Deflection, Quantity::Rotation}) {
        station.push_back({q, 0, at});
      }
      std::vector<Target> reactions;
      for (int j = 1; j <= m.numSupports; ++j) {
        reactions.push_back({Quantity::Reaction, j, 0.0f});
      }
      for (const std::vector<Target>* targets : {&station, &reactions}) {
        basis->lines(*targets, together);
        ASSERT_EQ(together.size(), targets->size());
        for (std::size_t t = 0; t < targets->size(); ++t) {
          const InfluenceLine alone = basis->line((*targets)[t]);
          EXPECT_EQ(together[t].breaks(), alone.breaks());
          ASSERT_EQ(together[t].pieces().size(), alone.pieces().size());
          for (std::size_t k = 0; k < alone.pieces().size(); ++k) {
            EXPECT_EQ(together[t].pieces()[k].c, alone.pieces()[k].c) << "trial " << trial;
          }
          EXPECT_EQ(together[t].valueAt(at), alone.valueAt(at)) << "trial " << trial;
        }
      }
    }
    const Target apart[] = {{Quantity::Moment, 0, 0.31f * m.beamLength()},
                            {Quantity::Moment, 0, 0.67f * m.beamLength()}};
    EXPECT_THROW(basis->lines(apart, together), std::invalid_argument);
  }
}

// Maxwell: the deflection at a under a unit force at b equals the deflection at b under a unit
// force at a, on a beam of varying sections with a hinge.
TEST(InfluenceLineTest, DeflectionsAreReciprocal) {
  BeamModel m = beamOn({0.0f, 9.0f, 21.0f, 30.0f}, 33.0f);
  addSection(m, 12.0f, 9e8f);
  addSection(m, 25.0f, 2.5e8f);
  addSection(m, 33.0f, 6e8f);
  m.sectionEnd[1] = 4.0f;
  addHinge(m, 4.5f);
  const auto basis = InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const float points[] = {2.0f, 6.5f, 11.0f, 15.25f, 24.0f, 31.5f};
  for (float a : points) {
    const InfluenceLine atA = basis->line({Quantity::Deflection, 0, a});
    for (float b : points) {
      const InfluenceLine atB = basis->line({Quantity::Deflection, 0, b});
      EXPECT_NEAR(atA.valueAt(b), atB.valueAt(a), 1e-9 * std::fabs(atA.valueAt(a)))
          << a << " " << b;
    }
  }
}

TEST(InfluenceLineTest, FixedValueIsTheRunsStaticValue) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addPointLoad(m, 4.0f, 1000.0f);
  const auto basis = InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  EXPECT_NEAR(basis->fixedValue({Quantity::Moment, 0, 4.0f}), 2400.0, 1e-9);
  EXPECT_NEAR(basis->fixedValue({Quantity::Reaction, 2, 0.0f}), 400.0, 1e-9);
  BeamModel twins = beamOn({0.0f, 5.0f, 5.0f}, 10.0f);
  EXPECT_FALSE(InfluenceBasis::of(twins).has_value());
}

}  // namespace
}  // namespace tev::influence
