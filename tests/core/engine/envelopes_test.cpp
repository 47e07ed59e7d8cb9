/*
 * Tests how truck positions are folded into the envelope bounds. The fixture factors a two-span
 * beam and solves its fixed loads with no axles. initEnvelopes then seeds all ten bounds from that
 * solution. Each test solves a truck position with solveTruckAt and merges it with
 * updateEnvelopes, updateShearEnvelope, mergeBound or mergeBounds. It then compares the bounds
 * before and after. The fixture's order is required: stations must exist before solveLoadCase
 * fills their values, and initEnvelopes reads those values.
 */
#include "core/engine/envelopes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "beam_fixtures.h"
#include "core/engine/internal_forces.h"
#include "core/engine/stations.h"
#include "core/engine/truck_position.h"

namespace tev {
namespace {

using testing::addDistLoad;
using testing::addTruck;
using testing::beamOn;

// A two-span beam under a uniform load with three trucks: 1 and 2 alike, 3 heavier.
class EnvelopesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = beamOn({0.0f, 10.0f, 20.0f}, 22.0f);
    addDistLoad(model, 0.0f, 22.0f, 500.0f);
    addTruck(model, {0.0f, 4.0f}, {2000.0f, 6000.0f});
    addTruck(model, {0.0f, 4.0f}, {2000.0f, 6000.0f});
    addTruck(model, {0.0f, 4.0f}, {2000.0f, 9000.0f});
    ASSERT_TRUE(factorSystem(model, system));
    buildStations(model, 1.0f, results);
    // Set before initEnvelopes: the checks on pos[3] below show that it is recorded as the moment
    // bounds' position, while the rotation bounds keep 0.
    results.frontAxlePos = 7.5f;
    solveLoadCase(model, system, AxlesOnBeam{}, results);
    initEnvelopes(model, system.flexStep, results);
  }

  // The truck number is set first because the envelopes take the governing truck from results, not
  // from solveTruckAt's arguments.
  void solveAt(int truck, Direction dir, float f) {
    results.currentTruck = truck;
    solveTruckAt(model, system, dir, f, results);
  }

  // The order fixes the indices the tests use: 2 and 3 are the shear bounds, 4 is the upper moment
  // bound.
  std::vector<Envelope> envelopes() const {
    const RunResults& r = results;
    return {r.reactionUpper, r.reactionLower, r.shearUpper,      r.shearLower,
            r.momentUpper,   r.momentLower,   r.deflectionUpper, r.deflectionLower,
            r.rotationUpper, r.rotationLower};
  }

  BeamModel model;
  FactoredSystem system;
  RunResults results;
};

TEST_F(EnvelopesTest, StartFromTheFixedLoads) {
  const RunResults& r = results;
  // Station arrays are indexed from 1, so each holds one slot more than there are stations.
  const std::size_t stations = static_cast<std::size_t>(r.numStations) + 1;
  ASSERT_EQ(r.momentUpper.value.size(), stations);
  // Three supports plus the unused slot 0.
  ASSERT_EQ(r.reactionLower.value.size(), 4u);
  EXPECT_EQ(r.shearUpper.value, r.shear);
  EXPECT_EQ(r.momentLower.value, r.moment);
  EXPECT_EQ(r.deflectionUpper.value, r.deflection);
  EXPECT_EQ(r.rotationLower.value, r.rotation);
  EXPECT_EQ(r.reactionUpper.value[2], static_cast<float>(r.solution[2]));
  for (const Envelope& e : envelopes()) {
    for (std::size_t i = 1; i < e.value.size(); ++i) {
      EXPECT_EQ(e.truck[i], 0);
      EXPECT_EQ(e.dir[i], Direction::None);
    }
  }
  EXPECT_EQ(r.momentUpper.pos[3], 7.5f);
  EXPECT_EQ(r.rotationUpper.pos[3], 0.0f);
  EXPECT_EQ(r.maxReactionError.size(), r.reactionError.size());
}

TEST_F(EnvelopesTest, TruckOffTheBeamChangesNoBound) {
  const std::vector<Envelope> before = envelopes();
  // With the front axle at 22 m facing Left, no axle lies on the 22 m beam, as the next line
  // asserts; merging must then leave every bound as it was.
  solveAt(1, Direction::Left, 22.0f);
  ASSERT_EQ(results.axles.count, 0);
  updateEnvelopes(model, system.flexStep, results);
  EXPECT_EQ(envelopes(), before);
}

TEST_F(EnvelopesTest, EqualValuesKeepTheEarlierPositionAndLargerOnesReplaceIt) {
  solveAt(1, Direction::Left, 3.0f);
  updateEnvelopes(model, system.flexStep, results);
  const std::vector<Envelope> first = envelopes();
  // Stations are 1 m apart and start at index 1 at 0 m, so index 6 is at 5 m.
  const int mid = 6;  // station at 5 m, in the first span
  ASSERT_EQ(results.stationDist[mid], 5.0f);
  EXPECT_EQ(results.momentUpper.truck[mid], 1);
  EXPECT_EQ(results.momentUpper.pos[mid], 3.0f);
  EXPECT_EQ(results.momentUpper.dir[mid], Direction::Left);

  // Truck 2 gives exactly the same values, and a tie keeps truck 1's recorded position.
  solveAt(2, Direction::Left, 3.0f);  // the same loads again, from another truck
  updateEnvelopes(model, system.flexStep, results);
  EXPECT_EQ(envelopes(), first);

  // Truck 3's rear axle carries 9000 instead of 6000 at the same place, so it beats truck 1 at
  // mid-span and at the first reaction.
  solveAt(3, Direction::Left, 3.0f);  // heavier
  updateEnvelopes(model, system.flexStep, results);
  EXPECT_EQ(results.momentUpper.truck[mid], 3);
  EXPECT_GT(results.momentUpper.value[mid], first[4].value[mid]);
  EXPECT_EQ(results.reactionUpper.truck[1], 3);
}

TEST_F(EnvelopesTest, NudgedPositionMergesOnlyTheShear) {
  const std::vector<float> moments = results.moment;
  const std::vector<Envelope> before = envelopes();
  // Zeroed so that after the merge it equals reactionError, which shows that updateShearEnvelope
  // still merges the reaction error estimates.
  std::fill(results.maxReactionError.begin(), results.maxReactionError.end(), 0.0);
  solveAt(1, Direction::Left, 5.0f);
  updateShearEnvelope(model, results);
  const std::vector<Envelope> after = envelopes();
  EXPECT_NE(after[2], before[2]);  // shear upper
  EXPECT_NE(after[3], before[3]);  // shear lower
  for (std::size_t e = 0; e < after.size(); ++e) {
    if (e != 2 && e != 3) {
      EXPECT_EQ(after[e], before[e]) << e;
    }
  }
  EXPECT_EQ(results.moment, moments);
  // Station 6 is at 5 m, so its stored shear must equal the shear recomputed there with the new
  // solution and axles.
  EXPECT_EQ(results.shear[6], shearAt(model, results.solution, results.axles, 5.0f));
  EXPECT_EQ(results.maxReactionError, results.reactionError);  // estimates are never negative
}

// A NaN passes every comparison over; it must take the bounds and the largest error estimate
// and keep them, also when the parts of a threaded run are merged, so that the run refuses it.
TEST_F(EnvelopesTest, ANaNTakesTheBoundsAndKeepsThem) {
  const float nan = std::nanf("");
  // Copied before any NaN, to act as a second part of a threaded run that is merged below.
  RunResults later = results;
  mergeBound(results.momentUpper, results.momentLower, 3, nan, results);
  // 1e30 exceeds every real value, yet it must not displace the NaN.
  mergeBound(results.momentUpper, results.momentLower, 3, 1e30f, results);
  EXPECT_TRUE(std::isnan(results.momentUpper.value[3]));
  EXPECT_TRUE(std::isnan(results.momentLower.value[3]));
  results.reactionError[2] = std::nan("");
  mergeReactionErrors(results);
  results.reactionError[2] = 1e30;
  mergeReactionErrors(results);
  EXPECT_TRUE(std::isnan(results.maxReactionError[2]));

  mergeBound(later.shearUpper, later.shearLower, 4, nan, later);
  later.maxReactionError[1] = std::nan("");
  mergeEnvelopes(results, later);
  EXPECT_TRUE(std::isnan(results.shearUpper.value[4]));
  EXPECT_TRUE(std::isnan(results.shearLower.value[4]));
  EXPECT_TRUE(std::isnan(results.maxReactionError[1]));
}

// A run of values through mergeBounds leaves the bounds as mergeBound station by station: values
// beyond, equal (ties keep the earlier position), within, NaN, in blocks whole and partial.
TEST(MergeBounds, MergesAsOneStationAtATime) {
  const float nan = std::nanf("");
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> value(-10.0f, 10.0f);
  // Counts on either side of 32 exercise whole and partial blocks, plus a single station and
  // several blocks.
  for (int count : {1, 31, 32, 33, 100, 513}) {
    RunResults one;
    one.shearUpper.resize(static_cast<std::size_t>(count) + 1);
    one.shearLower.resize(static_cast<std::size_t>(count) + 1);
    RunResults blocks = one;
    std::vector<float> values(static_cast<std::size_t>(count) + 1);
    for (int pass = 0; pass < 40; ++pass) {
      for (int i = 1; i <= count; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        // Among kinds 0 to 9: 0 gives NaN, 1 gives a tie with the upper bound, 2 to 4 give a
        // random value in ±10, and 5 to 9 give the midpoint between the bounds, which lies within
        // them unless a bound is already NaN.
        values[i] = kind == 0   ? nan
                    : kind == 1 ? one.shearUpper.value[i]
                    : kind < 5  ? value(rng)
                                : 0.5f * (one.shearUpper.value[i] + one.shearLower.value[i]);
      }
      for (RunResults* r : {&one, &blocks}) {
        // Truck, direction and position change every pass, so a wrong replacement or a broken tie
        // shows up in the recorded position.
        r->currentTruck = pass % 3 + 1;
        r->truckDirection = pass % 2 == 0 ? Direction::Left : Direction::Right;
        r->frontAxlePos = static_cast<float>(pass);
      }
      for (int i = 1; i <= count; ++i) {
        mergeBound(one.shearUpper, one.shearLower, i, values[i], one);
      }
      mergeBounds(blocks.shearUpper, blocks.shearLower, values, count, blocks);
      // NaN != NaN: compare the bits.
      ASSERT_EQ(std::memcmp(one.shearUpper.value.data(), blocks.shearUpper.value.data(),
                            values.size() * sizeof(float)),
                0)
          << count << " " << pass;
      ASSERT_EQ(std::memcmp(one.shearLower.value.data(), blocks.shearLower.value.data(),
                            values.size() * sizeof(float)),
                0);
      for (const auto& [a, b] : {std::pair{&one.shearUpper, &blocks.shearUpper},
                                 std::pair{&one.shearLower, &blocks.shearLower}}) {
        ASSERT_EQ(a->pos, b->pos);
        ASSERT_EQ(a->dir, b->dir);
        ASSERT_EQ(a->truck, b->truck);
      }
    }
  }
}

}  // namespace
}  // namespace tev
