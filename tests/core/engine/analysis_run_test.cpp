/*
 * Checks runAnalysis against hand-derived beam results, the exact station layout and initial
 * system of a small run, and re-evaluation at a new increment. It also covers the ways a run can
 * end: singular, refused for results that are not finite, or refused before solving. Each physics
 * case lists expected reactions, shears, moments, deflections and rotations. checkCase runs the
 * model and compares each value within a tolerance set by the largest expected value of the same
 * quantity. Expected deflections are multiplied by 1000 and rotations converted to degrees to
 * match the run's results. The extreme models run in both engines, and the largest reaction error
 * estimate must fall within each case's bounds.
 */
#include "core/engine/analysis_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

#include "beam_fixtures.h"
#include "core/engine/reaction_error.h"
#include "core/engine/solver.h"
#include "core/engine/stations.h"
#include "core/input/validation.h"

namespace tev {
namespace {

using testing::addDistLoad;
using testing::addHinge;
using testing::addPointLoad;
using testing::addSection;
using testing::beamOn;
using testing::kStiffness;

// Radians to degrees; the run reports rotations in degrees.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// Uses the same step for the graph stations and the truck positions.
RunSettings every(float increment) {
  RunSettings s;
  s.graphIncrement = increment;
  s.truckIncrement = increment;
  return s;
}

// Integral of f over [lo, hi] by Simpson's rule on the pieces between breaks (exact for the
// piecewise cubic integrands of beams under point and uniform loads).
double integrate(const std::function<double(double)>& f, std::vector<double> breaks) {
  // Sorting lets callers append a break anywhere, as flexIntegral does with the point c.
  std::sort(breaks.begin(), breaks.end());
  double sum = 0.0;
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    const double lo = breaks[i - 1], hi = breaks[i];
    // Simpson's rule on one piece. For example, x² on [0, 2] gives 2/6 × (0 + 4 + 4) = 8/3,
    // exactly.
    sum += (hi - lo) / 6 * (f(lo) + 4 * f((lo + hi) / 2) + f(hi));
  }
  return sum;
}

// Local to these tests and separate from the drawing code's Quantity.
enum class Quantity { Reaction, Shear, Moment, Deflection, Rotation };

// An expected value: at support number x for reactions, at the station at x otherwise.
struct Expected {
  Quantity quantity;
  // A float so one field serves both uses; for reactions it is cast to a support index.
  float x;
  double value;
};

struct PhysicsCase {
  const char* name;
  BeamModel model;
  float increment;
  std::vector<Expected> expected;
};

double resultAt(const BeamModel& m, const RunResults& r, Quantity q, float x) {
  if (q == Quantity::Reaction) {
    // The solution holds support j's reaction at index j, from 1.
    return r.solution[static_cast<int>(x)];
  }
  // The search starts past slot 0, which repeats station 1's distance. Exact float equality picks
  // the station at x itself rather than the one just short of a load. Shear at 0 therefore reads
  // index 1, which holds 500 in the static test below.
  const auto at = std::find(r.stationDist.begin() + 1, r.stationDist.end(), x);
  EXPECT_NE(at, r.stationDist.end()) << "no station at " << x;
  if (at == r.stationDist.end()) {
    // NaN makes the caller's EXPECT_NEAR fail as well, instead of indexing past the stations.
    return NAN;
  }
  const std::size_t i = static_cast<std::size_t>(at - r.stationDist.begin());
  (void)m;
  switch (q) {
    case Quantity::Shear:
      return r.shear[i];
    case Quantity::Moment:
      return r.moment[i];
    case Quantity::Deflection:
      return r.deflection[i];
    case Quantity::Rotation:
    case Quantity::Reaction:
      break;
  }
  // Rotation, and the unreachable Reaction case, read the rotation array.
  return r.rotation[i];
}

void checkCase(const PhysicsCase& c) {
  SCOPED_TRACE(c.name);
  RunResults r;
  ASSERT_EQ(runAnalysis(c.model, every(c.increment), r), RunStatus::Completed);
  for (const Expected& e : c.expected) {
    // Tolerance relative to the largest expected value of the same quantity.
    double scale = 0.0;
    // A zero expectation, such as deflection at a support, borrows its tolerance from the other
    // values of that quantity. In the simple span, moments of 8000 and 6000 give a tolerance of
    // 0.08.
    for (const Expected& other : c.expected) {
      if (other.quantity == e.quantity) {
        scale = std::max(scale, std::fabs(other.value));
      }
    }
    EXPECT_NEAR(resultAt(c.model, r, e.quantity, e.x), e.value, 1e-5 * scale)
        << "quantity " << static_cast<int>(e.quantity) << " at " << e.x;
  }
}

TEST(AnalysisRunPhysicsTest, ClosedFormBeams) {
  // w is a uniform load per unit length and p a point load, shared by the cases below.
  const double w = 1000.0, p = 20000.0;
  std::vector<PhysicsCase> cases;

  {  // simple span under a uniform load
    const double l = 8.0;
    BeamModel m = beamOn({0.0f, 8.0f}, 8.0f);
    addDistLoad(m, 0.0f, 8.0f, 1000.0f);
    cases.push_back(
        {"simple span",
         m,
         1.0f,
         {{Quantity::Reaction, 1, w * l / 2},
          {Quantity::Reaction, 2, w * l / 2},
          {Quantity::Shear, 0.0f, w * l / 2},
          {Quantity::Shear, 2.0f, w * l / 4},
          {Quantity::Moment, 4.0f, w * l * l / 8},
          {Quantity::Moment, 2.0f, w * 2 * (l - 2) / 2},
          {Quantity::Deflection, 4.0f, -5 * w * std::pow(l, 4) / 384 / kStiffness * 1000},
          {Quantity::Rotation, 0.0f, -w * l * l * l / 24 / kStiffness * kDegrees},
          {Quantity::Rotation, 8.0f, w * l * l * l / 24 / kStiffness * kDegrees}}});
  }
  {  // two equal spans: each behaves as a propped cantilever
    const double l = 6.0;
    BeamModel m = beamOn({0.0f, 6.0f, 12.0f}, 12.0f);
    addDistLoad(m, 0.0f, 12.0f, 1000.0f);
    cases.push_back({"two equal spans",
                     m,
                     0.5f,
                     {{Quantity::Reaction, 1, 3 * w * l / 8},
                      {Quantity::Reaction, 2, 10 * w * l / 8},
                      {Quantity::Reaction, 3, 3 * w * l / 8},
                      {Quantity::Moment, 6.0f, -w * l * l / 8},
                      {Quantity::Moment, 3.0f, 3 * w * l / 8 * 3 - w * 9 / 2},
                      {Quantity::Deflection, 3.0f, -w * std::pow(l, 4) / 192 / kStiffness * 1000},
                      {Quantity::Deflection, 6.0f, 0.0},
                      {Quantity::Rotation, 6.0f, 0.0},
                      {Quantity::Rotation, 0.0f, -w * l * l * l / 48 / kStiffness * kDegrees}}});
  }
  {  // two equal spans, point load at the middle of the first
    const double l = 10.0;
    BeamModel m = beamOn({0.0f, 10.0f, 20.0f}, 20.0f);
    addPointLoad(m, 5.0f, 20000.0f);
    cases.push_back(
        {"two spans, one loaded",
         m,
         1.0f,
         {{Quantity::Reaction, 1, 13 * p / 32},
          {Quantity::Reaction, 2, 11 * p / 16},
          {Quantity::Reaction, 3, -3 * p / 32},
          {Quantity::Moment, 5.0f, 13 * p / 64 * l},
          {Quantity::Moment, 10.0f, -3 * p * l / 32},
          {Quantity::Deflection, 10.0f, 0.0},
          {Quantity::Deflection, 5.0f, -23 * p * l * l * l / 1536 / kStiffness * 1000}}});
  }
  {  // propped span with an overhang, load at the tip
    const double l = 10.0, a = 3.0;
    BeamModel m = beamOn({0.0f, 10.0f}, 13.0f);
    addPointLoad(m, 13.0f, 20000.0f);
    // Reactions of −6000 and 26000; the deflection at 5 is upward, so it is positive.
    cases.push_back({"overhang",
                     m,
                     0.5f,
                     {{Quantity::Reaction, 1, -p * a / l},
                      {Quantity::Reaction, 2, p * (l + a) / l},
                      {Quantity::Moment, 10.0f, -p * a},
                      {Quantity::Moment, 5.0f, -p * a / 2},
                      {Quantity::Shear, 11.0f, p},
                      {Quantity::Deflection, 13.0f, -p * a * a * (l + a) / 3 / kStiffness * 1000},
                      {Quantity::Deflection, 5.0f, p * a * l * l / 16 / kStiffness * 1000},
                      {Quantity::Rotation, 10.0f, -p * a * l / 3 / kStiffness * kDegrees}}});
  }
  {  // Gerber beam: span 1 runs on to the hinge at 12, span 12 .. 20 hangs from it
    // The drop-in span 12 .. 20 puts 4w on the hinge and 4w on the last support. Supports 1 and 2
    // then carry 4w and 12w, for a total of 20w.
    BeamModel m = beamOn({0.0f, 10.0f, 20.0f}, 20.0f);
    addHinge(m, 12.0f);
    addDistLoad(m, 0.0f, 20.0f, 1000.0f);
    // Deflection of the hinge by virtual work: the left part carries the uniform load and the
    // drop-in span's reaction 4w at its tip; a unit load at the tip gives m.
    const auto moment = [&](double x) {
      // Left reaction 4w on 0 .. 10. On the overhang 10 .. 12, the tip load 4w and the uniform
      // load hang from the hinge side.
      return x <= 10 ? 4 * w * x - w * x * x / 2 : -4 * w * (12 - x) - w * (12 - x) * (12 - x) / 2;
    };
    // A unit load at the hinge gives a left reaction of −2/10, hence −0.2x, and −(12 − x) on the
    // overhang.
    const auto unit = [](double x) { return x <= 10 ? -0.2 * x : -(12 - x); };
    const double hingeDown =
        integrate([&](double x) { return moment(x) * unit(x); }, {0, 5, 10, 11, 12}) / kStiffness;
    // The drop-in span's middle sinks by half the hinge's drop, since its far end rests on a
    // support, plus the simple-span deflection of a length of 8.
    const double dropInMid = -hingeDown / 2 - 5 * w * std::pow(8.0, 4) / 384 / kStiffness;
    cases.push_back({"hinged beam",
                     m,
                     1.0f,
                     {{Quantity::Reaction, 1, 4 * w},
                      {Quantity::Reaction, 2, 12 * w},
                      {Quantity::Reaction, 3, 4 * w},
                      {Quantity::Moment, 12.0f, 0.0},
                      {Quantity::Moment, 10.0f, -4 * w * 2 - w * 2},
                      {Quantity::Moment, 16.0f, w * 8 * 8 / 8},
                      {Quantity::Deflection, 12.0f, -hingeDown * 1000},
                      {Quantity::Deflection, 16.0f, dropInMid * 1000}}});
  }
  {  // two spans of two sections (I, then 3 I from 7 on): the middle reaction by virtual work
    // The first section ends at 7, and the added one runs to 20 with the larger inertia.
    BeamModel m = beamOn({0.0f, 10.0f, 20.0f}, 7.0f);
    addSection(m, 20.0f, 12e8f);
    addDistLoad(m, 0.0f, 20.0f, 1000.0f);
    addPointLoad(m, 14.0f, 20000.0f);
    // The integral of f / E I along the beam, each section on its own (E I jumps at 7).
    const auto flexIntegral = [](const std::function<double(double)>& f, double c) {
      std::vector<double> left = {0, 5, 7}, right = {7, 10, 14, 20};
      (c < 7 ? left : right).push_back(c);
      return integrate(f, left) / kStiffness + integrate(f, right) / (3 * kStiffness);
    };
    // Simple beam 0 .. 20 under the loads, and under a unit upward force at 10.
    const double r1Simple = w * 10 + p * 6 / 20;
    const auto m0 = [&](double x) {
      return r1Simple * x - w * x * x / 2 - (x > 14 ? p * (x - 14) : 0.0);
    };
    // An upward unit force at 10 pulls each end down by 1/2.
    const auto m1 = [](double x) { return x <= 10 ? -x / 2 : -(20 - x) / 2; };
    const double d10 = flexIntegral([&](double x) { return m0(x) * m1(x); }, 10);
    const double d11 = flexIntegral([&](double x) { return m1(x) * m1(x); }, 10);
    // Compatibility at the middle support: d10 + r2 · d11 = 0.
    const double r2 = -d10 / d11;
    const auto moment = [&](double x) { return m0(x) + r2 * m1(x); };
    // Downward deflection at c by a unit load at c on the simple beam.
    const auto downAt = [&](double c) {
      const auto unit = [&](double x) { return x <= c ? x * (20 - c) / 20 : c * (20 - x) / 20; };
      return flexIntegral([&](double x) { return moment(x) * unit(x); }, c);
    };
    // Each end support gives up half of r2; reaction 3 then follows from vertical equilibrium.
    const double r1 = r1Simple - r2 / 2;
    cases.push_back({"two sections",
                     m,
                     1.0f,
                     {{Quantity::Reaction, 1, r1},
                      {Quantity::Reaction, 2, r2},
                      {Quantity::Reaction, 3, w * 20 + p - r1 - r2},
                      {Quantity::Moment, 10.0f, moment(10)},
                      {Quantity::Moment, 14.0f, moment(14)},
                      {Quantity::Deflection, 4.0f, -downAt(4) * 1000},
                      {Quantity::Deflection, 14.0f, -downAt(14) * 1000},
                      {Quantity::Deflection, 10.0f, 0.0}}});
  }
  for (const PhysicsCase& c : cases) {
    checkCase(c);
  }
}

TEST(AnalysisRunTest, StaticRunFillsEveryStation) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addPointLoad(m, 5.0f, 1000.0f);
  RunResults r;
  ASSERT_EQ(runAnalysis(m, every(2.5f), r), RunStatus::Completed);
  EXPECT_FALSE(r.truckRun);
  EXPECT_EQ(r.beamLength, 10.0f);
  EXPECT_EQ(r.matrixSize, 4);
  // Computed in double and then cast, as the run does, so exact comparison holds for the stations
  // just short of the load and the end.
  const float short5 = static_cast<float>(0.99999 * 5.0f);
  const float short10 = static_cast<float>(0.99999 * 10.0f);
  // Slot 0 repeats station 1. Stations fall every 2.5, plus one just short of the load at 5 and
  // one just short of the end at 10.
  EXPECT_EQ(r.stationDist, (std::vector<float>{0, 0, 2.5f, short5, 5, 7.5f, short10, 10}));
  // The shear jumps from 500 to −500 across the load. It is zero in slot 0 and at the very end.
  EXPECT_EQ(r.shear, (std::vector<float>{0, 500, 500, 500, -500, -500, -500, 0}));
  for (const auto* values : {&r.moment, &r.deflection, &r.rotation}) {
    EXPECT_EQ(values->size(), 8u);
  }
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(m, system));
  // The run keeps the same initial matrix that factorSystem builds for this model.
  EXPECT_EQ(r.initialMatrix, system.initialMatrix);
  EXPECT_EQ(r.initialRhs, (std::vector<double>{0, 0, 1000 * 125.0 / 6, 1000, 5000}));
}

TEST(AnalysisRunTest, NewIncrementReevaluatesWithoutSolving) {
  BeamModel m = beamOn({0.0f, 4.0f, 10.0f}, 11.0f);
  addDistLoad(m, 1.0f, 9.0f, 700.0f);
  RunResults coarse, fine;
  ASSERT_EQ(runAnalysis(m, every(1.0f), coarse), RunStatus::Completed);
  ASSERT_EQ(runAnalysis(m, every(0.25f), fine), RunStatus::Completed);
  // Re-evaluates the coarse run's stations at 0.25 from its existing solution. The outcome must
  // match a full run at 0.25 field for field.
  evaluateStaticStations(m, 0.25f, coarse);
  EXPECT_TRUE(coarse == fine);
}

TEST(AnalysisRunTest, SingularSystemLeavesNoResults) {
  BeamModel m = beamOn({0.0f, 8.0f}, 8.0f);
  // A hinge inside a single span leaves a system the run reports as singular.
  addHinge(m, 4.0f);
  addPointLoad(m, 2.0f, 100.0f);
  RunResults r;
  // A stale station count shows that a singular run clears everything but the message.
  r.numStations = 3;
  EXPECT_EQ(runAnalysis(m, every(1.0f), r), RunStatus::Singular);
  RunResults message;
  message.message = kSingularSystemMessage;
  EXPECT_TRUE(r == message);
  EXPECT_STREQ(kSingularSystemMessage,
               "An error occurred while trying to solve for the beam's reactions. Please check "
               "the input data. If no error can be found, contact the program author.");
}

// Valid models whose results overflow single precision: the run keeps nothing and says which
// result and the likely cause, with and without trucks, in both engines.
TEST(AnalysisRunTest, ResultsThatAreNotFiniteAreRefused) {
  const struct {
    const char* name;
    std::function<void(BeamModel&)> change;
    std::string what;
    std::string cause;
  } cases[] = {
      {"modulus in the wrong units", [](BeamModel& m) { m.modulusE = 1e-45f; },
       "the deflection at 0.5 m", "check that they are given in MPa and mm^4"},
      {"inertia in the wrong units", [](BeamModel& m) { m.sectionInertia[1] = 1e-38f; },
       "the deflection at 0.5 m", "check that they are given in MPa and mm^4"},
      {"a huge distributed load", [](BeamModel& m) { addDistLoad(m, 0.0f, 10.0f, 3e38f); },
       "the reaction at support 1", "please check the loads and their units"},
  };
  for (const auto& c : cases) {
    for (const bool trucks : {false, true}) {
      // Every case runs with and without trucks, in both engines.
      for (const RunEngine engine : {RunEngine::Fast, RunEngine::Reference}) {
        SCOPED_TRACE(std::string(c.name) + (trucks ? ", trucks" : "") +
                     (engine == RunEngine::Fast ? ", fast" : ", reference"));
        BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
        addPointLoad(m, 5.0f, 50000.0f);
        if (trucks) {
          testing::addTruck(m, {0.0f, 4.0f}, {35000.0f, 145000.0f});
        }
        c.change(m);
        RunResults r;
        ASSERT_EQ(runAnalysis(m, every(0.5f), r, {}, engine), RunStatus::NotFinite);
        // rfind from position 0 returning 0 tests that the message starts with this sentence.
        EXPECT_EQ(r.message.rfind("The analysis was stopped because " + c.what +
                                      " is too large to be held as a number. ",
                                  0),
                  0u)
            << r.message;
        EXPECT_NE(r.message.find(c.cause), std::string::npos) << r.message;
        RunResults message;
        message.message = r.message;
        // Equality with a default result carrying only the message proves nothing else was kept.
        EXPECT_TRUE(r == message);
      }
    }
  }
}

// Models that pass validation yet push the engine to its edges: each runs in both engines to its
// end, or is refused with its message; never a crash, an endless loop or a write out of bounds.
// A nearly singular system is solved, and its poor accuracy shows in the error estimate.
TEST(AnalysisRunTest, ExtremeModelsRunOrAreRefusedWithTheirMessage) {
  // Takes the model by value and returns a copy with a three-axle truck added.
  const auto withTruck = [](BeamModel m) {
    testing::addTruck(m, {0.0f, 4.3f, 8.6f}, {35000.0f, 145000.0f, 145000.0f});
    return m;
  };
  const auto everyHinge = [] {
    BeamModel m = beamOn({0.0f}, 190.0f);
    for (int j = 2; j <= kMaxSupports; ++j) {
      // Support j sits at 10 (j − 1), up to kMaxSupports.
      m.supportDist[++m.numSupports] = 10.0f * static_cast<float>(j - 1);
    }
    // One in each end span, two in every other span from the third, none in neighbouring spans.
    addHinge(m, 5.0f);
    // Span s starts at 10 (s − 1), so the third span gets hinges at 23 and 27. The loop stops
    // while one slot is left for the hinge at 185.
    for (int span = 3; m.numHinges < kMaxHinges - 1; span += 2) {
      addHinge(m, 10.0f * static_cast<float>(span - 1) + 3.0f);
      addHinge(m, 10.0f * static_cast<float>(span - 1) + 7.0f);
    }
    addHinge(m, 185.0f);
    addPointLoad(m, 55.0f, 1000.0f);
    return m;
  };
  const auto hundredSections = [] {
    BeamModel m = beamOn({0.0f, 30.0f, 60.0f}, 60.0f);
    m.numSections = 0;
    for (int k = 1; k <= kMaxSections; ++k) {
      // Section k ends at 0.6 k. Its inertia cycles through 1 to 7 times 4e8, so neighbouring
      // sections differ.
      addSection(m, 0.6f * static_cast<float>(k), 4e8f * static_cast<float>(1 + k % 7));
    }
    addDistLoad(m, 0.0f, 60.0f, 1e4f);
    return m;
  };
  const auto stiffAndLimp = [] {
    BeamModel m = beamOn({0.0f, 10.0f, 20.0f}, 5.0f);
    // Sections of 5 alternate between inertias of 1e-12 and 1e12.
    m.sectionInertia[1] = 1e-12f;
    addSection(m, 10.0f, 1e12f);
    addSection(m, 15.0f, 1e-12f);
    addSection(m, 20.0f, 1e12f);
    addPointLoad(m, 7.0f, 1000.0f);
    return m;
  };
  const auto oneLoad = [](BeamModel m, float at, float magnitude) {
    addPointLoad(m, at, magnitude);
    return m;
  };
  const auto hugeLoads = [] {
    BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
    addPointLoad(m, 5.0f, 1e30f);
    addDistLoad(m, 0.0f, 10.0f, -1e30f);
    testing::addTruck(m, {0.0f, 4.3f}, {1e30f, 1e30f});
    return m;
  };
  const struct {
    const char* name;
    BeamModel model;
    RunStatus status;
    // Bounds on largestReactionError, a measure of how poorly the solved system is satisfied.
    double leastError;  // the largest error estimate is at least this
    double mostError;   // and at most this
  } cases[] = {
      {"a span of 1e-6 beside one of 1e6",
       withTruck(oneLoad(beamOn({0.0f, 1e-6f, 1e6f}, 1e6f), 5e5f, 1000.0f)), RunStatus::Completed,
       1e3, INFINITY},
      {"nearly coincident supports",
       oneLoad(beamOn({0.0f, 10.0f, 10.00001f, 20.0f}, 20.0f), 5.0f, 1000.0f), RunStatus::Completed,
       1e-4, INFINITY},
      {"well apart, for comparison", oneLoad(beamOn({0.0f, 10.0f, 20.0f}, 20.0f), 5.0f, 1000.0f),
       RunStatus::Completed, 0.0, 1e-9},
      {"coincident supports", oneLoad(beamOn({0.0f, 10.0f, 10.0f, 20.0f}, 20.0f), 5.0f, 1000.0f),
       RunStatus::Singular, 0.0, 0.0},
      {"inertias of 1e-12 and 1e12", withTruck(stiffAndLimp()), RunStatus::Completed, 0.0, 1.0},
      {"100 sections", withTruck(hundredSections()), RunStatus::Completed, 0.0, 1.0},
      {"loads of 1e30", hugeLoads(), RunStatus::Completed, 0.0, 1e18},
      {"every hinge the rules allow", withTruck(everyHinge()), RunStatus::Completed, 0.0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each model must first pass validateInput, so any refusal comes from the run itself.
    ASSERT_EQ(validateInput(c.model), std::nullopt);
    RunSettings settings;
    settings.graphIncrement = settings.truckIncrement = defaultIncrement(c.model);
    for (const RunEngine engine : {RunEngine::Fast, RunEngine::Reference}) {
      RunResults r;
      EXPECT_EQ(runAnalysis(c.model, settings, r, {}, engine), c.status);
      // Even the densest model must fit its stations into kStationCapacity.
      EXPECT_LE(r.numStations, kStationCapacity);
      EXPECT_GE(largestReactionError(r), c.leastError);
      EXPECT_LE(largestReactionError(r), c.mostError);
    }
  }
}

TEST(AnalysisRunTest, SectionWeightsCountOnlyWhenIncluded) {
  BeamModel m = beamOn({0.0f, 5.0f, 12.0f}, 5.0f);
  addSection(m, 12.0f, 6e8f);
  addPointLoad(m, 8.0f, 3000.0f);
  BeamModel weighted = m;
  weighted.sectionWeight[1] = 400.0f;
  weighted.sectionWeight[2] = 900.0f;
  RunResults bare, ignored;
  ASSERT_EQ(runAnalysis(m, every(0.5f), bare), RunStatus::Completed);
  ASSERT_EQ(runAnalysis(weighted, every(0.5f), ignored), RunStatus::Completed);
  // Weights are ignored until includeWeight is set; the results are identical.
  EXPECT_TRUE(ignored == bare);

  // Included, the weights act as uniform loads over their sections.
  weighted.includeWeight = true;
  BeamModel loaded = m;
  addDistLoad(loaded, 0.0f, 5.0f, 400.0f);
  addDistLoad(loaded, 5.0f, 12.0f, 900.0f);
  RunResults withWeight, withLoads;
  ASSERT_EQ(runAnalysis(weighted, every(0.5f), withWeight), RunStatus::Completed);
  ASSERT_EQ(runAnalysis(loaded, every(0.5f), withLoads), RunStatus::Completed);
  ASSERT_EQ(withWeight.stationDist, withLoads.stationDist);
  // Supports 1 to 3; a tolerance of 1e-9 × 10000 = 1e-5.
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(withWeight.solution[j], withLoads.solution[j], 1e-9 * 10000);
  }
  for (int i = 1; i <= withWeight.numStations; ++i) {
    EXPECT_NEAR(withWeight.moment[i], withLoads.moment[i], 1e-3f);
    EXPECT_NEAR(withWeight.deflection[i], withLoads.deflection[i], 1e-6f);
  }
  // Confirms the weights actually changed the results.
  EXPECT_NE(withWeight.moment, bare.moment);
}

// Every refusal reaches the user as a message of the program, before anything is solved.
TEST(AnalysisRunTest, RefusesWithTheUsersMessage) {
  using Reason = RunRefusal::Reason;
  struct Case {
    const char* name;
    std::function<void(BeamModel&, RunSettings&)> change;
    Reason reason;
    std::string message;
  };
  const std::string smallest =
      "Smallest legal increment to solve the shear, moment, and deflection =  0.02032521";
  const Case cases[] = {
      {"increment below the minimum", [](BeamModel&, RunSettings& s) { s.graphIncrement = 0.01f; },
       Reason::IncrementTooSmall, smallest},
      {"truck increment below the minimum",
       [](BeamModel& m, RunSettings& s) {
         testing::addTruck(m, {0.0f}, {100.0f});
         // The truck increment is checked too, with the same message.
         s.truckIncrement = 0.0f;
       },
       Reason::IncrementTooSmall, smallest},
      {"one support", [](BeamModel& m, RunSettings&) { m.numSupports = 1; },
       Reason::CountOutsideList,
       "The number of supports must be from 2 to 20. Please check your input data."},
      {"too many hinges", [](BeamModel& m, RunSettings&) { m.numHinges = kMaxHinges + 1; },
       Reason::CountOutsideList,
       "The number of hinges must be from 0 to 10. Please check your input data."},
      {"too many axles",
       [](BeamModel& m, RunSettings&) {
         testing::addTruck(m, {0.0f}, {100.0f});
         m.truckNumAxles[1] = kMaxAxles + 1;
       },
       Reason::CountOutsideList,
       "The number of axles of truck 1 must be from 0 to 20. Please check your input data."},
      {"endless beam",
       [](BeamModel& m, RunSettings&) { m.sectionEnd[1] = std::numeric_limits<float>::infinity(); },
       Reason::BeamLength,
       "The length of the beam must be a positive number. Please check the distances to the ends "
       "of the sections."},
      {"beam without length", [](BeamModel& m, RunSettings&) { m.sectionEnd[1] = 0.0f; },
       Reason::BeamLength,
       "The length of the beam must be a positive number. Please check the distances to the ends "
       "of the sections."},
      {"truck the step cannot move",
       [](BeamModel& m, RunSettings&) {
         testing::addTruck(m, {0.0f}, {100.0f});
         // At 3e7 neighbouring floats are 2 apart, so a step of 1 can be lost to rounding when
         // moving the truck.
         testing::addTruck(m, {0.0f, 3.0e7f}, {100.0f, 200.0f});
       },
       Reason::TruckTooLong,
       "Truck 2 is too long to be moved across the beam in steps of 1 meters. Please check the "
       "distances of its axles, or choose a larger increment."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
    addPointLoad(m, 5.0f, 100.0f);
    RunSettings s = every(1.0f);
    c.change(m, s);
    // runRefusal gives the reason and message without running anything.
    const std::optional<RunRefusal> refusal = runRefusal(m, s);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->reason, c.reason);
    EXPECT_EQ(refusal->message, c.message);
    RunResults r;
    r.numStations = 3;
    // runAnalysis reports the same refusal by throwing RunRefused.
    try {
      runAnalysis(m, s, r);
      ADD_FAILURE() << "not refused";
    } catch (const RunRefused& refused) {
      EXPECT_EQ(refused.what(), c.message);
      EXPECT_EQ(refused.reason(), c.reason);
    }
    // A refusal leaves earlier results untouched, whereas a singular run clears them.
    EXPECT_EQ(r.numStations, 3);
  }
  BeamModel fine = beamOn({0.0f, 10.0f}, 10.0f);
  addPointLoad(fine, 5.0f, 100.0f);
  // The unchanged model is not refused, so each refusal above comes from its own change.
  EXPECT_FALSE(runRefusal(fine, every(1.0f)).has_value());
}

}  // namespace
}  // namespace tev
