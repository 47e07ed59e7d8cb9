#include "core/engine/truck_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <span>

#include "beam_fixtures.h"
#include "core/engine/analysis_run.h"
#include "core/engine/internal_forces.h"
#include "core/engine/stations.h"
#include "core/engine/truck_position.h"
#include "core/engine/truck_positions.h"
#include "random_models.h"

namespace tev {
namespace {

using testing::addDistLoad;
using testing::addHinge;
using testing::addPointLoad;
using testing::addTruck;
using testing::beamOn;

RunSettings increments(float graph, float truck) {
  RunSettings s;
  s.graphIncrement = graph;
  s.truckIncrement = truck;
  return s;
}

// Runs the analysis and records the truck and direction seen at every chance to stop.
struct RecordedRun {
  RunStatus status;
  RunResults results;
  std::set<Direction> directions;
  std::vector<long> done;
  std::set<long> planned;
};

RecordedRun recordRun(const BeamModel& m, const RunSettings& settings) {
  RecordedRun run;
  run.status = runAnalysis(m, settings, run.results, [&](long done, long planned) {
    run.directions.insert(run.results.truckDirection);
    run.done.push_back(done);
    run.planned.insert(planned);
    return true;
  });
  return run;
}

TEST(TruckRunTest, MirrorImageTrucksRunFacingLeftOnly) {
  struct Case {
    const char* name;
    std::vector<float> dists, loads;
    bool right;
  };
  const Case cases[] = {
      {"single axle", {0}, {5000}, false},
      {"single axle behind the front", {2}, {5000}, false},
      {"two equal axles", {0, 4}, {3000, 3000}, false},
      {"two unequal axles", {0, 4}, {3000, 5000}, true},
      {"symmetric three axles", {0, 4, 8}, {2000, 6000, 2000}, false},
      {"uneven spacing", {0, 4, 10}, {2000, 2000, 2000}, true},
      {"loads mirrored wrongly", {0, 4, 8}, {2000, 6000, 2500}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel m = beamOn({0.0f, 12.0f, 24.0f}, 24.0f);
    addTruck(m, c.dists, c.loads);
    const RecordedRun run = recordRun(m, increments(1.0f, 1.0f));
    ASSERT_EQ(run.status, RunStatus::Completed);
    EXPECT_TRUE(run.directions.count(Direction::Left));
    EXPECT_EQ(run.directions.count(Direction::Right) > 0, c.right);
  }
}

TEST(TruckRunTest, SingleAxleTruckSetsOnlyLeftDirections) {
  BeamModel m = beamOn({0.0f, 10.0f}, 13.0f);
  addTruck(m, {0.0f}, {5000.0f});
  RunResults r;
  ASSERT_EQ(runAnalysis(m, increments(0.5f, 0.5f), r), RunStatus::Completed);
  int left = 0;
  for (const Envelope* e : {&r.reactionUpper, &r.reactionLower, &r.shearUpper, &r.shearLower,
                            &r.momentUpper, &r.momentLower, &r.deflectionUpper, &r.deflectionLower,
                            &r.rotationUpper, &r.rotationLower}) {
    for (std::size_t i = 1; i < e->dir.size(); ++i) {
      EXPECT_NE(e->dir[i], Direction::Right);
      left += e->dir[i] == Direction::Left;
    }
  }
  EXPECT_GT(left, 0);
}

TEST(TruckRunTest, SingleAxleEnvelopesFollowTheInfluenceLines) {
  const double length = 10.0, load = 5000.0;
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addTruck(m, {0.0f}, {5000.0f});
  RunResults r;
  ASSERT_EQ(runAnalysis(m, increments(1.0f, 1.0f), r), RunStatus::Completed);
  EXPECT_TRUE(r.truckRun);
  EXPECT_EQ(r.currentTruck, 1);
  EXPECT_EQ(r.axles.count, 0);
  for (int i = 1; i <= r.numStations; ++i) {
    const double x = r.stationDist[i];
    if (x != std::round(x) || x == 0.0 || x == length) {
      continue;  // the stations of the increment inside the span
    }
    SCOPED_TRACE(x);
    EXPECT_NEAR(r.momentUpper.value[i], load * x * (length - x) / length, 1e-5 * load * length);
    EXPECT_EQ(r.momentUpper.truck[i], 1);
    EXPECT_NEAR(r.momentLower.value[i], 0.0f, 1e-6 * load * length);  // a load never hogs
    // Largest positive shear with the load just right of x, largest negative just left.
    EXPECT_NEAR(r.shearUpper.value[i], load * (length - x) / length, 1e-4 * load);
    EXPECT_NEAR(r.shearLower.value[i], -load * x / length, 1e-4 * load);
  }
  const double midSpanDeflection = -load * length * length * length / 48 / testing::kStiffness;
  ASSERT_EQ(r.stationDist[6], 5.0f);
  EXPECT_NEAR(r.deflectionLower.value[6], midSpanDeflection * 1000,
              1e-5 * std::fabs(midSpanDeflection * 1000));
  // An axle at 0 stands on the beam; one at the right end does not, so the nearest is at
  // 0.9999 x 10 (the placement just short of the last support).
  EXPECT_FLOAT_EQ(r.reactionUpper.value[1], 5000.0f);
  EXPECT_FLOAT_EQ(r.reactionUpper.value[2], 4999.5f);
  EXPECT_FLOAT_EQ(r.reactionUpper.pos[2], 9.999f);
}

TEST(TruckRunTest, NudgedSweepPositionsMergeOnlyTheShear) {
  // A station a hair right of the sweep position 2: the nudge to 2.0001 passes it.
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addPointLoad(m, 2.00005f, 1.0f);
  addTruck(m, {0.0f}, {5000.0f});
  RunResults r;
  ASSERT_EQ(runAnalysis(m, increments(1.0f, 1.0f), r), RunStatus::Completed);
  const auto at = std::find(r.stationDist.begin(), r.stationDist.end(), 2.00005f);
  ASSERT_NE(at, r.stationDist.end());
  const std::size_t i = static_cast<std::size_t>(at - r.stationDist.begin());
  // Closer to the peak, the nudged position would give the larger moment, but only the shear
  // (largest with the axle just right of the station) takes it.
  EXPECT_EQ(r.momentUpper.pos[i], 2.0f);
  EXPECT_EQ(r.shearUpper.pos[i], static_cast<float>(2.0 + 0.0001));
  EXPECT_EQ(r.shearUpper.dir[i], Direction::Left);
}

TEST(TruckRunTest, LaterEqualTrucksNeverGovern) {
  BeamModel m = beamOn({0.0f, 8.0f, 18.0f}, 21.0f);
  addDistLoad(m, 0.0f, 21.0f, 800.0f);
  addTruck(m, {0.0f, 4.3f}, {3000.0f, 7000.0f});
  addTruck(m, {0.0f, 4.3f}, {3000.0f, 7000.0f});
  RunResults r;
  ASSERT_EQ(runAnalysis(m, increments(0.5f, 0.5f), r), RunStatus::Completed);
  int truckOne = 0;
  for (const Envelope* e : {&r.reactionUpper, &r.reactionLower, &r.shearUpper, &r.shearLower,
                            &r.momentUpper, &r.momentLower, &r.deflectionUpper, &r.deflectionLower,
                            &r.rotationUpper, &r.rotationLower}) {
    for (std::size_t i = 1; i < e->truck.size(); ++i) {
      EXPECT_NE(e->truck[i], 2);
      truckOne += e->truck[i] == 1;
    }
  }
  EXPECT_GT(truckOne, 0);
}

// A three-support beam 26.011 m long with an overhang: placed with its front axle at the right end
// facing Left, the truck has no axle on the beam, and the fast path's sums of that load case
// differ from the fixed loads' by rounding. Such a position must govern no bound.
TEST(TruckRunTest, APositionWithNoAxleOnTheBeamGovernsNoBound) {
  BeamModel m = beamOn({0.0f, 22.4025021f, 22.6279316f}, 26.01112f);
  addPointLoad(m, 21.7450771f, 485.891876f);
  addDistLoad(m, 0.0f, 17.9654713f, 84.1608887f);
  addTruck(m, {0.0f, 0.947309732f}, {35000.0f, 96257.75f});
  for (const RunEngine engine : {RunEngine::Fast, RunEngine::Reference}) {
    RunResults r;
    ASSERT_EQ(runAnalysis(m, increments(0.565698266f, 0.565698266f), r, {}, engine),
              RunStatus::Completed);
    int governed = 0;
    for (const Envelope* e : {&r.reactionUpper, &r.reactionLower, &r.shearUpper, &r.shearLower,
                              &r.momentUpper, &r.momentLower, &r.deflectionUpper,
                              &r.deflectionLower, &r.rotationUpper, &r.rotationLower}) {
      for (std::size_t i = 1; i < e->truck.size(); ++i) {
        if (e->truck[i] != 0) {
          ++governed;
          EXPECT_GT(placeTruck(m, e->truck[i], e->dir[i], e->pos[i]).count, 0)
              << "bound " << i << " at front axle " << e->pos[i];
        }
      }
    }
    EXPECT_GT(governed, 0);
  }
}

TEST(TruckRunTest, UpliftOnlyTruckLeavesTheUpperMomentsAtTheFixedLoads) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addDistLoad(m, 0.0f, 10.0f, 1000.0f);
  RunResults fixed;
  ASSERT_EQ(runAnalysis(m, increments(0.5f, 0.5f), fixed), RunStatus::Completed);
  addTruck(m, {0.0f, 3.0f}, {-2000.0f, -1000.0f});
  RunResults r;
  ASSERT_EQ(runAnalysis(m, increments(0.5f, 0.5f), r), RunStatus::Completed);
  ASSERT_EQ(r.stationDist, fixed.stationDist);
  // At the right end the moment is zero only to rounding, whatever stands on the beam.
  for (int i = 1; i < r.numStations; ++i) {
    EXPECT_EQ(r.momentUpper.value[i], fixed.moment[i]) << i;
    EXPECT_EQ(r.momentUpper.truck[i], 0) << i;
  }
}

TEST(TruckRunTest, PlannedCountsEveryPositionSolved) {
  // After the last chance to stop, a known number of positions remains.
  struct Case {
    const char* name;
    BeamModel model;
    long tail;
  };
  BeamModel single = beamOn({0.0f, 10.0f}, 10.0f);
  addTruck(single, {0.0f}, {5000.0f});
  // Left supports test once per support: two placements on the last support remain.
  BeamModel both = beamOn({0.0f, 10.0f, 20.0f}, 23.0f);
  addHinge(both, 12.0f);
  addTruck(both, {0.0f, 4.0f}, {3000.0f, 5000.0f});
  // Right hinges test once per axle: three placements, then one right-end placement per axle.
  const Case cases[] = {{"single axle, supports at both ends", single, 2},
                        {"two axles, hinge and overhang", both, 3 + 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedRun run = recordRun(c.model, increments(0.7f, 0.7f));
    ASSERT_EQ(run.status, RunStatus::Completed);
    ASSERT_EQ(run.planned.size(), 1u);
    const long planned = *run.planned.begin();
    EXPECT_EQ(planned, plannedTruckPositions(c.model, 0.7f));
    EXPECT_TRUE(std::is_sorted(run.done.begin(), run.done.end()));
    EXPECT_EQ(planned - run.done.back(), c.tail);
  }
}

TEST(TruckRunTest, StoppingDuringTheSecondTrucksSweepLeavesNothing) {
  BeamModel m = beamOn({0.0f, 10.0f, 20.0f}, 20.0f);
  addDistLoad(m, 0.0f, 20.0f, 800.0f);
  addTruck(m, {0.0f, 4.0f}, {3000.0f, 7000.0f});
  addTruck(m, {0.0f}, {9000.0f});
  RunResults r;
  int calls = 0;
  const RunStatus status = runAnalysis(m, increments(1.0f, 1.0f), r, [&](long, long) {
    ++calls;
    return !(r.currentTruck == 2 && r.truckDirection == Direction::Left);
  });
  EXPECT_EQ(status, RunStatus::Aborted);
  EXPECT_GT(calls, 20);
  EXPECT_TRUE(r == RunResults{});
}

// Runs of neighbouring positions on threads of their own, merged in run order, are one run.
TEST(TruckRunTest, ThreadsGiveTheResultsOfOne) {
  testing::RandomModels random(77);
  for (int k = 0; k < 40; ++k) {
    const BeamModel m = random.next();
    const float step = std::max(minimumIncrement(m), m.beamLength() / 25);
    RunResults one, many;
    ASSERT_EQ(runAnalysis(m, increments(step, step), one, {}, RunEngine::Fast, 1),
              RunStatus::Completed);
    ASSERT_EQ(runAnalysis(m, increments(step, step), many, {}, RunEngine::Fast, 3),
              RunStatus::Completed);
    EXPECT_TRUE(one == many) << "model " << k << " with " << m.numTrucks << " trucks";
  }
}

TEST(TruckRunTest, StoppingAThreadedRunLeavesNothing) {
  BeamModel m = beamOn({0.0f, 10.0f, 20.0f}, 20.0f);
  for (int t = 0; t < 4; ++t) {
    addTruck(m, {0.0f, 4.0f}, {3000.0f, 7000.0f + 100.0f * static_cast<float>(t)});
  }
  RunResults r;
  long planned = 0;
  const RunStatus status = runAnalysis(
      m, increments(0.5f, 0.5f), r,
      [&](long done, long all) {
        planned = all;
        return done < all / 3;
      },
      RunEngine::Fast, 4);
  EXPECT_EQ(status, RunStatus::Aborted);
  EXPECT_GT(planned, 0);
  EXPECT_TRUE(r == RunResults{});
}

// What a listener keeps of a frame.
struct SeenFrame {
  int truck;
  Direction direction;
  float pos;
  AxlesOnBeam axles;
  long done, planned;
  std::vector<float> stations, shear, moment, deflection;
};

RunFrames recordFrames(std::vector<SeenFrame>& seen, std::function<bool()> wanted) {
  return {
      std::move(wanted), [&seen](const RunFrame& f) {
        const auto copy = [](std::span<const float> v) {
          return std::vector<float>(v.begin(), v.end());
        };
        seen.push_back({f.truck, f.direction, f.frontAxlePos, *f.axles, f.done, f.planned,
                        copy(f.stationDist), copy(f.shear), copy(f.moment), copy(f.deflection)});
      }};
}

BeamModel framedModel() {
  BeamModel m = beamOn({0.0f, 10.0f, 22.0f}, 25.0f);
  addHinge(m, 14.0f);
  addDistLoad(m, 0.0f, 25.0f, 800.0f);
  addTruck(m, {0.0f, 4.0f}, {3000.0f, 7000.0f});
  addTruck(m, {0.0f, 1.5f, 6.0f}, {5000.0f, 9000.0f, 2000.0f});
  return m;
}

// Every full solve is offered, in order, each frame holding the values of its own position; the
// envelopes are those of a run without a listener.
TEST(TruckRunTest, FramesShowEveryFullSolveAsSolved) {
  const BeamModel m = framedModel();
  const RunSettings settings = increments(0.5f, 0.5f);
  long full = 0;
  for (int t = 1; t <= m.numTrucks; ++t) {
    truckPositions(
        m, t, 0.5f, [&](Direction, float, Merge merge) { full += merge == Merge::All; },
        [] { return true; });
  }
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(m, system));
  for (RunEngine engine : {RunEngine::Reference, RunEngine::Fast}) {
    SCOPED_TRACE(engine == RunEngine::Fast ? "fast" : "reference");
    std::vector<SeenFrame> seen;
    RunResults listened, alone;
    ASSERT_EQ(
        runAnalysis(m, settings, listened, {}, engine, 1, recordFrames(seen, [] { return true; })),
        RunStatus::Completed);
    ASSERT_EQ(runAnalysis(m, settings, alone, {}, engine), RunStatus::Completed);
    EXPECT_TRUE(listened == alone);
    ASSERT_EQ(static_cast<long>(seen.size()), full + 1);
    EXPECT_EQ(seen.front().truck, 0);
    EXPECT_EQ(seen.front().direction, Direction::None);
    EXPECT_EQ(seen.front().done, 0);
    EXPECT_EQ(seen.back().truck, 2);
    EXPECT_EQ(seen.back().done, seen.back().planned);
    for (std::size_t k = 0; k < seen.size(); ++k) {
      const SeenFrame& f = seen[k];
      EXPECT_EQ(f.planned, plannedTruckPositions(m, 0.5f));
      // A nudged sweep position between two full solves counts without a frame.
      if (k > 0) {
        EXPECT_GE(f.done - seen[k - 1].done, 1);
        EXPECT_LE(f.done - seen[k - 1].done, 2);
      }
      EXPECT_EQ(f.stations,
                std::vector<float>(alone.stationDist.begin() + 1, alone.stationDist.end()));
      EXPECT_TRUE(f.axles == placeTruck(m, f.truck, f.direction, f.pos));
      RunResults solved;
      solveLoadCase(m, system, f.axles, solved);
      for (std::size_t i = 0; i < f.stations.size(); ++i) {
        const float x = f.stations[i];
        const float shear = shearAt(m, solved.solution, f.axles, x);
        const float moment = momentAt(m, solved.solution, f.axles, x);
        const float deflection = deflectionAt(m, system.flexStep, solved.solution, f.axles, x);
        // The fast path sums in another order: equal to rounding at the scale of the loads.
        const float tol = engine == RunEngine::Fast ? 1e-4f : 0.0f;
        ASSERT_NEAR(f.shear[i], shear, tol * 1e4f) << k << " " << x;
        ASSERT_NEAR(f.moment[i], moment, tol * 1e5f) << k << " " << x;
        ASSERT_NEAR(f.deflection[i], deflection, tol) << k << " " << x;
      }
    }
  }
}

// Frames come only when wanted; with more threads only the calling thread's positions are shown,
// and a stop still ends the run.
TEST(TruckRunTest, FramesComeOnlyWhenWanted) {
  BeamModel m = framedModel();
  for (int t = 0; t < 4; ++t) {
    addTruck(m, {0.0f, 3.0f}, {4000.0f, 6000.0f + 100.0f * static_cast<float>(t)});
  }
  const RunSettings settings = increments(0.5f, 0.5f);
  long asked = 0;
  std::vector<SeenFrame> seen;
  RunResults r;
  ASSERT_EQ(runAnalysis(m, settings, r, {}, RunEngine::Fast, 1,
                        recordFrames(seen, [&] { return ++asked % 10 == 0; })),
            RunStatus::Completed);
  EXPECT_GT(asked, 100);
  EXPECT_EQ(static_cast<long>(seen.size()), asked / 10);

  seen.clear();
  RunResults threaded;
  ASSERT_EQ(runAnalysis(m, settings, threaded, {}, RunEngine::Fast, 3,
                        recordFrames(seen, [] { return true; })),
            RunStatus::Completed);
  EXPECT_TRUE(threaded == r);
  ASSERT_FALSE(seen.empty());
  EXPECT_LT(seen.back().truck, m.numTrucks);

  seen.clear();
  RunResults stopped;
  EXPECT_EQ(runAnalysis(
                m, settings, stopped, [&](long, long) { return seen.size() < 50; }, RunEngine::Fast,
                1, recordFrames(seen, [] { return true; })),
            RunStatus::Aborted);
  EXPECT_TRUE(stopped == RunResults{});
}

// A single truck is shared among threads too: the calling thread, whose frames are seen, solves
// only the first positions of its sweep facing Left; the results are those of one thread.
TEST(TruckRunTest, ThreadsShareTheRunOfOneTruck) {
  BeamModel m = framedModel();
  m.numTrucks = 1;
  const RunSettings settings = increments(0.5f, 0.5f);
  RunResults one;
  ASSERT_EQ(runAnalysis(m, settings, one, {}, RunEngine::Fast, 1), RunStatus::Completed);
  std::vector<SeenFrame> seen;
  RunResults threaded;
  ASSERT_EQ(runAnalysis(m, settings, threaded, {}, RunEngine::Fast, 4,
                        recordFrames(seen, [] { return true; })),
            RunStatus::Completed);
  EXPECT_TRUE(threaded == one);
  ASSERT_GT(seen.size(), 10u);
  for (const SeenFrame& frame : seen) {
    EXPECT_NE(frame.direction, Direction::Right);
  }
}

}  // namespace
}  // namespace tev
