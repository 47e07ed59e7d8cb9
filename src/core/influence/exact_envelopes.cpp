#include "core/influence/exact_envelopes.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "core/engine/envelopes.h"
#include "core/engine/truck_position.h"
#include "core/engine/truck_positions.h"
#include "core/influence/influence_line.h"
#include "core/influence/line_scan.h"
#include "core/influence/live_load_run.h"
#include "core/influence/shared_rows.h"
#include "core/influence/truck_on_line.h"
#include "core/results/result_headings.h"
#include "core/text/number_parse.h"

namespace tev::influence {

namespace {

using Bounds = std::pair<Envelope RunResults::*, Envelope RunResults::*>;

Bounds boundsOf(Quantity q) {
  switch (q) {
    case Quantity::Reaction:
      return {&RunResults::reactionUpper, &RunResults::reactionLower};
    case Quantity::Shear:
      return {&RunResults::shearUpper, &RunResults::shearLower};
    case Quantity::Moment:
      return {&RunResults::momentUpper, &RunResults::momentLower};
    case Quantity::Deflection:
      return {&RunResults::deflectionUpper, &RunResults::deflectionLower};
    case Quantity::Rotation:
      break;
  }
  return {&RunResults::rotationUpper, &RunResults::rotationLower};
}

// A row of a result table: a support of the reactions, or a station of one of the four others.
struct Row {
  Quantity quantity;
  int index;
};

// Lines searched together share their breaks: the four quantities of one station, or up to four
// supports.
std::vector<std::vector<Row>> rowGroups(const BeamModel& model, const RunResults& results) {
  std::vector<std::vector<Row>> groups;
  for (int j = 1; j <= model.numSupports; ++j) {
    if ((j - 1) % LineGroupScan::kLanes == 0) {
      groups.emplace_back();
    }
    groups.back().push_back({Quantity::Reaction, j});
  }
  for (int i = 1; i <= results.numStations; ++i) {
    groups.push_back({{Quantity::Shear, i},
                      {Quantity::Moment, i},
                      {Quantity::Deflection, i},
                      {Quantity::Rotation, i}});
  }
  return groups;
}

Target targetOf(const RunResults& results, const Row& row) {
  Target target;
  target.quantity = row.quantity;
  if (row.quantity == Quantity::Reaction) {
    target.support = row.index;
  } else {
    target.at = results.stationDist[row.index];
  }
  return target;
}

// The fixed loads' value of a row, unrounded.
double fixedOf(const StationValues& fixed, const RunResults& results, const Row& row) {
  const auto i = static_cast<std::size_t>(row.index);
  switch (row.quantity) {
    case Quantity::Reaction:
      return results.solution[i];
    case Quantity::Shear:
      return fixed.shear[i];
    case Quantity::Moment:
      return fixed.moment[i];
    case Quantity::Deflection:
      return fixed.deflection[i];
    case Quantity::Rotation:
      break;
  }
  return fixed.rotation[i];
}

// Every truck facing every direction the run drives it, with its crossings of the beam's breaks.
struct Facings {
  std::vector<TruckFacing> facing;
  std::vector<std::vector<Crossing>> crossings;

  const TruckFacing& of(int truck, Direction direction) const {
    for (const TruckFacing& f : facing) {
      if (f.truck == truck && f.direction == direction) {
        return f;
      }
    }
    throw std::logic_error("a truck found facing a way it is not driven");
  }
};

Facings facingsOf(const BeamModel& model, const std::vector<double>& breaks) {
  Facings all;
  for (int t = 1; t <= model.numTrucks; ++t) {
    for (const Direction d : {Direction::Left, Direction::Right}) {
      if (d == Direction::Right && !runsFacingRight(model, t)) {
        continue;
      }
      all.facing.push_back(truckFacing(model, t, d));
      all.crossings.push_back(crossingsOver(all.facing.back(), breaks));
    }
  }
  return all;
}

// Row groups go to the threads in runs of this many neighbours. A station's extremes are mostly
// reached where those of the station before it are: each group but the first of a run is told
// those positions, so that its search knows early what it has to beat. What a group is told does
// not depend on the number of threads.
constexpr std::size_t kRunOfGroups = 8;

// What the groups of one run use in turn, its room kept from one to the next.
struct Scratch {
  std::vector<Target> targets;
  std::vector<InfluenceLine> lines;
  std::vector<const InfluenceLine*> pointers;
  LineGroupScan scan;
  std::vector<Crossing> merged;
  // Where the trucks reached the extremes of the group before, once each.
  std::vector<Reach> last;
};

// The run places each axle at a single-precision distance, so a truck named at a position stands
// a hair off the rigid truck, and beside a kink or a jump of the line that can give a hair more
// (sign +1) or less (-1) at the position named or a few representable positions either side:
// the reach becomes the most of those, where the run's own placement gives it.
void placedBeside(const InfluenceLine& line, const BeamModel& model, Reach& reach, double sign) {
  if (reach.truck == 0) {
    return;
  }
  // Only an axle a few representable distances from a break can meet a kink or a jump there.
  const AxlesOnBeam axles = placeTruck(model, reach.truck, reach.direction, reach.frontAxlePos);
  const std::vector<double>& breaks = line.breaks();
  bool nearBreak = false;
  for (int a = 1; a <= axles.count && !nearBreak; ++a) {
    const double x = axles.pos[a];
    const auto next = std::lower_bound(breaks.begin(), breaks.end(), x);
    const double room =
        8 * (std::nextafter(std::fabs(axles.pos[a]), 1e30f) - std::fabs(axles.pos[a]));
    nearBreak = (next != breaks.end() && *next - x <= room) ||
                (next != breaks.begin() && x - *(next - 1) <= room);
  }
  if (!nearBreak) {
    return;
  }
  constexpr int kSteps = 1;
  float at = reach.frontAxlePos;
  for (int k = 0; k < kSteps; ++k) {
    at = std::nextafter(at, -std::numeric_limits<float>::infinity());
  }
  Reach best = reach;
  for (int k = 0; k <= 2 * kSteps; ++k) {
    const double placed = truckValue(line, model, reach.truck, reach.direction, at);
    if (sign * placed > sign * best.value) {
      best.value = placed;
      best.frontAxlePos = at;
    }
    at = std::nextafter(at, std::numeric_limits<float>::infinity());
  }
  reach = best;
}

// A bound moves from the fixed loads' value only where a truck takes it strictly beyond, in
// single precision as the tables hold it.
void settle(Envelope& bound, int i, double fixed, const Reach& reach, bool upper) {
  if (reach.truck == 0) {
    return;
  }
  // A value beyond single precision stays as an infinity, which the run then refuses by name.
  const double sum = fixed + reach.value;
  const float value =
      toSingle(sum).value_or(std::isnan(sum) ? std::numeric_limits<float>::quiet_NaN()
                                             : std::copysign(std::numeric_limits<float>::infinity(),
                                                             static_cast<float>(sum > 0 ? 1 : -1)));
  if (upper ? !(value > bound.value[i]) : !(value < bound.value[i])) {
    return;
  }
  bound.value[i] = value;
  bound.pos[i] = reach.frontAxlePos;
  bound.dir[i] = reach.direction;
  bound.truck[i] = static_cast<int16_t>(reach.truck);
}

// The largest error estimates over the fixed loads (already in results) and the positions behind
// the reaction bounds, where the reactions the estimates are about are largest. By superposition,
// as the fast path solves a position: the fixed loads' load vector of the run plus that of the
// axles alone.
void estimateErrors(const BeamModel& model, const FactoredSystem& system, RunResults& results) {
  std::set<std::tuple<int, Direction, float>> positions;
  for (const Envelope* e : {&results.reactionUpper, &results.reactionLower}) {
    for (std::size_t i = 1; i < e->value.size(); ++i) {
      if (e->truck[i] != 0) {
        positions.insert({e->truck[i], e->dir[i], e->pos[i]});
      }
    }
  }
  BeamModel unloaded = model;
  unloaded.numPointLoads = 0;
  unloaded.numDistLoads = 0;
  unloaded.includeWeight = false;
  const std::vector<double> rowSums = inverseRowSums(system);
  const int n = system.size;
  RunResults axlesAlone;
  std::vector<double> rhs, solution(static_cast<std::size_t>(n) + 1);
  for (const auto& [truck, direction, pos] : positions) {
    solveLoadCase(unloaded, system, placeTruck(model, truck, direction, pos), axlesAlone);
    rhs = axlesAlone.initialRhs;
    for (int m = 1; m <= n; ++m) {
      rhs[m] += results.initialRhs[m];
    }
    const std::vector<double> total = rhs;
    substituteLoadVector(system, rhs, solution);
    for (int m = 1; m <= n; ++m) {
      double sum = 0.0;
      for (int c = 1; c <= n; ++c) {
        sum += system.initialMatrix[m][c] * solution[c];
      }
      const double error = std::fabs(rowSums[m] * (total[m] - sum));
      if (error > results.maxReactionError[m] || std::isnan(error)) {
        results.maxReactionError[m] = error;
      }
    }
  }
}

}  // namespace

bool exactEnvelopes(const BeamModel& model, const FactoredSystem& system,
                    const StationValues& fixed, RunResults& results, const RunProgress& progress,
                    int threads) {
  const std::optional<InfluenceBasis> basis = InfluenceBasis::of(model);
  if (!basis) {
    throw std::logic_error("the influence lines of a solvable beam cannot be singular");
  }
  const Facings facings = facingsOf(model, basis->breaks());
  const std::vector<std::vector<Row>> groups = rowGroups(model, results);
  const auto work = [&](std::size_t g, Scratch& scratch) {
    const std::vector<Row>& rows = groups[g];
    scratch.targets.clear();
    for (const Row& row : rows) {
      scratch.targets.push_back(targetOf(results, row));
    }
    std::vector<InfluenceLine>& lines = scratch.lines;
    basis->lines(scratch.targets, lines);
    scratch.pointers.clear();
    for (const InfluenceLine& line : lines) {
      scratch.pointers.push_back(&line);
    }
    LineGroupScan& scan = scratch.scan;
    scan.reset(scratch.pointers);
    for (const Reach& reach : scratch.last) {
      scan.expect(facings.of(reach.truck, reach.direction), reach.frontAxlePos);
    }
    scratch.last.clear();
    for (std::size_t f = 0; f < facings.facing.size(); ++f) {
      scan.scan(facings.facing[f],
                crossingsWith(facings.facing[f], facings.crossings[f], basis->breaks(),
                              lines[0].breaks(), scratch.merged));
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
      Reaches reaches = scan.reaches(static_cast<int>(k));
      for (const Reach& reach : {reaches.largest, reaches.smallest}) {
        const auto same = [&](const Reach& r) {
          return r.truck == reach.truck && r.direction == reach.direction &&
                 r.frontAxlePos == reach.frontAxlePos;
        };
        if (reach.truck != 0 && std::none_of(scratch.last.begin(), scratch.last.end(), same)) {
          scratch.last.push_back(reach);
        }
      }
      for (Reach* reach : {&reaches.largest, &reaches.smallest}) {
        placedBeside(lines[k], model, *reach, reach == &reaches.largest ? 1.0 : -1.0);
      }
      const double alone = fixedOf(fixed, results, rows[k]);
      const auto [upper, lower] = boundsOf(rows[k].quantity);
      settle(results.*upper, rows[k].index, alone, reaches.largest, true);
      settle(results.*lower, rows[k].index, alone, reaches.smallest, false);
    }
  };
  // Progress is told group by group, on the calling thread only.
  const std::thread::id caller = std::this_thread::get_id();
  const auto total = static_cast<long>(groups.size());
  std::atomic<long> done{0};
  std::atomic<bool> stopped{false};
  const auto runOfGroups = [&](std::size_t run) {
    Scratch scratch;
    const std::size_t end = std::min(groups.size(), (run + 1) * kRunOfGroups);
    for (std::size_t g = run * kRunOfGroups; g < end && !stopped; ++g) {
      work(g, scratch);
      const long finished = ++done;
      if (progress && std::this_thread::get_id() == caller && !progress(finished, total)) {
        stopped = true;
      }
    }
  };
  const std::size_t runs = (groups.size() + kRunOfGroups - 1) / kRunOfGroups;
  if (!shareRows(runs, threads, runOfGroups, [&](long, long) { return !stopped; }) || stopped) {
    return false;
  }
  estimateErrors(model, system, results);
  results.exactEnvelopes = true;
  results.currentTruck = 1;
  results.axles = AxlesOnBeam{};
  return true;
}

RunStatus runExactAnalysis(const BeamModel& model, const RunSettings& settings, RunResults& results,
                           const RunProgress& progress, int threads) {
  if (!model.liveLoad.empty()) {
    return runLiveLoadAnalysis(model, settings, results, progress,
                               {true, RunEngine::Fast, threads});
  }
  return runAnalysisWith(model, settings, results,
                         [&](const FactoredSystem& system, RunResults& into) {
                           StationValues fixed;
                           startTruckRun(model, system, settings, into, &fixed);
                           return exactEnvelopes(model, system, fixed, into, progress, threads);
                         });
}

}  // namespace tev::influence
