#include "core/influence/live_load_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/engine/envelopes.h"
#include "core/influence/exact_envelopes.h"
#include "core/influence/influence_line.h"
#include "core/influence/lane_parts.h"
#include "core/influence/shared_rows.h"
#include "core/results/result_headings.h"
#include "core/text/number_parse.h"

namespace tev::influence {

namespace {

// One quantity of the bound tables: its bounds and, for the stations, its unrounded fixed values.
struct QuantityBounds {
  Quantity quantity;
  Envelope RunResults::*upper;
  Envelope RunResults::*lower;
  std::vector<double> StationValues::*fixed;  // null for the reactions
};

constexpr std::size_t kMoment = 2;
constexpr QuantityBounds kQuantities[] = {
    {Quantity::Reaction, &RunResults::reactionUpper, &RunResults::reactionLower, nullptr},
    {Quantity::Shear, &RunResults::shearUpper, &RunResults::shearLower, &StationValues::shear},
    {Quantity::Moment, &RunResults::momentUpper, &RunResults::momentLower, &StationValues::moment},
    {Quantity::Deflection, &RunResults::deflectionUpper, &RunResults::deflectionLower,
     &StationValues::deflection},
    {Quantity::Rotation, &RunResults::rotationUpper, &RunResults::rotationLower,
     &StationValues::rotation},
};
static_assert(kQuantities[kMoment].quantity == Quantity::Moment);

// The model with only `trucks` of the series (numbered from 1 in that order) and no fixed load.
// The loads keep their places, so that the run has the same stations.
BeamModel trucksAlone(const BeamModel& model, const std::vector<int>& trucks) {
  BeamModel alone = model;
  for (int i = 1; i <= model.numPointLoads; ++i) {
    alone.pointLoadMag[i] = 0.0f;
  }
  for (int i = 1; i <= model.numDistLoads; ++i) {
    alone.distLoadMag[i] = 0.0f;
  }
  alone.includeWeight = false;
  alone.liveLoad = {};
  alone.numTrucks = static_cast<int16_t>(trucks.size());
  for (std::size_t k = 0; k < trucks.size(); ++k) {
    const auto from = static_cast<std::size_t>(trucks[k]);
    alone.truckName[k + 1] = model.truckName[from];
    alone.truckNumAxles[k + 1] = model.truckNumAxles[from];
    alone.axleDist[k + 1] = model.axleDist[from];
    alone.axleLoad[k + 1] = model.axleLoad[from];
  }
  return alone;
}

// The envelopes of one set of trucks alone, shared by every combination of that set.
struct TruckPart {
  std::vector<int> trucks;
  RunResults run;
};

// Runs the truck envelopes of every distinct set of trucks the combinations name; each
// combination's index into the parts (none for a lane load alone). False when stopped.
bool truckParts(const BeamModel& model, const RunSettings& settings, const RunResults& results,
                const RunProgress& progress, TruckEnvelopeWay way, std::vector<TruckPart>& parts,
                std::vector<int>& partOf) {
  for (const LiveLoadCombination& c : model.liveLoad.combinations) {
    if (c.trucks.empty()) {
      partOf.push_back(-1);
      continue;
    }
    const auto same = std::find_if(parts.begin(), parts.end(),
                                   [&](const TruckPart& p) { return p.trucks == c.trucks; });
    partOf.push_back(static_cast<int>(same - parts.begin()));
    if (same == parts.end()) {
      parts.push_back({c.trucks, {}});
    }
  }
  std::vector<BeamModel> models;
  long total = 0;
  for (const TruckPart& part : parts) {
    models.push_back(trucksAlone(model, part.trucks));
    total += way.exact ? 0 : plannedTruckPositions(models.back(), settings.truckIncrement);
  }
  long offset = 0;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    long planned = 0;
    RunProgress counted;
    if (progress) {
      // An exact run has as many rows for every set of trucks.
      counted = [&](long done, long rows) {
        planned = rows;
        return progress(offset + done, way.exact ? rows * static_cast<long>(parts.size()) : total);
      };
    }
    const RunStatus status =
        way.exact
            ? runExactAnalysis(models[p], settings, parts[p].run, counted, way.threads)
            : runAnalysis(models[p], settings, parts[p].run, counted, way.engine, way.threads);
    if (status == RunStatus::Aborted) {
      return false;
    }
    if (status != RunStatus::Completed) {
      // A truck part beyond single precision: its bounds become NaN, which the run then refuses
      // by name.
      RunResults& run = parts[p].run;
      for (const QuantityBounds& q : kQuantities) {
        for (Envelope RunResults::*bound : {q.upper, q.lower}) {
          run.*bound = results.*bound;
          (run.*bound).resize((results.*bound).value.size());
          std::fill((run.*bound).value.begin(), (run.*bound).value.end(),
                    std::numeric_limits<float>::quiet_NaN());
        }
      }
    }
    offset += way.exact ? planned : plannedTruckPositions(models[p], settings.truckIncrement);
  }
  return true;
}

// The lane parts of every row of one quantity (supports or stations, from 1).
using LaneTable = std::vector<LaneParts>;

std::vector<LaneTable> laneTables(const BeamModel& model, const RunResults& results, int threads) {
  const std::optional<InfluenceBasis> basis = InfluenceBasis::of(model);
  if (!basis) {
    throw std::logic_error("the influence lines of a solvable beam cannot be singular");
  }
  std::vector<LaneTable> tables;
  std::vector<Target> targets;
  std::vector<LaneParts*> into;
  for (const QuantityBounds& q : kQuantities) {
    const bool reaction = q.quantity == Quantity::Reaction;
    const int count = reaction ? model.numSupports : results.numStations;
    tables.emplace_back(static_cast<std::size_t>(count) + 1);
  }
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const Quantity quantity = kQuantities[k].quantity;
    for (std::size_t i = 1; i < tables[k].size(); ++i) {
      Target target;
      target.quantity = quantity;
      if (quantity == Quantity::Reaction) {
        target.support = static_cast<int>(i);
      } else {
        target.at = results.stationDist[i];
      }
      targets.push_back(target);
      into.push_back(&tables[k][i]);
    }
  }
  shareRows(targets.size(), threads,
            [&](std::size_t r) { *into[r] = laneParts(basis->line(targets[r])); }, {});
  // A part far below the quantity's largest is rounding of a line that keeps its sign there (or
  // is nought, as the moment at a free end): no lane load makes a bound of it.
  for (LaneTable& table : tables) {
    double largest = 0.0;
    for (const LaneParts& parts : table) {
      largest = std::max(largest, parts.positive - parts.negative);
    }
    for (LaneParts& parts : table) {
      for (double* part : {&parts.positive, &parts.negative}) {
        if (std::fabs(*part) <= 1e-9 * largest) {
          *part = 0.0;
        }
      }
    }
  }
  return tables;
}

bool needsLines(const LiveLoadModel& liveLoad) {
  return std::any_of(liveLoad.combinations.begin(), liveLoad.combinations.end(),
                     [](const LiveLoadCombination& c) {
                       return c.laneLoad != 0.0f || c.region != LiveLoadRegion::Everywhere;
                     });
}

// Whether combination `c` applies to bound `i` of quantity `q` (the upper or the lower bound).
// `uniform`: the moments' lane parts, whose sum is the moment under a uniform load everywhere.
bool applies(const LiveLoadCombination& c, const BeamModel& model, Quantity q, std::size_t i,
             bool upper, const LaneTable& uniform) {
  if (c.region == LiveLoadRegion::Everywhere) {
    return true;
  }
  if (q == Quantity::Reaction) {
    return i > 1 && static_cast<int>(i) < model.numSupports;
  }
  if (q != Quantity::Moment || upper) {
    return false;
  }
  // Between the points of contraflexure; a station on one, where the sum is only rounding, is
  // not between them.
  const LaneParts& m = uniform[i];
  return m.positive + m.negative < -1e-9 * (m.positive - m.negative);
}

// A combination's range of values at one bound, and which envelope of its trucks gives either
// end.
struct Effect {
  double upper = 0.0;
  double lower = 0.0;
  bool upperFromTruckUpper = true;  // else from the trucks' lower envelope
};

Effect effectOf(const LiveLoadCombination& c, const BeamModel& model, double truckUpper,
                double truckLower, const LaneParts& lane) {
  const double k = static_cast<double>(c.truckFactor) *
                   (c.allowance ? 1.0 + static_cast<double>(model.liveLoad.allowance) : 1.0);
  const double w = static_cast<double>(model.distributionFactor) * c.laneLoad;
  const double hi =
      std::max(k * truckUpper, k * truckLower) + std::max(w * lane.positive, w * lane.negative);
  const double lo =
      std::min(k * truckUpper, k * truckLower) + std::min(w * lane.positive, w * lane.negative);
  const double f = c.factor;
  return {std::max(f * hi, f * lo), std::min(f * hi, f * lo), (f >= 0.0) == (k >= 0.0)};
}

float single(double value) {
  return toSingle(value).value_or(std::isnan(value)
                                      ? std::numeric_limits<float>::quiet_NaN()
                                      : std::copysign(std::numeric_limits<float>::infinity(),
                                                      static_cast<float>(value > 0 ? 1 : -1)));
}

}  // namespace

bool liveLoadEnvelopes(const BeamModel& model, const RunSettings& settings,
                       const StationValues& fixed, RunResults& results, const RunProgress& progress,
                       TruckEnvelopeWay way) {
  std::vector<TruckPart> parts;
  std::vector<int> partOf;
  if (!truckParts(model, settings, results, progress, way, parts, partOf)) {
    return false;
  }
  const std::vector<LaneTable> lanes = needsLines(model.liveLoad)
                                           ? laneTables(model, results, way.threads)
                                           : std::vector<LaneTable>{};
  const std::vector<LiveLoadCombination>& combinations = model.liveLoad.combinations;
  for (std::size_t k = 0; k < std::size(kQuantities); ++k) {
    const QuantityBounds& q = kQuantities[k];
    for (const bool upper : {true, false}) {
      Envelope& bound = results.*(upper ? q.upper : q.lower);
      for (std::size_t i = 1; i < bound.value.size(); ++i) {
        double worst = 0.0;
        int governing = -1;
        bool fromUpper = true;
        for (std::size_t c = 0; c < combinations.size(); ++c) {
          if (!lanes.empty() &&
              !applies(combinations[c], model, q.quantity, i, upper, lanes[kMoment])) {
            continue;
          }
          const int p = partOf[c];
          const double truckUpper = p < 0 ? 0.0 : (parts[p].run.*q.upper).value[i];
          const double truckLower = p < 0 ? 0.0 : (parts[p].run.*q.lower).value[i];
          const Effect e = effectOf(combinations[c], model, truckUpper, truckLower,
                                    lanes.empty() ? LaneParts{} : lanes[k][i]);
          const double value = upper ? e.upper : e.lower;
          if (upper ? value > worst : value < worst) {
            worst = value;
            governing = static_cast<int>(c);
            fromUpper = e.upperFromTruckUpper == upper;
          }
        }
        if (governing < 0) {
          continue;  // the fixed loads alone
        }
        const double alone = q.fixed ? (fixed.*q.fixed)[i] : results.solution[i];
        bound.value[i] = single(alone + worst);
        bound.combination[i] = static_cast<int16_t>(governing + 1);
        const int p = partOf[static_cast<std::size_t>(governing)];
        const Envelope* trucks = p < 0 ? nullptr : &(parts[p].run.*(fromUpper ? q.upper : q.lower));
        const int truck = trucks ? trucks->truck[i] : 0;
        bound.truck[i] = static_cast<int16_t>(truck > 0 ? parts[p].trucks[truck - 1] : 0);
        bound.pos[i] = truck > 0 ? trucks->pos[i] : 0.0f;
        bound.dir[i] = truck > 0 ? trucks->dir[i] : Direction::None;
      }
    }
  }
  for (const TruckPart& part : parts) {
    for (std::size_t m = 1; m < part.run.maxReactionError.size(); ++m) {
      double& kept = results.maxReactionError[m];
      const double error = part.run.maxReactionError[m];
      if (error > kept || std::isnan(error)) {
        kept = error;
      }
    }
  }
  results.exactEnvelopes = way.exact;
  results.currentTruck = model.numTrucks > 0 ? 1 : 0;
  results.axles = AxlesOnBeam{};
  return true;
}

RunStatus runSteppedAnalysis(const BeamModel& model, const RunSettings& settings,
                             RunResults& results, const RunProgress& progress, RunEngine engine,
                             int threads, const RunFrames& frames) {
  if (model.liveLoad.empty()) {
    return runAnalysis(model, settings, results, progress, engine, threads, frames);
  }
  return runLiveLoadAnalysis(model, settings, results, progress, {false, engine, threads});
}

RunStatus runLiveLoadAnalysis(const BeamModel& model, const RunSettings& settings,
                              RunResults& results, const RunProgress& progress,
                              TruckEnvelopeWay way) {
  return runAnalysisWith(model, settings, results,
                         [&](const FactoredSystem& system, RunResults& into) {
                           StationValues fixed;
                           startTruckRun(model, system, settings, into, &fixed);
                           return liveLoadEnvelopes(model, settings, fixed, into, progress, way);
                         });
}

}  // namespace tev::influence
