/*
 * Tests the station list. buildStations lays out stations every increment from 0, summed in single
 * precision, adds supports, hinges, load positions and the beam end, gives each support, hinge and
 * the beam end a companion at 0.99999 of its distance, and keeps the list strictly ascending
 * without repeats. stationDist is indexed from 1. The remaining tests fix the minimum, average and
 * default increments and the refusal of illegal increments and of an endless beam.
 */
#include "core/engine/stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "beam_fixtures.h"

namespace tev {
namespace {

using testing::addDistLoad;
using testing::addHinge;
using testing::addPointLoad;
using testing::beamOn;

// Drops the unused entry at index 0 after checking that the size agrees with numStations.
std::vector<float> stationsOf(const BeamModel& m, float increment) {
  RunResults r;
  buildStations(m, increment, r);
  EXPECT_EQ(r.stationDist.size(), static_cast<std::size_t>(r.numStations) + 1);
  return {r.stationDist.begin() + 1, r.stationDist.end()};
}

TEST(StationsTest, StationsOfIncrementSupportsAndLoads) {
  struct Case {
    const char* name;
    BeamModel model;
    float increment;
    std::vector<float> expected;
  };
  BeamModel supportAt4 = beamOn({0.0f, 4.0f, 10.0f}, 10.0f);
  BeamModel loadOnSupport = beamOn({0.0f, 4.0f, 10.0f}, 10.0f);
  addPointLoad(loadOnSupport, 4.0f, 100.0f);
  BeamModel withLoads = beamOn({0.0f, 10.0f}, 10.0f);
  addHinge(withLoads, 6.0f);
  addDistLoad(withLoads, 1.0f, 5.0f, 10.0f);
  const float short4 = 3.99996f;
  const float short6 = static_cast<float>(0.99999 * 6.0f);
  const float short10 = static_cast<float>(0.99999 * 10.0f);
  // Load positions 1 and 5 get no companion while the hinge at 6 and the support and end at 10 do;
  // 0 appears once, and the point load on support 4 adds nothing new.
  const Case cases[] = {
      {"increment 2.5", beamOn({0.0f, 10.0f}, 10.0f), 2.5f, {0, 2.5f, 5, 7.5f, short10, 10}},
      {"beam end appended", beamOn({0.0f, 10.0f}, 10.0f), 3.0f, {0, 3, 6, 9, short10, 10}},
      {"support at 4", supportAt4, 2.5f, {0, 2.5f, short4, 4, 5, 7.5f, short10, 10}},
      {"point load on support", loadOnSupport, 2.5f, {0, 2.5f, short4, 4, 5, 7.5f, short10, 10}},
      {"hinge and distributed load", withLoads, 5.0f, {0, 1, 5, short6, 6, short10, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stationsOf(c.model, c.increment), c.expected) << c.name;
  }
}

TEST(StationsTest, IncrementsAreSummedInSinglePrecision) {
  // 0.1 is not exact in binary: the running float sum drifts from the multiples of 0.1.
  const std::vector<float> s = stationsOf(beamOn({0.0f, 1.0f}, 1.0f), 0.1f);
  float x = 0.0f;
  // The last two entries, the end's companion and the end itself, are left out of the drift check.
  for (std::size_t i = 1; i + 2 < s.size(); ++i) {
    x += 0.1f;
    EXPECT_EQ(s[i], x) << i;
  }
  EXPECT_EQ(s.back(), 1.0f);
}

TEST(StationsTest, InsertKeepsTheListAscendingAndUnique) {
  RunResults r;
  r.stationDist = {0.0f, 0.0f, 5.0f};
  r.numStations = 2;
  for (float x : {5.0f, 2.0f, 7.0f, 0.0f, 2.0f}) {
    // 5, 0 and the second 2 are already present and change nothing; 2 and 7 go into place, giving
    // four stations.
    insertStation(r, x);
  }
  EXPECT_EQ(r.numStations, 4);
  EXPECT_EQ(r.stationDist, (std::vector<float>{0.0f, 0.0f, 2.0f, 5.0f, 7.0f}));
}

TEST(StationsTest, FullestModelAtTheMinimumIncrementFitsTheList) {
  // Every list full with distinct positions, and hinges, which the minimum does not allow for.
  BeamModel m = beamOn({}, 1000.0f);
  for (int i = 1; i <= kMaxSupports; ++i) {
    m.supportDist[++m.numSupports] = 50.0f * static_cast<float>(i) - 13.7f;
  }
  for (int i = 1; i <= kMaxPointLoads; ++i) {
    addPointLoad(m, 9.93f * static_cast<float>(i) + 0.011f, 1.0f);
    addDistLoad(m, 9.91f * static_cast<float>(i) - 3.3f, 9.91f * static_cast<float>(i) + 0.7f,
                1.0f);
  }
  for (int i = 1; i <= kMaxHinges; ++i) {
    addHinge(m, 97.3f * static_cast<float>(i) + 0.03f);
  }
  const float minimum = minimumIncrement(m);
  // The list built at the minimum for this model must not overflow kStationCapacity.
  EXPECT_FLOAT_EQ(minimum, 1000.0f / 58.0f);
  RunResults r;
  buildStations(m, minimum, r);
  EXPECT_LE(r.numStations, kStationCapacity);
  const std::vector<float> s(r.stationDist.begin() + 1, r.stationDist.end());
  // No pair whose earlier entry is at or above the later one: the list is strictly ascending, as
  // binary_search below needs.
  EXPECT_TRUE(std::adjacent_find(s.begin(), s.end(), std::greater_equal<float>()) == s.end());
  const auto has = [&](float x) { return std::binary_search(s.begin(), s.end(), x); };
  for (int i = 1; i <= kMaxSupports; ++i) {
    EXPECT_TRUE(has(m.supportDist[i]));
  }
  for (int i = 1; i <= kMaxHinges; ++i) {
    EXPECT_TRUE(has(m.hingeDist[i]) && has(static_cast<float>(0.99999 * m.hingeDist[i])));
  }
  for (int i = 1; i <= kMaxPointLoads; ++i) {
    EXPECT_TRUE(has(m.pointLoadDist[i]) && has(m.distLoadLeft[i]) && has(m.distLoadRight[i]));
  }
}

TEST(StationsTest, MinimumAverageAndDefaultIncrement) {
  BeamModel m = beamOn({0.0f, 10.0f, 40.0f}, 45.0f);
  addPointLoad(m, 1.0f, 1.0f);
  addDistLoad(m, 1.0f, 2.0f, 1.0f);
  // For a length of 45 the minimum is 45 / 488, the average span (10 + 30) / 2 = 20, and the
  // default 1.
  EXPECT_EQ(minimumIncrement(m), 45.0f / 488.0f);
  EXPECT_EQ(averageSpanLength(m), 20.0f);
  EXPECT_EQ(defaultIncrement(m), 1.0f);
  const BeamModel longBeam = beamOn({0.0f, 1.0f}, 1000.0f);  // the minimum wins
  EXPECT_EQ(defaultIncrement(longBeam), minimumIncrement(longBeam));
}

TEST(StationsTest, IncrementBelowTheMinimumIsRefused) {
  const BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  const float minimum = minimumIncrement(m);
  RunResults r;
  EXPECT_TRUE(isLegalIncrement(m, minimum));
  // Any increment at or above the minimum passes, infinity included.
  EXPECT_TRUE(isLegalIncrement(m, std::numeric_limits<float>::infinity()));
  EXPECT_NO_THROW(buildStations(m, minimum, r));
  for (float bad :
       {std::nextafter(minimum, 0.0f), 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    // Just below the minimum, zero, negative and NaN are all refused, and buildStations throws
    // std::invalid_argument rather than building.
    EXPECT_FALSE(isLegalIncrement(m, bad)) << bad;
    EXPECT_THROW(buildStations(m, bad, r), std::invalid_argument) << bad;
  }
  // A beam of no length, or one of negative length, has no legal increment at all.
  for (float length : {0.0f, -10.0f}) {
    const BeamModel none = beamOn({0.0f, 0.0f}, length);
    for (float any : {0.0f, 1.0f, 1e30f}) {
      EXPECT_FALSE(isLegalIncrement(none, any)) << length << " " << any;
    }
  }
}

TEST(StationsTest, EndlessBeamIsRefused) {
  // An endless increment would pass the endless minimum, and the stations would never end.
  const BeamModel m = beamOn({0.0f, 10.0f}, std::numeric_limits<float>::infinity());
  RunResults r;
  EXPECT_THROW(buildStations(m, std::numeric_limits<float>::infinity(), r), std::invalid_argument);
}

}  // namespace
}  // namespace tev
