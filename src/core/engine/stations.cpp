/*
 * Lays out the result stations of a run in stationDist, a list numbered from 1 with slot 0 unused
 * and numStations as its count. The increment rules bound how fine the regular grid may be.
 * buildStations checks them, lays the grid from 0 to the beam length, then adds stations at
 * supports, hinges and loads through insertStation, which keeps the list ascending and free of
 * exact duplicates.
 */
#include "core/engine/stations.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace tev {

namespace {

// The station just short of x, whose values are those on the left-hand side of x.
float justShortOf(float x) {
  // Scaling by 0.99999 keeps a station at 0 at 0, which insertStation then drops as a duplicate,
  // and puts the one for x = 100 at 99.999.
  return static_cast<float>(0.99999 * x);
}

}  // namespace

float minimumIncrement(const BeamModel& model) {
  // Each support, point load and distributed load takes two off the divisor, so more of them give
  // a larger minimum increment.
  const int divisor =
      498 - 2 * model.numSupports - 2 * model.numPointLoads - 2 * model.numDistLoads;
  return model.beamLength() / static_cast<float>(divisor);
}

float averageSpanLength(const BeamModel& model) {
  float sum = 0.0f;
  for (int i = 1; i < model.numSupports; ++i) {
    // Supports are numbered from 1, so this takes the gaps from support 1 to the last; supports at
    // 0, 10 and 25 give a sum of 25 and an average of 12.5.
    sum += model.supportDist[i + 1] - model.supportDist[i];
  }
  return sum / static_cast<float>(model.numSupports - 1);
}

float defaultIncrement(const BeamModel& model) {
  return std::max(averageSpanLength(model) / 20.0f, minimumIncrement(model));
}

bool isLegalIncrement(const BeamModel& model, float increment) {
  const float minimum = minimumIncrement(model);
  return increment >= minimum && minimum > 0.0f;
}

void requireLegalIncrement(const BeamModel& model, float increment) {
  // An endless beam would take endless stations, whatever the increment.
  if (!std::isfinite(model.beamLength())) {
    throw std::invalid_argument("the beam length is not a finite number");
  }
  if (!isLegalIncrement(model, increment)) {
    throw std::invalid_argument("the increment is below the minimum allowable increment");
  }
}

void buildStations(const BeamModel& model, float increment, RunResults& results) {
  requireLegalIncrement(model, increment);
  const float length = model.beamLength();
  std::vector<float>& dist = results.stationDist;
  dist.clear();
  dist.reserve(kStationCapacity + 1);
  // With slot 0 in place, the next push is station 1 at x = 0.
  dist.push_back(0.0f);  // slot 0 unused
  dist.push_back(0.0f);
  // A running single-precision sum: the stations drift as such sums do.
  float next = increment;
  // For a length of 10 and an increment of 2.5 this pushes 2.5, 5, 7.5 and 10; the last equals the
  // length, so the end is not added again and numStations is 5.
  while (next <= length) {
    dist.push_back(next);
    next += increment;
  }
  if (dist.back() != length) {
    dist.push_back(length);
  }
  // Slot 0 is not a station, hence the minus one.
  results.numStations = static_cast<int>(dist.size()) - 1;
  const auto pairAt = [&](float x) {
    insertStation(results, justShortOf(x));
    insertStation(results, x);
  };
  for (int i = 1; i <= model.numSupports; ++i) {
    pairAt(model.supportDist[i]);
  }
  for (int i = 1; i <= model.numHinges; ++i) {
    pairAt(model.hingeDist[i]);
  }
  for (int i = 1; i <= model.numPointLoads; ++i) {
    pairAt(model.pointLoadDist[i]);
  }
  for (int i = 1; i <= model.numDistLoads; ++i) {
    // Distributed loads get one station at each end, not a pair.
    insertStation(results, model.distLoadLeft[i]);
    insertStation(results, model.distLoadRight[i]);
  }
}

void insertStation(RunResults& results, float x) {
  std::vector<float>& dist = results.stationDist;
  if (dist.empty()) {
    dist.push_back(0.0f);  // slot 0 unused
  }
  // Trims the vector to numStations stations plus slot 0, so entries past the count take no part
  // in the search.
  dist.resize(static_cast<std::size_t>(results.numStations) + 1);
  const auto first = std::next(dist.begin());
  // The search starts at slot 1 so the unused slot 0 is never compared; an equal value found means
  // x is already a station and the count stays.
  const auto at = std::lower_bound(first, dist.end(), x);
  if (at != dist.end() && *at == x) {
    return;
  }
  dist.insert(at, x);
  ++results.numStations;
}

}  // namespace tev
